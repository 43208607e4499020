// A progress mark: an empty ring (not started), a half arc (in progress) or a ticked disc.
import type { CSSProperties } from "react";

import { Icon } from "../../icons/Icon";
import { StatusMarkFrame } from "../statusMarkFrame";

export type RingStatus = "completed" | "in-progress" | "not-started";

export const STATUS_RING_LABELS: Record<RingStatus, string> = {
  completed: "Completed",
  "in-progress": "In progress",
  "not-started": "Not started",
};

export interface StatusRingProps {
  /** Anything other than "completed" or "in-progress" counts as not started. */
  status: string;
  size?: number;
  onClick?: () => void;
  disabled?: boolean;
  ariaLabel?: string;
  className?: string;
  style?: CSSProperties;
}

export function ringStatus(status: string): RingStatus {
  return status === "completed" || status === "in-progress" ? status : "not-started";
}

// Size 16 draws the 12 px tick scaled to 10 px; larger rings take a larger tick.
function tickSize(size: number): { icon: "xs" | "sm"; scale: number } {
  if (size <= 16) return { icon: "xs", scale: 10 / 12 };
  if (size >= 24) return { icon: "sm", scale: 1 };
  return { icon: "xs", scale: 1 };
}

export function StatusRing({ status, size = 20, onClick, disabled, ariaLabel, className, style }: StatusRingProps) {
  const state = ringStatus(status);
  const stroke = size === 16 ? 1.25 : 1.5;
  const radius = (size - stroke) / 2;
  const centre = size / 2;
  const circumference = 2 * Math.PI * radius;
  const tick = tickSize(size);
  return (
    <StatusMarkFrame
      size={size}
      label={ariaLabel ?? STATUS_RING_LABELS[state]}
      onClick={onClick}
      disabled={disabled}
      className={className}
      style={style}
    >
      {state === "completed" ? (
        <span
          className="inline-flex items-center justify-center rounded-full"
          style={{ width: size, height: size, background: "var(--success)", color: "var(--success-text)" }}
        >
          <Icon name="check" size={tick.icon} className={tick.scale === 1 ? undefined : "scale-[0.8333]"} />
        </span>
      ) : (
        <svg aria-hidden width={size} height={size} viewBox={`0 0 ${size} ${size}`} data-status-ring={state}>
          <circle cx={centre} cy={centre} r={radius} fill="none" stroke="var(--border)" strokeWidth={stroke} />
          {state === "in-progress" && (
            <circle
              data-status-ring-arc
              cx={centre}
              cy={centre}
              r={radius}
              fill="none"
              stroke="var(--warning)"
              strokeWidth={stroke}
              strokeLinecap="round"
              strokeDasharray={`${circumference / 2} ${circumference}`}
              transform={`rotate(-90 ${centre} ${centre})`}
            />
          )}
        </svg>
      )}
    </StatusMarkFrame>
  );
}
