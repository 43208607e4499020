// Measures and looks that the strip's parts share.
import type { CSSProperties } from "react";

import type { Platform } from "../../providers/platform";

export const STRIP_HEIGHT = 44;
export const CONTROL_HEIGHT = 30;
export const EXPAND_CURVE = "cubic-bezier(0.32, 0.72, 0, 1)";
export const BASE_TRANSITION = "200ms cubic-bezier(0.4, 0, 0.2, 1)";
export const GROUP_TITLE_MAX_WIDTH = 220;
export const DOC_LABEL_MAX_WIDTH = 160;

/** Room before the first control: the Mac's window buttons sit at the left. */
export function stripInset(platform: Platform): number {
  return platform === "windows" || platform === "linux" ? 12 : 88;
}

export const TAB_LABEL_STYLE: CSSProperties = { fontSize: 12.5, fontWeight: 600, lineHeight: 1.3, padding: "1px 0" };

const DESTRUCTIVE = "var(--text-destructive)";

export function tabCloseStyle(hovered: boolean, focused: boolean, surface = "transparent", border?: string): CSSProperties {
  const hot = hovered || focused;
  return {
    color: hot ? DESTRUCTIVE : "var(--text-ter)",
    background: hot ? `color-mix(in srgb, ${DESTRUCTIVE} 9%, ${surface})` : surface,
    border: border ? `1px solid ${hot ? `color-mix(in srgb, ${DESTRUCTIVE} 45%, ${border})` : border}` : undefined,
    outline: focused ? `2px solid color-mix(in srgb, ${DESTRUCTIVE} 55%, transparent)` : undefined,
    outlineOffset: focused ? 2 : undefined,
    transition: `color ${BASE_TRANSITION}, background-color ${BASE_TRANSITION}, border-color ${BASE_TRANSITION}`,
  };
}

export function chipStyle(active: boolean, padding: string): CSSProperties {
  return {
    height: CONTROL_HEIGHT,
    borderRadius: "var(--radius-md)",
    padding,
    display: "inline-flex",
    alignItems: "center",
    gap: 6,
    background: active ? "var(--bg-secondary-btn)" : "transparent",
    border: active ? "1px solid var(--border-secondary-btn)" : "1px solid transparent",
    boxShadow: active ? "var(--shadow-secondary-btn)" : undefined,
    color: active ? "var(--text-pri)" : "var(--text-ter)",
    cursor: "default",
    whiteSpace: "nowrap",
  };
}
