// The look and motion that floating panels (popovers, hover cards, menus, tooltips) share.
import type { CSSProperties } from "react";

import { EASE_STANDARD_CSS } from "@/lib/appearance/motion";

export const elevatedSurface: CSSProperties = {
  background: "var(--bg-elevated)",
  border: "1px solid var(--border-elevated)",
  borderRadius: "var(--radius-md)",
  boxShadow: "var(--shadow-elevated)",
  color: "var(--text-pri)",
};

// Fade in and out; a panel that opens below slides down from above, and so on for each side.
export const FLOATING_MOTION =
  "data-[state=open]:animate-in data-[state=open]:fade-in data-[state=closed]:animate-out data-[state=closed]:fade-out " +
  "data-[side=bottom]:slide-in-from-top-1 data-[side=top]:slide-in-from-bottom-1 " +
  "data-[side=left]:slide-in-from-right-1 data-[side=right]:slide-in-from-left-1";

export const easeOutTiming = (ms: number): CSSProperties => ({
  animationDuration: `${ms}ms`,
  animationTimingFunction: "ease-out",
});

export const standardTiming = (ms: number): CSSProperties => ({
  animationDuration: `${ms}ms`,
  animationTimingFunction: EASE_STANDARD_CSS,
});
