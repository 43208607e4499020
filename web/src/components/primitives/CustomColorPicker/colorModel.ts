// Colours travel as "#rrggbb"; the picker edits hue (0–360°), saturation and value (0–100 %).

export interface Hsv {
  h: number;
  s: number;
  v: number;
}

export const COLOR_PRESETS: ReadonlyArray<{ label: string; hex: string }> = [
  { label: "White", hex: "#ffffff" },
  { label: "Black", hex: "#1d1d1d" },
  { label: "Grey", hex: "#adb5bd" },
  { label: "Red", hex: "#e03131" },
  { label: "Orange", hex: "#f76707" },
  { label: "Yellow", hex: "#f59f00" },
  { label: "Green", hex: "#2f9e44" },
  { label: "Blue", hex: "#1971c2" },
  { label: "Violet", hex: "#7048e8" },
];

/** "#rrggbb" from typed text (six hex digits, hash optional, surrounding space ignored), else null. */
export function parseHex(text: string): string | null {
  const match = /^#?([0-9a-f]{6})$/i.exec(text.trim());
  return match ? `#${match[1]!.toLowerCase()}` : null;
}

export function hexToHsv(hex: string): Hsv {
  const valid = parseHex(hex) ?? "#000000";
  const r = parseInt(valid.slice(1, 3), 16) / 255;
  const g = parseInt(valid.slice(3, 5), 16) / 255;
  const b = parseInt(valid.slice(5, 7), 16) / 255;
  const max = Math.max(r, g, b);
  const delta = max - Math.min(r, g, b);
  let h = 0;
  if (delta > 0) {
    if (max === r) h = 60 * (((g - b) / delta) % 6);
    else if (max === g) h = 60 * ((b - r) / delta + 2);
    else h = 60 * ((r - g) / delta + 4);
  }
  if (h < 0) h += 360;
  return { h, s: max === 0 ? 0 : (delta / max) * 100, v: max * 100 };
}

export function hsvToHex({ h, s, v }: Hsv): string {
  const sat = s / 100;
  const val = v / 100;
  const c = val * sat;
  const hue = (((h % 360) + 360) % 360) / 60;
  const x = c * (1 - Math.abs((hue % 2) - 1));
  const [r, g, b] = hue < 1 ? [c, x, 0] : hue < 2 ? [x, c, 0] : hue < 3 ? [0, c, x] : hue < 4 ? [0, x, c] : hue < 5 ? [x, 0, c] : [c, 0, x];
  const m = val - c;
  const channel = (n: number) =>
    Math.round((n + m) * 255)
      .toString(16)
      .padStart(2, "0");
  return `#${channel(r)}${channel(g)}${channel(b)}`;
}

export const PANEL_WIDTH = 240;
export const PANEL_HEIGHT = 308;
const MARGIN = 8;

const clamp = (value: number, low: number, high: number) => (high < low ? low : Math.min(high, Math.max(low, value)));

export interface AnchorRect {
  left: number;
  top: number;
  width: number;
  bottom: number;
}

/** Above the anchor, centred on it, when it fits; else below; always inside the window. */
export function pickerPosition(anchor: AnchorRect | null | undefined, viewport: { width: number; height: number }) {
  if (!anchor) return { left: MARGIN, top: MARGIN };
  const left = clamp(anchor.left + anchor.width / 2 - PANEL_WIDTH / 2, MARGIN, viewport.width - PANEL_WIDTH - MARGIN);
  const above = anchor.top - PANEL_HEIGHT - MARGIN;
  const top = clamp(above >= MARGIN ? above : anchor.bottom + MARGIN, MARGIN, viewport.height - PANEL_HEIGHT - MARGIN);
  return { left, top };
}
