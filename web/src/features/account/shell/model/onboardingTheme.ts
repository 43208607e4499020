// The palettes of the signed-out frame: its own look, independent of the application's theme.
export type OnboardingAppearance = "dark" | "light";
export type OnboardingAccent = "warm" | "cold";

export type OnboardingPalette = {
  surface: string;
  field: string;
  border: string;
  border2: string;
  borderOtp: string;
  heading: string;
  value: string;
  muted: string;
  muted2: string;
  back: string;
  ruleMet: string;
  ruleUnmet: string;
  ruleRing: string;
  dotEmpty: string;
  skipLink: string;
  cardSelectedBg: string;
  cardBg: string;
  cardBorder: string;
  cardIconBoxSelected: string;
  cardIconBox: string;
  cardIconSelected: string;
  cardIcon: string;
  cardSubSelected: string;
  rowLabelOff: string;
  accent: string;
  onAccent: string;
};

export type OnboardingToken = keyof OnboardingPalette;

export const ONBOARDING_CSS_PROPERTIES: Readonly<Record<OnboardingToken, string>> = {
  surface: "--onb-surface",
  field: "--onb-field",
  border: "--onb-border",
  border2: "--onb-border-2",
  borderOtp: "--onb-border-otp",
  heading: "--onb-heading",
  value: "--onb-value",
  muted: "--onb-muted",
  muted2: "--onb-muted-2",
  back: "--onb-back",
  ruleMet: "--onb-rule-met",
  ruleUnmet: "--onb-rule-unmet",
  ruleRing: "--onb-rule-ring",
  dotEmpty: "--onb-dot-empty",
  skipLink: "--onb-skip-link",
  cardSelectedBg: "--onb-card-selected-bg",
  cardBg: "--onb-card-bg",
  cardBorder: "--onb-card-border",
  cardIconBoxSelected: "--onb-card-icon-box-selected",
  cardIconBox: "--onb-card-icon-box",
  cardIconSelected: "--onb-card-icon-selected",
  cardIcon: "--onb-card-icon",
  cardSubSelected: "--onb-card-sub-selected",
  rowLabelOff: "--onb-row-label-off",
  accent: "--onb-accent",
  onAccent: "--onb-on-accent",
};

const DARK_WARM: OnboardingPalette = {
  surface: "#171512",
  field: "#211F1C",
  border: "#3D3A37",
  border2: "#3E3A38",
  borderOtp: "#4A4745",
  heading: "#EDE9E0",
  value: "#EBE8E5",
  muted: "#8D8986",
  muted2: "#615D5A",
  back: "#C0BDBA",
  ruleMet: "#B7B4B0",
  ruleUnmet: "#7E7A77",
  ruleRing: "#5D5A57",
  dotEmpty: "#38332F",
  skipLink: "#B2AEAA",
  cardSelectedBg: "#241C17",
  cardBg: "#1C1A17",
  cardBorder: "#34302C",
  cardIconBoxSelected: "#3A2A1F",
  cardIconBox: "#2A2825",
  cardIconSelected: "#D9956A",
  cardIcon: "#9A9692",
  cardSubSelected: "#B79A86",
  rowLabelOff: "#C9C5C1",
  accent: "#BE6F47",
  onAccent: "#1A1410",
};

const LIGHT_WARM: OnboardingPalette = {
  surface: "#ECE8E1",
  field: "#E2DDD4",
  border: "#C7C2B8",
  border2: "#C6C1B7",
  borderOtp: "#B4AFA4",
  heading: "#211D18",
  value: "#26221D",
  muted: "#6E6962",
  muted2: "#9A958C",
  back: "#494540",
  ruleMet: "#55504A",
  ruleUnmet: "#8A857D",
  ruleRing: "#A8A399",
  dotEmpty: "#CFCABF",
  skipLink: "#5B564F",
  cardSelectedBg: "#F0E2D5",
  cardBg: "#E4E0D7",
  cardBorder: "#CDC8BE",
  cardIconBoxSelected: "#E5CDB8",
  cardIconBox: "#D6D1C7",
  cardIconSelected: "#A4592E",
  cardIcon: "#6E6962",
  cardSubSelected: "#8A5F42",
  rowLabelOff: "#4A453E",
  accent: "#B86A45",
  onAccent: "#1A1410",
};

