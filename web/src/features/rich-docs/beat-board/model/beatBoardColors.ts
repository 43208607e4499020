// The colours of beat cards: five presets (stored as "preset:<id>" tokens, or as the class strings
// older boards stored), free hex colours, and the per-board palette of custom colours. Every
// stored value resolves to the accent, the card tint and the colours of the PDF export.

export interface BeatColorPreset {
  id: string;
  token: string;
  legacyClass: string;
  accent: string;
  lightTint: string;
  darkTint: string;
  pdfBg: string;
  pdfAccent: string;
}

const ROSE = preset("rose", "#f43f5e", "#ffe4e9", "#4c0519", "#ffe4e9", "#f43f5e");

export const BEAT_COLOR_PRESETS: readonly BeatColorPreset[] = [
  ROSE,
  preset("amber", "#f59e0b", "#fef3c7", "#451a03", "#fef3c7", "#d97706"),
  preset("emerald", "#10b981", "#d1fae5", "#022c22", "#d1fae5", "#059669"),
  preset("sky", "#0ea5e9", "#e0f2fe", "#082f49", "#e0f2fe", "#0284c7"),
  preset("violet", "#8b5cf6", "#ede9fe", "#2e1065", "#ede9fe", "#7c3aed"),
];

export const BEAT_PRESET_IDS: readonly string[] = BEAT_COLOR_PRESETS.map((p) => p.id);

function preset(id: string, accent: string, lightTint: string, darkTint: string, pdfBg: string, pdfAccent: string): BeatColorPreset {
  return { id, token: `preset:${id}`, legacyClass: `bg-${id}-100 dark:bg-${id}-950/60`, accent, lightTint, darkTint, pdfBg, pdfAccent };
}

export interface ResolvedBeatColor {
  kind: "preset" | "hex" | "legacy";
  accentHex: string;
  tintHex: string;
  pdfBgHex: string;
  pdfAccentHex: string;
}

const FALLBACK_GREY = "#71717a";
const FALLBACK_LIGHT = "#f4f4f5";
const SHORT_OR_LONG_HEX = /^#([0-9a-f]{3}|[0-9a-f]{6})$/i;

/** "#RRGGBB" in upper case for a hash sign and three or six hex digits, else null. */
export function normalizeBeatHex(text: string): string | null {
  const trimmed = text.trim();
  const digits = SHORT_OR_LONG_HEX.exec(trimmed)?.[1];
  if (digits === undefined) return null;
  const long = digits.length === 3 ? [...digits].map((d) => d + d).join("") : digits;
  return `#${long.toUpperCase()}`;
}

type Rgb = [number, number, number];

function channels(hex: string): Rgb | null {
  const normal = normalizeBeatHex(hex);
  if (!normal) return null;
  const at = (start: number) => parseInt(normal.slice(start, start + 2), 16);
  return [at(1), at(3), at(5)];
}

function eachChannel(rgb: Rgb, change: (c: number, i: number) => number): Rgb {
  return [change(rgb[0], 0), change(rgb[1], 1), change(rgb[2], 2)];
}

function written(values: Rgb): string {
  return `#${values.map((v) => Math.round(v).toString(16).padStart(2, "0")).join("")}`;
}

const clamp01 = (t: number) => Math.min(1, Math.max(0, t));

export function lighten(hex: string, t: number): string {
  const rgb = channels(hex);
  if (!rgb) return FALLBACK_LIGHT;
  const amount = clamp01(t);
  return written(eachChannel(rgb, (c) => c + (255 - c) * amount));
}

export function darken(hex: string, t: number): string {
  const rgb = channels(hex);
  if (!rgb) return FALLBACK_GREY;
  return written(eachChannel(rgb, (c) => c * t));
}

export function mix(a: string, b: string, t: number): string {
  const from = channels(a);
  const to = channels(b);
  if (!from) return b;
  if (!to) return a;
  return written(eachChannel(from, (c, i) => c + (to[i]! - c) * t));
}

function presetOf(value: string): { preset: BeatColorPreset; kind: "preset" | "legacy" } | null {
  if (value === "") return { preset: ROSE, kind: "preset" };
  for (const p of BEAT_COLOR_PRESETS) {
    if (value === p.token) return { preset: p, kind: "preset" };
    if (value === p.legacyClass) return { preset: p, kind: "legacy" };
  }
  return null;
}

/** The colours before the theme adjustment. */
export function baseBeatColor(value: string, dark: boolean): ResolvedBeatColor {
  const trimmed = value.trim();
  const known = presetOf(trimmed);
  if (known) {
    const { preset: p, kind } = known;
    return { kind, accentHex: p.accent, tintHex: dark ? p.darkTint : p.lightTint, pdfBgHex: p.pdfBg, pdfAccentHex: p.pdfAccent };
  }
  const hex = normalizeBeatHex(trimmed) ?? FALLBACK_GREY;
  return { kind: "hex", accentHex: hex, tintHex: lighten(hex, 0.78), pdfBgHex: lighten(hex, 0.88), pdfAccentHex: darken(hex, 0.82) };
}

export function resolveBeatColor(value: string, dark: boolean): ResolvedBeatColor {
  const base = baseBeatColor(value, dark);
  return {
    ...base,
    accentHex: mix(base.accentHex, dark ? "#6b6b7a" : "#9ca3af", 0.12),
    tintHex: dark ? mix(base.tintHex, "#0d0d10", 0.2) : mix(base.tintHex, "#ffffff", 0.28),
  };
}

export function randomBeatPreset(random: () => number = Math.random): string {
  const index = Math.min(BEAT_COLOR_PRESETS.length - 1, Math.floor(random() * BEAT_COLOR_PRESETS.length));
  return (BEAT_COLOR_PRESETS[index] ?? ROSE).token;
}

export function addCustomBeatColor(palette: readonly string[], hex: string): string[] {
  const normal = normalizeBeatHex(hex);
  if (!normal || palette.some((entry) => normalizeBeatHex(entry) === normal)) return [...palette];
  return [...palette, normal];
}

export function removeCustomBeatColor(palette: readonly string[], hex: string): string[] {
  const normal = normalizeBeatHex(hex);
  if (!normal) return [...palette];
  return palette.filter((entry) => normalizeBeatHex(entry) !== normal);
}

export function isPresetSelected(value: string, p: BeatColorPreset): boolean {
  const trimmed = value.trim();
  return trimmed === p.token || trimmed === p.legacyClass;
}

export function isSameBeatColor(a: string, b: string): boolean {
  const left = a.trim();
  const right = b.trim();
  if (left === right) return true;
  const normalLeft = normalizeBeatHex(left);
  return normalLeft !== null && normalLeft === normalizeBeatHex(right);
}

export function beatGripColor(hex: string): string {
  const rgb = channels(hex);
  if (!rgb) return "rgba(255,255,255,0.92)";
  const [r, g, b] = rgb;
  return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255 > 0.62 ? "rgba(0,0,0,0.72)" : "rgba(255,255,255,0.92)";
}
