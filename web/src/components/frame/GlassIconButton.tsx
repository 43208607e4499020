// The round 44 px icon button of the phone header: frosted over the page, or plain.
import type { ComponentProps } from "react";

import { LabeledTooltip } from "../primitives/Tooltip";

const SURFACES = {
  glass: {
    background: "color-mix(in srgb, var(--color-popover) 82%, transparent)",
    backdropFilter: "blur(20px) saturate(1.6)",
    WebkitBackdropFilter: "blur(20px) saturate(1.6)",
    border: "1px solid var(--border-elevated)",
    boxShadow: "var(--shadow-elevated)",
  },
  plain: { background: "transparent", border: "none", boxShadow: "none" },
} as const;

export type GlassIconButtonProps = ComponentProps<"button"> & { label: string; variant?: keyof typeof SURFACES };

export function GlassIconButton({ label, variant = "glass", style, children, ...button }: GlassIconButtonProps) {
  return (
    <LabeledTooltip label={label}>
      <button
        type="button"
        aria-label={label}
        {...button}
        className="inline-flex shrink-0 items-center justify-center"
        style={{ width: 44, height: 44, borderRadius: "50%", padding: 0, color: "var(--text-pri)", ...SURFACES[variant], ...style }}
      >
        {children}
      </button>
    </LabeledTooltip>
  );
}
