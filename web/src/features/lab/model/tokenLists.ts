// The design tokens the tokens page lays out, in display order.
export const COLOUR_RAMPS: ReadonlyArray<readonly [label: string, prefix: string]> = [
  ["Primary Teal", "teal"],
  ["Destructive Red", "red"],
  ["Warning Amber", "amber"],
  ["Success Olive", "olive"],
  ["Info Blue", "blue"],
  ["Scene · Dawn", "scene-dawn"],
  ["Scene · Day", "scene-day"],
  ["Scene · Dusk", "scene-dusk"],
  ["Scene · Night", "scene-night"],
  ["Location · Int", "location-int"],
  ["Location · Ext", "location-ext"],
];

export const RAMP_STEPS = 12;

export const NEUTRALS: readonly string[] = [
  "neutral-app-base",
  "neutral-page",
  "neutral-surface",
  "neutral-hover",
  "neutral-active",
  "neutral-border-sub",
  "neutral-border",
  "neutral-border-strong",
  "neutral-solid",
  "neutral-text-ter",
  "neutral-text-sec",
  "neutral-text-pri",
  "neutral-pure-white",
  "neutral-pure-black",
];

export const BRAND: readonly string[] = [
  "brand-reelmark-red",
  "brand-film-shadow-teal",
  "brand-amber",
  "brand-olive",
  "brand-midnight-blue",
  "brand-kodak",
];

export const SEMANTIC_ALIASES: readonly string[] = [
  "bg-app",
  "bg-page",
  "bg-surface",
  "bg-hover",
  "bg-active",
  "border-sub",
  "border",
  "border-strong",
  "text-pri",
  "text-sec",
  "text-ter",
  "text-disabled",
  "accent",
  "accent-hover",
  "accent-pressed",
  "danger",
  "danger-hover",
  "danger-pressed",
  "warning",
  "warning-hover",
  "warning-pressed",
  "success",
  "success-hover",
  "success-pressed",
  "info",
  "info-hover",
  "info-pressed",
];

export interface TypeToken {
  token: string;
  size: string;
  weight: number;
  sample: string;
}

export const TYPE_SCALE: readonly TypeToken[] = [
  { token: "--text-hero", size: "32px", weight: 600, sample: "Hero / Big stats" },
  { token: "--text-page-title", size: "24px", weight: 600, sample: "Page H1: Shot List" },
  { token: "--text-section", size: "18px", weight: 600, sample: "Section heading inside content" },
  { token: "--text-body-lg", size: "16px", weight: 400, sample: "Body large (rare)" },
  { token: "--text-body", size: "14px", weight: 400, sample: "Default body, labels, inputs" },
  { token: "--text-caption", size: "12px", weight: 400, sample: "Metadata, table cells" },
  { token: "--text-micro", size: "11px", weight: 500, sample: "GROUP LABELS" },
];

export const SPACING_SCALE: ReadonlyArray<readonly [token: string, value: string]> = [
  ["--space-1", "4px"],
  ["--space-2", "8px"],
  ["--space-3", "12px"],
  ["--space-4", "16px"],
  ["--space-5", "20px"],
  ["--space-6", "24px"],
  ["--space-8", "32px"],
  ["--space-10", "40px"],
  ["--space-12", "48px"],
  ["--space-16", "64px"],
];

export const RADIUS_SCALE: ReadonlyArray<readonly [token: string, value: string]> = [
  ["--radius-sm", "4px"],
  ["--radius-md", "8px"],
  ["--radius-lg", "12px"],
  ["--radius-xl", "16px"],
  ["--radius-pill", "999px"],
];
