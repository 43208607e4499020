// Colours of the canvas chrome: hex validation (the rooms' schema uses the same check, and it
// guards every colour that reaches a style rule), conversions for the picker, and the kit's named
// colours.
import { isHexColour } from "@reelmark/canvas-records";

import { NAMED_COLOURS } from "./namedColours";

export { isHexColour };

export const NAMED_CANVAS_COLOURS: Readonly<Record<string, string>> = {
  black: "#1d1d1d",
  grey: "#adb5bd",
  "light-violet": "#e599f7",
  violet: "#7048e8",
  blue: "#1971c2",
  "light-blue": "#4dabf7",
  yellow: "#f59f00",
  orange: "#f76707",
  green: "#2f9e44",
  "light-green": "#69db7c",
  "light-red": "#ff8787",
  red: "#e03131",
  white: "#f8f9fa",
};

/** A colour style as hex: hex values as they are, named ones through the kit's table. */
export function colourStyleHex(style: string | undefined): string | null {
  if (!style) return null;
  if (isHexColour(style)) return style;
  return NAMED_CANVAS_COLOURS[style] ?? null;
}

export interface Hsv {
  h: number;
  s: number;
  v: number;
}

/** Six hex digits, with or without "#"; anything else is not a colour. */
export function parseHex6(text: string): string | null {
  const match = /^#?([0-9a-f]{6})$/i.exec(text.trim());
  return match ? `#${match[1]!.toLowerCase()}` : null;
}

export function hexToHsv(hex: string): Hsv {
  const six = parseHex6(hex.slice(0, 7)) ?? "#000000";
  const [r, g, b] = [1, 3, 5].map((at) => parseInt(six.slice(at, at + 2), 16) / 255) as [number, number, number];
  const max = Math.max(r, g, b);
  const delta = max - Math.min(r, g, b);
  let h = 0;
  if (delta > 0) {
    if (max === r) h = ((g - b) / delta) % 6;
    else if (max === g) h = (b - r) / delta + 2;
    else h = (r - g) / delta + 4;
  }
  return { h: (h * 60 + 360) % 360, s: max === 0 ? 0 : (delta / max) * 100, v: max * 100 };
}

export function hsvToHex({ h, s, v }: Hsv): string {
  const value = v / 100;
  const chroma = value * (s / 100);
  const x = chroma * (1 - Math.abs(((h / 60) % 2) - 1));
  const m = value - chroma;
  const sector = Math.floor((((h % 360) + 360) % 360) / 60);
  const [r, g, b] = [
    [chroma, x, 0],
    [x, chroma, 0],
    [0, chroma, x],
    [0, x, chroma],
    [x, 0, chroma],
    [chroma, 0, x],
  ][sector]!;
  const byte = (channel: number) =>
    Math.round((channel + m) * 255)
      .toString(16)
      .padStart(2, "0");
  return `#${byte(r!)}${byte(g!)}${byte(b!)}`;
}

/** An 8-digit stroke colour keeps its alpha in the last two digits. */
export function splitAlpha(colour: string): { hex: string; alpha: number } {
  if (colour.length === 9) return { hex: colour.slice(0, 7), alpha: Math.round((parseInt(colour.slice(7), 16) / 255) * 100) };
  return { hex: colour.slice(0, 7), alpha: 100 };
}

export function withAlpha(hex: string, alpha: number): string {
  if (alpha >= 100) return hex;
  return `${hex}${Math.round((alpha / 100) * 255)
    .toString(16)
    .padStart(2, "0")}`;
}

function rgbOf(hex: string): [number, number, number] {
  const short = /^#([0-9a-f])([0-9a-f])([0-9a-f])[0-9a-f]?$/i.exec(hex);
  const six =
    (short
      ? parseHex6(
          short
            .slice(1)
            .map((digit) => digit + digit)
            .join(""),
        )
      : parseHex6(hex.slice(0, 7))) ?? "#000000";
  return [1, 3, 5].map((at) => parseInt(six.slice(at, at + 2), 16)) as [number, number, number];
}

/** The name of the listed colour nearest to a six-digit hex colour; "Untitled colour" for anything else. */
export function nearestColourName(hex: string): string {
  const six = /^#?([0-9a-f]{6})$/i.exec(hex);
  if (!six) return "Untitled colour";
  const [r, g, b] = rgbOf(`#${six[1]}`);
  let best = NAMED_COLOURS[0]![0];
  let bestDistance = Infinity;
  for (const [name, named] of NAMED_COLOURS) {
    const [nr, ng, nb] = rgbOf(named);
    const mean = (r + nr) / 2;
    const distance = (2 + mean / 256) * (r - nr) ** 2 + 4 * (g - ng) ** 2 + (2 + (255 - mean) / 256) * (b - nb) ** 2;
    if (distance < bestDistance) [best, bestDistance] = [name, distance];
  }
  return best;
}

/** Text that stays readable on `hex`: near-black on light colours, near-white on dark ones. */
export function readableTextOn(hex: string): string {
  const [r, g, b] = rgbOf(hex).map((channel) => {
    const c = channel / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  }) as [number, number, number];
  return 0.2126 * r + 0.7152 * g + 0.0722 * b > 0.179 ? NAMED_CANVAS_COLOURS.black! : NAMED_CANVAS_COLOURS.white!;
}

/** A card's own colour: its meta `cardColor` when that is a hex colour, else none. */
export function readCardColor(shape: { meta: Readonly<Record<string, unknown>> }): string | null {
  const colour = shape.meta.cardColor;
  return isHexColour(colour) ? colour : null;
}

/** Whether dark text reads better on this hex colour (its alpha is ignored). */
export function isLightColour(hex: string): boolean {
  const [r, g, b] = rgbOf(hex).map((channel) => channel / 255) as [number, number, number];
  return 0.2126 * r + 0.7152 * g + 0.0722 * b > 0.55;
}
