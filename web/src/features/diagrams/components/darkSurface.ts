// The kit's colour variables set for a dark surface, so that its fields and buttons read on the
// diagram's dark floating panels whatever the application's theme.
import type { CSSProperties } from "react";

export const DARK_SURFACE = {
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