// The cold palettes start from their warm twin and change only the tinted rows.
const DARK_COLD: OnboardingPalette = {
  ...DARK_WARM,
  surface: "#14161B",
  field: "#1E2024",
  border: "#383B40",
  border2: "#393C41",
  borderOtp: "#45484D",
  dotEmpty: "#333740",
  cardSelectedBg: "#1A2026",
  cardBg: "#191B1F",
  cardBorder: "#2F3338",
  cardIconBoxSelected: "#243038",
  cardIconBox: "#26282C",
  cardIconSelected: "#7FB6C2",
  cardSubSelected: "#8FA8B2",
  accent: "hsl(193 48.3% 45.5%)",
  onAccent: "#FFFFFF",
};

const LIGHT_COLD: OnboardingPalette = {
  ...LIGHT_WARM,
  surface: "#E7E9EC",
  field: "#DCDFE4",
  border: "#C0C4CB",
  border2: "#BFC3CA",
  borderOtp: "#ACB1B9",
  dotEmpty: "#C7CBD2",
  cardSelectedBg: "#E2E8EE",
  cardBg: "#DFE2E7",
  cardBorder: "#C6CAD1",
  cardIconBoxSelected: "#CDDCE4",
  cardIconBox: "#D4D7DC",
  cardIconSelected: "#3E7A88",
  cardSubSelected: "#4E6E78",
  accent: "hsl(191 100% 31.2%)",
  onAccent: "#FFFFFF",
};

export const ONBOARDING_THEMES: Readonly<Record<OnboardingAppearance, Readonly<Record<OnboardingAccent, OnboardingPalette>>>> = {
  dark: { warm: DARK_WARM, cold: DARK_COLD },
  light: { warm: LIGHT_WARM, cold: LIGHT_COLD },
};

export type GradientColors = readonly [string, string, string, string];

export const ONBOARDING_GRADIENTS: Readonly<Record<OnboardingAppearance, Readonly<Record<OnboardingAccent, GradientColors>>>> = {
  dark: {
    warm: ["#EDE9E0", "#C39A57", "#5E8284", "#BE6F47"],
    cold: ["#D2C0A0", "#9FB2B6", "#5C7E82", "#8090A0"],
  },
  light: {
    warm: ["#F2EFE7", "#CDA968", "#6E9698", "#CC8159"],
    cold: ["#DECFB4", "#AEC0C4", "#6E9094", "#94A4B4"],
  },
};

// The word mark's two halves; the same for both accents.
export const WORDMARK_COLORS: Readonly<Record<OnboardingAppearance, { first: string; second: string }>> = {
  dark: { first: "#EBE8E5", second: "#EDE9E0" },
  light: { first: "#26221D", second: "#211D18" },
};

export const ONBOARDING_ERROR_COLOR = "#E5746B";
export const ONBOARDING_FONT = '"PP Neue Montreal", system-ui, sans-serif';
export const ONBOARDING_CONTENT_WIDTH = "min(444px, var(--onb-content-max, calc(100vw - 40px)))";
export const DEFAULT_ONBOARDING_STEPS = 7;

export function onboardingCssVars(palette: OnboardingPalette): Record<string, string> {
  const vars: Record<string, string> = {};
  for (const token of Object.keys(ONBOARDING_CSS_PROPERTIES) as OnboardingToken[]) {
    vars[ONBOARDING_CSS_PROPERTIES[token]] = palette[token];
  }
  return vars;
}

// A palette value as a component reads it: the frame's property, with dark-warm outside the frame.
export function onb(token: OnboardingToken): string {
  return `var(${ONBOARDING_CSS_PROPERTIES[token]}, ${DARK_WARM[token]})`;
}
