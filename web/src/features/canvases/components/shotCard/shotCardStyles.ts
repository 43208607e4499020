// The look shared by the parts of a shot card.
import type { CSSProperties } from "react";

import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";

export const CARD_SURFACE = {
  bg: "#1A1613",
  bg2: "#211C18",
  border: "1px solid #ECE8E41F",
  dashed: "1.5px dashed #ECE8E429",
  shadow: "#00000054 0px 18px 36px",
  deepShadow: "#00000073 0px 20px 44px",
} as const;

export const cardFrame: CSSProperties = {
  width: "100%",
  height: "100%",
  background: CARD_SURFACE.bg,
  border: CARD_SURFACE.border,
  borderRadius: 16,
  boxShadow: CARD_SURFACE.shadow,
  color: theme.text,
  fontFamily: theme.font,
  overflow: "hidden",
  display: "flex",
  flexDirection: "column",
};

export const fieldStyle: CSSProperties = {
  width: "100%",
  background: theme.controlBg,
  border: CARD_SURFACE.border,
  borderRadius: 8,
  color: theme.text,
  fontSize: 12,
  padding: "5px 8px",
  font: "inherit",
};

export const buttonStyle: CSSProperties = {
  background: theme.controlBg,
  border: CARD_SURFACE.border,
  borderRadius: 8,
  color: theme.text,
  fontSize: 12,
  padding: "5px 10px",
  cursor: "pointer",
};

export const primaryButtonStyle: CSSProperties = { ...buttonStyle, background: theme.cta, border: "none", color: "#fff" };
