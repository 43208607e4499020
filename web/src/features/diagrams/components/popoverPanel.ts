// The dark translucent panel of the diagram's floating bars and popovers, in the canvas
// toolbar's colours.
import type { CSSProperties } from "react";

import { DARK_SURFACE } from "./darkSurface";

export const PANEL_COLOURS = {
  text: "#EAE7E4",
  dimText: "#F6F3EF9E",
  ink: "#F4F1ED",
  divider: "#ECE8E42E",
  ring: "rgba(236, 232, 228, 0.16)",
  innerBorder: "#3D3A37",
} as const;

// The track of a slider whose colours carry no meaning.
export const NEUTRAL_TRACK = [PANEL_COLOURS.innerBorder, PANEL_COLOURS.ink] as const;

export const PANEL_FONT = "'PP Neue Montreal', system-ui, sans-serif";

export const POPOVER_PANEL = {
  borderRadius: 18,
  background: "rgba(18, 16, 13, 0.58)",
  backdropFilter: "blur(9px)",
  boxShadow: `0px 10px 30px 0px rgba(0, 0, 0, 0.4), inset 0 0 0 1px ${PANEL_COLOURS.ring}`,
  color: PANEL_COLOURS.text,
  fontFamily: PANEL_FONT,
  pointerEvents: "all",
} as const;

// A popover's panel with the kit's controls set for its dark surface.
export const DARK_POPOVER_PANEL: CSSProperties = { ...POPOVER_PANEL, ...DARK_SURFACE };
