// The look shared by the canvas toolbar, its popovers and the canvas cards.
import { isLightColour } from "../../model/colour";

export const CANVAS_CHROME_THEME = {
  pillBg: "rgba(30, 27, 24, 0.92)",
  pillHeight: 58,
  pillBorder: "1px solid rgba(236, 232, 228, 0.1)",
  pillRadius: 18,
  pillShadow: "0 10px 30px rgba(0, 0, 0, 0.28)",
  blur: "blur(14px)",
  restPillPadding: "0 8px",
  toolBtnW: 40,
  toolBtnH: 38,
  active: "rgba(236, 232, 228, 0.16)",
  accent: "#E2864A",
  ink: "#1E1B18",
  text: "#ECE8E4",
  textDim: "#F6F3EF9E",
  textMute: "#F6F3EF80",
  textFaint: "#F6F3EF59",
  textGhost: "#F6F3EF52",
  cta: "#E8722E",
  danger: "#E5675E",
  optionActiveBg: "rgba(236, 232, 228, 0.18)",
  chipBg: "rgba(236, 232, 228, 0.08)",
  controlBg: "rgba(236, 232, 228, 0.08)",
  divider: "rgba(236, 232, 228, 0.14)",
  panelBg: "rgba(30, 27, 24, 0.96)",
  panelRadius: 16,
  font: "'Neue Montreal', ui-sans-serif, system-ui, sans-serif",
  mono: "ui-monospace, SFMono-Regular, Menlo, monospace",
} as const;

export interface CardInks {
  text: string;
  mute: string;
  faint: string;
  ghost: string;
}

const DARK_INKS: CardInks = { text: "#221C16", mute: "#221C1699", faint: "#221C1666", ghost: "#221C1659" };
const THEME_INKS: CardInks = {
  text: CANVAS_CHROME_THEME.text,
  mute: CANVAS_CHROME_THEME.textMute,
  faint: CANVAS_CHROME_THEME.textFaint,
  ghost: CANVAS_CHROME_THEME.textGhost,
};

/** Text colours on a card: dark ones on a light card colour, the theme's on the rest. */
export const cardInks = (cardColour: string | null): CardInks => (cardColour && isLightColour(cardColour) ? DARK_INKS : THEME_INKS);
