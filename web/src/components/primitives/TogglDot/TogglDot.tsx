// An on/off mark: a filled or hollow dot, or a radio circle whose inner dot springs in.
import { motion, useReducedMotion } from "motion/react";
import type { CSSProperties } from "react";

import { DURATION_BASE_MS, DURATION_BASE_S, EASE_STANDARD, EASE_STANDARD_CSS } from "@/lib/appearance/motion";
import { StatusMarkFrame } from "../statusMarkFrame";

export type TogglDotPalette = "teal" | "amber" | "olive" | "red" | "blue";

export interface TogglDotProps {
  on: boolean;
  size?: number;
  palette?: TogglDotPalette;
  variant?: "dot" | "radio";
  onClick?: () => void;
  disabled?: boolean;
  ariaLabel?: string;
  className?: string;
  style?: CSSProperties;
}

export function TogglDot({
  on,
  size = 12,
  palette = "teal",
  variant = "dot",
  onClick,
  disabled,
  ariaLabel,
  className,
  style,
}: TogglDotProps) {
  const reduced = useReducedMotion() ?? false;
  const stroke = size === 12 ? 1.25 : 1.5;
  const radius = (size - stroke) / 2;
  const centre = size / 2;
  const colour = `var(--color-${palette}-9)`;
  return (
    <StatusMarkFrame
      size={size}
      label={ariaLabel ?? (on ? "On" : "Off")}
      onClick={onClick}
      disabled={disabled}
      className={className}
      style={style}
    >
      <svg aria-hidden width={size} height={size} viewBox={`0 0 ${size} ${size}`} data-toggl-dot={on ? "on" : "off"}>
        {variant === "dot" ? (
          <circle
            cx={centre}
            cy={centre}
            r={radius}
            fill={on ? colour : "transparent"}
            stroke={on ? colour : "var(--border)"}
            strokeWidth={stroke}
          />
        ) : (
          <>
            <circle
              cx={centre}
              cy={centre}
              r={radius}
              fill={on ? "var(--accent)" : "transparent"}
              stroke={on ? "var(--accent)" : "var(--border-strong)"}
              strokeWidth={stroke}
              style={{
                transition: reduced
                  ? "none"
                  : `fill ${DURATION_BASE_MS}ms ${EASE_STANDARD_CSS}, stroke ${DURATION_BASE_MS}ms ${EASE_STANDARD_CSS}`,
              }}
            />
            <motion.circle
              data-toggl-dot-indicator
              cx={centre}
              cy={centre}
              r={size / 6}
              fill="var(--text-on-solid-light)"
              initial={false}
              animate={{ scale: on ? 1 : 0, opacity: on ? 1 : 0 }}
              transition={reduced ? { duration: 0 } : { duration: DURATION_BASE_S, ease: EASE_STANDARD }}
              style={{ transformOrigin: "center", transformBox: "fill-box" }}
            />
          </>
        )}
      </svg>
    </StatusMarkFrame>
  );
}
