// The dark translucent look of the diagram page's floating panels. Inside a panel the kit's
// colour variables are set for a dark surface, so its fields and buttons read on it whatever
// the application's theme.
import type { CSSProperties } from "react";

const DARK_SURFACE = {
  "--background": "36 16% 6%",
  "--bg-elevated": "#211F1C",
  "--bg-secondary-btn": "#211F1C",
  "--bg-hover": "rgba(236, 232, 228, 0.08)",
  "--bg-active": "#32302D",
  "--bg-secondary-btn-hover": "#32302D",
  "--border": "#3D3A37",
  "--border-sub": "#3D3A37",
  "--border-secondary-btn": "#3D3A37",
  "--shadow-elevated": "none",
  "--shadow-secondary-btn": "none",
  "--text-pri": "#EAE7E4",
  "--text-ter": "#8C8885",
} as CSSProperties;

export const POPOVER_PANEL: CSSProperties = {
  ...DARK_SURFACE,
  background: "rgba(18, 16, 13, 0.58)",
  backdropFilter: "blur(9px)",
  borderRadius: 18,
  boxShadow: "0px 10px 30px 0px rgba(0, 0, 0, 0.4), inset 0 0 0 1px rgba(236, 232, 228, 0.16)",
  color: "#EAE7E4",
  fontFamily: "'PP Neue Montreal', system-ui, sans-serif",
};
