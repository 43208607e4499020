// The tint of a folder's icon on its tile: the folder colour, made lighter or darker only as far
// as needed to stand out from the tile's own tinted background in each theme.
const MIN_CONTRAST = 3.5;
const BACKGROUND_WEIGHT = 0.12;
const ICON_WEIGHT = 0.8;
const LIGHT_BASE: Rgb = [240, 238, 236];
const DARK_BASE: Rgb = [33, 31, 28];
const BISECTION_STEPS = 24;

type Rgb = readonly [number, number, number];

export interface FolderIconTint {
  light: string;
  dark: string;
}

export function parseHexColor(text: string): Rgb | null {
  const match = /^#?([0-9a-f]{3}|[0-9a-f]{6})$/i.exec(text.trim());
  if (!match?.[1]) return null;
  const digits = match[1].length === 3 ? [...match[1]].map((digit) => digit + digit).join("") : match[1];
  return [0, 2, 4].map((at) => parseInt(digits.slice(at, at + 2), 16)) as unknown as Rgb;
}

function rgbToHsl([r, g, b]: Rgb): [number, number, number] {
  const [rr, gg, bb] = [r / 255, g / 255, b / 255];
  const max = Math.max(rr, gg, bb);
  const min = Math.min(rr, gg, bb);
  const l = (max + min) / 2;
  if (max === min) return [0, 0, l * 100];
  const d = max - min;
  const s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
  let h: number;
  if (max === rr) h = (gg - bb) / d + (gg < bb ? 6 : 0);
  else if (max === gg) h = (bb - rr) / d + 2;
  else h = (rr - gg) / d + 4;
  return [h * 60, s * 100, l * 100];
}

function hslToRgb(h: number, s: number, l: number): Rgb {
  const ss = s / 100;
  const ll = l / 100;
  const k = (n: number) => (n + h / 30) % 12;
  const a = ss * Math.min(ll, 1 - ll);
  const f = (n: number) => ll - a * Math.max(-1, Math.min(k(n) - 3, 9 - k(n), 1));
  return [f(0) * 255, f(8) * 255, f(4) * 255];
}

const mix = (color: Rgb, base: Rgb, weight: number): Rgb =>
  color.map((channel, i) => Math.round(weight * channel + (1 - weight) * (base[i] ?? 0))) as unknown as Rgb;

function luminance(color: Rgb): number {
  const [r, g, b] = color.map((channel) => {
    const c = channel / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  }) as [number, number, number];
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

export function contrastRatio(a: Rgb, b: Rgb): number {
  const [lighter, darker] = [luminance(a), luminance(b)].sort((x, y) => y - x) as [number, number];
  return (lighter + 0.05) / (darker + 0.05);
}

const toHex = (color: Rgb) =>
  `#${color
    .map((channel) =>
      Math.max(0, Math.min(255, Math.round(channel)))
        .toString(16)
        .padStart(2, "0"),
    )
    .join("")}`;

function themeLightness(rgb: Rgb, theme: "light" | "dark"): number {
  const [h, s, own] = rgbToHsl(rgb);
  const background = mix(rgb, theme === "light" ? LIGHT_BASE : DARK_BASE, BACKGROUND_WEIGHT);
  const passes = (l: number) => contrastRatio(mix(hslToRgb(h, s, l), background, ICON_WEIGHT), background) >= MIN_CONTRAST;
  if (passes(own)) return own;
  // Light theme: the lightest passing value below the colour's own; dark theme: the darkest above.
  let [low, high] = theme === "light" ? [0, own] : [own, 100];
  let found: number | null = null;
  for (let step = 0; step < BISECTION_STEPS; step += 1) {
    const middle = (low + high) / 2;
    if (passes(middle)) {
      found = middle;
      if (theme === "light") low = middle;
      else high = middle;
    } else if (theme === "light") high = middle;
    else low = middle;
  }
  return found ?? (theme === "light" ? 0 : 100);
}

const cache = new Map<string, FolderIconTint | null>();

export function folderIconTint(color: string): FolderIconTint | null {
  const known = cache.get(color);
  if (known !== undefined) return known;
  const rgb = parseHexColor(color);
  let tint: FolderIconTint | null = null;
  if (rgb) {
    const [h, s] = rgbToHsl(rgb);
    tint = { light: toHex(hslToRgb(h, s, themeLightness(rgb, "light"))), dark: toHex(hslToRgb(h, s, themeLightness(rgb, "dark"))) };
  }
  cache.set(color, tint);
  return tint;
}

// The colour menu's presets, in order.
export const FOLDER_COLOR_PRESETS = ["#4A90A4", "#70787C", "#E94740", "#D4A853", "#6B8F71", "#8B7EC8"] as const;
