// The shell demo's colour roles and the small shared looks of its mock pages.
import type { CSSProperties } from "react";

export const ROLE = {
  chrome: "var(--bg-shell-chrome)",
  card: "var(--bg-surface)",
  raised: "var(--bg-elevated)",
  hover: "var(--bg-hover)",
  ink: "var(--text-pri)",
  muted: "var(--text-ter)",
  faint: "var(--text-disabled)",
  slate: "var(--text-sec)",
  line: "var(--border)",
  seam: "var(--border-sub)",
  accent: "var(--accent)",
  activeTint: "color-mix(in srgb, var(--accent) 12%, transparent)",
} as const;

export const MICRO: CSSProperties = {
  fontSize: "var(--text-micro)",
  letterSpacing: "0.08em",
  textTransform: "uppercase",
  fontWeight: 600,
  color: ROLE.muted,
};

export function activeCard(active: boolean): CSSProperties {
  return {
    border: `1px solid ${active ? ROLE.accent : ROLE.line}`,
    background: active ? ROLE.activeTint : ROLE.card,
    borderRadius: "var(--radius-md)",
    padding: "var(--space-3)",
  };
}
