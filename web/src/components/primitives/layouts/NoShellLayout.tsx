// The frame of pages shown without the app shell: sign-in, onboarding, share links.
import type { CSSProperties, ReactNode } from "react";

import { passThroughSlot, pickSlots } from "./slots";

const SLOTS = ["NoShellLayoutBody"] as const;

export type NoShellLayoutVariant = "default" | "centered" | "splash";

const CENTERED_MAX_WIDTH = 480;

const Body = passThroughSlot("NoShellLayoutBody");

export interface NoShellLayoutProps {
  variant?: NoShellLayoutVariant;
  children?: ReactNode;
  className?: string;
  style?: CSSProperties;
}

function NoShellLayoutFrame({ variant = "default", children, className, style }: NoShellLayoutProps) {
  const slots = pickSlots(children, SLOTS);
  const centered = variant === "centered";
  const frame: CSSProperties = {
    minHeight: "100vh",
    width: "100%",
    color: "var(--text-pri)",
    fontFamily: '"PP Neue Montreal", system-ui, sans-serif',
    background: variant === "splash" ? "var(--bg-app)" : "var(--bg-page)",
    ...(centered
      ? { display: "flex", alignItems: "center", justifyContent: "center", padding: "var(--space-6, 24px)", boxSizing: "border-box" }
      : null),
    ...style,
  };
  const inner: CSSProperties = centered ? { width: "100%", maxWidth: CENTERED_MAX_WIDTH } : { width: "100%", height: "100%" };
  return (
    <div className={className} data-rk-layout-variant={variant} style={frame}>
      <div data-rk-layout-part="body" style={inner}>
        {slots.NoShellLayoutBody}
      </div>
    </div>
  );
}

export const NoShellLayout = Object.assign(NoShellLayoutFrame, { Body });
