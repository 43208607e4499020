// A small pill label in one of the shared tones, tinted or solid.
import type { CSSProperties, ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { toneColours, type Tone } from "../tonePalette";

export interface BadgeProps {
  size?: "sm" | "md";
  palette?: Tone;
  tone?: Tone;
  solid?: boolean;
  dot?: boolean;
  className?: string;
  style?: CSSProperties;
  children?: ReactNode;
}

export function Badge({ size = "sm", palette, tone, solid = false, dot = false, className, style, children }: BadgeProps) {
  const colours = toneColours(palette, tone);
  const height = size === "sm" ? 16 : 20;
  // A dot alone is a disc as wide as the badge is high.
  const dotOnly = dot && (children === undefined || children === null || children === "");
  return (
    <span
      className={cn("inline-flex items-center justify-center gap-1 whitespace-nowrap rounded-full font-semibold", className)}
      style={{
        height,
        minWidth: height,
        padding: dotOnly ? 0 : `0 ${size === "sm" ? 6 : 8}px`,
        background: solid ? colours.solidFill : colours.fill,
        color: solid ? colours.solidText : colours.text,
        fontSize: 11,
        letterSpacing: "0.022em",
        ...style,
      }}
    >
      {dot && (
        <span
          aria-hidden
          className="shrink-0 rounded-full"
          style={{ width: 6, height: 6, background: solid ? "currentColor" : colours.dot }}
        />
      )}
      {children}
    </span>
  );
}
