// The canvas kit's named colours and text sizes, and how a deck's hex colours and point sizes
// are matched to them.
export const CANVAS_COLORS = [
  ["black", [30, 30, 30]],
  ["grey", [128, 132, 138]],
  ["light-violet", [225, 158, 247]],
  ["violet", [174, 62, 201]],
  ["blue", [66, 99, 235]],
  ["light-blue", [77, 171, 247]],
  ["yellow", [255, 192, 120]],
  ["orange", [232, 93, 4]],
  ["green", [9, 146, 104]],
  ["light-green", [64, 192, 87]],
  ["light-red", [255, 143, 163]],
  ["red", [224, 49, 49]],
  ["white", [255, 255, 255]],
] as const;

export type CanvasColor = (typeof CANVAS_COLORS)[number][0];

// Largest first: a font takes the largest size at most its pixels.
const TEXT_SIZES = [
  ["xl", 44],
  ["l", 36],
  ["m", 24],
  ["s", 18],
] as const;

export type CanvasTextSize = (typeof TEXT_SIZES)[number][0];

function rgbOf(hex: string | null | undefined): [number, number, number] | null {
  const match = /^#?([0-9a-f]{6})$/i.exec(hex ?? "");
  if (!match) return null;
  const value = parseInt(match[1]!, 16);
  return [(value >> 16) & 255, (value >> 8) & 255, value & 255];
}

/** 0.299 R + 0.587 G + 0.114 B (0..255) of a six-digit hex, or null. */
export function hexLuminance(hex: string | null | undefined): number | null {
  const rgb = rgbOf(hex);
  return rgb ? 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2] : null;
}

/** The named colour nearest the hex (the first on ties); black for a missing or invalid hex. */
export function nearestTldrawColor(hex: string | null | undefined): CanvasColor {
  const rgb = rgbOf(hex);
  if (!rgb) return "black";
  let best: CanvasColor = "black";
  let bestDistance = Infinity;
  for (const [name, reference] of CANVAS_COLORS) {
    const distance = reference.reduce((sum, channel, i) => sum + (channel - rgb[i]!) ** 2, 0);
    if (distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  return best;
}

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

/** The text size and scale that draw a font of these pixels. */
export function pickSizeAndScale(pixels: number): { size: CanvasTextSize; scale: number } {
  const px = clamp(pixels, 6, 400);
  const [size, sizePx] = TEXT_SIZES.find(([, sizePixels]) => sizePixels <= px) ?? TEXT_SIZES[TEXT_SIZES.length - 1]!;
  return { size, scale: clamp(px / sizePx, 0.25, 8) };
}
