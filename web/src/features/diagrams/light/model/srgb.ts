// sRGB hex colours and the transfer curve between encoded and linear channels.

export type Rgb = readonly [number, number, number];

const HEX = /^#([0-9a-f]{6})$/i;

export function isHex(value: unknown): value is string {
  return typeof value === "string" && HEX.test(value);
}

/** Channels 0..1 of a "#RRGGBB" colour; throws on anything else so a bad colour never turns black. */
export function parseHex(hex: string): Rgb {
  const digits = HEX.exec(hex)?.[1];
  if (digits === undefined) throw new Error(`expected #RRGGBB, got ${hex}`);
  const n = Number.parseInt(digits, 16);
  return [((n >> 16) & 255) / 255, ((n >> 8) & 255) / 255, (n & 255) / 255];
}

/** Upper-case "#RRGGBB" of encoded channels 0..1, each rounded and clamped. */
export function formatHex(rgb: Rgb): string {
  return (
    "#" +
    rgb
      .map((c) =>
        Math.min(255, Math.max(0, Math.round(c * 255)))
          .toString(16)
          .padStart(2, "0"),
      )
      .join("")
      .toUpperCase()
  );
}

export function decodeChannel(v: number): number {
  return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
}

export function encodeChannel(v: number): number {
  const c = Math.min(1, Math.max(0, v));
  return c <= 0.0031308 ? 12.92 * c : 1.055 * c ** (1 / 2.4) - 0.055;
}

export function hexToLinear(hex: string): Rgb {
  const [r, g, b] = parseHex(hex);
  return [decodeChannel(r), decodeChannel(g), decodeChannel(b)];
}

export function linearToHex(rgb: Rgb): string {
  return formatHex([encodeChannel(rgb[0]), encodeChannel(rgb[1]), encodeChannel(rgb[2])]);
}

/** Lifts a negative channel to zero by shifting all three, then scales the largest to 1. */
export function normaliseLinear(rgb: Rgb): Rgb {
  const shift = Math.min(0, rgb[0], rgb[1], rgb[2]);
  const [r, g, b] = [rgb[0] - shift, rgb[1] - shift, rgb[2] - shift];
  const high = Math.max(r, g, b);
  if (!(high > 0)) return [0, 0, 0];
  return [r / high, g / high, b / high];
}
