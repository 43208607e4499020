// The frame's animated backdrop: a mesh-gradient shader, or the static glows where motion is
// reduced, WebGL2 is missing or the shader fails. The shader moves while the user is at the page
// and holds its last frame once they leave it alone (speed 0 stops its frame loop).
import { MeshGradient } from "@paper-design/shaders-react";
import { Component, type ReactNode } from "react";

import { useRecentInput } from "@/lib/util/recentInput";
import { staticGradient } from "../model/staticGradient";
import { supportsWebGL2 } from "./supportsWebGL2";
import type { GradientColors } from "../model/onboardingTheme";

const SPEED = 0.47;
const QUIET_MS = 8_000;
const LAYER = { position: "absolute", inset: 0, filter: "saturate(105%)" } as const;

function StaticGradient({ colors, surface }: { colors: GradientColors; surface: string }) {
  return (
    <div
      data-rk-backdrop="static"
      aria-hidden="true"
      style={{ ...LAYER, background: staticGradient(colors, surface), transition: "background 320ms ease" }}
    />
  );
}

class ShaderBoundary extends Component<{ fallback: ReactNode; children: ReactNode }, { failed: boolean }> {
  override state = { failed: false };

  static getDerivedStateFromError(): { failed: boolean } {
    return { failed: true };
  }

  override componentDidCatch(error: unknown): void {
    console.warn("[onboarding gradient] shader crashed, using static fallback:", error);
  }

  override render(): ReactNode {
    return this.state.failed ? this.props.fallback : this.props.children;
  }
}

export function GradientBackdrop({ colors, surface, reducedMotion }: { colors: GradientColors; surface: string; reducedMotion: boolean }) {
  const moving = useRecentInput(QUIET_MS);
  const fallback = <StaticGradient colors={colors} surface={surface} />;
  if (reducedMotion || !supportsWebGL2()) return fallback;
  return (
    <ShaderBoundary fallback={fallback}>
      <div data-rk-backdrop="shader" aria-hidden="true" style={LAYER}>
        <MeshGradient
          colors={[...colors]}
          speed={moving ? SPEED : 0}
          scale={1.29}
          distortion={0.65}
          swirl={0.76}
          style={{ width: "100%", height: "100%" }}
        />
      </div>
    </ShaderBoundary>
  );
}
