// The repeating gobo tiles: venetian-blind slats and a two-by-two window frame, soft-edged and
// with their contrast centred so a tile dims the beam evenly on average.
export type GoboTileKind = "blinds" | "window";

export const GOBO_TILE_PX = 96;
// In the beam layer one tile covers this much of the plan.
export const GOBO_TILE_CM = 72;

const smoothstep = (x: number) => {
  const c = Math.min(1, Math.max(0, x));
  return c * c * (3 - 2 * c);
};
const toWhole = (t: number) => Math.abs(t - Math.round(t));

const VALUE: Record<GoboTileKind, (u: number, v: number) => number> = {
  blinds: (_, v) => smoothstep((toWhole(4 * v) - 0.19) / 0.05),
  window: (u, v) => smoothstep((Math.min(toWhole(2 * u), toWhole(2 * v)) - 0.095) / 0.025),
};

// A 1-2-1 blur along one axis, wrapping round the tile's edges.
function blur(values: Float64Array, n: number, alongRows: boolean): Float64Array {
  const out = new Float64Array(values.length);
  const at = (x: number, y: number) => values[((y + n) % n) * n + ((x + n) % n)]!;
  for (let y = 0; y < n; y++) {
    for (let x = 0; x < n; x++) {
      out[y * n + x] = alongRows ? (at(x - 1, y) + 2 * at(x, y) + at(x + 1, y)) / 4 : (at(x, y - 1) + 2 * at(x, y) + at(x, y + 1)) / 4;
    }
  }
  return out;
}

// The tile's alpha per pixel, row by row; its colour is white.
export function goboTileAlpha(kind: GoboTileKind, n = GOBO_TILE_PX): Uint8ClampedArray {
  const sharp = new Float64Array(n * n);
  for (let y = 0; y < n; y++) for (let x = 0; x < n; x++) sharp[y * n + x] = VALUE[kind]((x + 0.5) / n, (y + 0.5) / n);
  const values = blur(blur(sharp, n, true), n, false);
  const mean = values.reduce((sum, v) => sum + v, 0) / values.length;
  const spread = Math.max(mean, 1 - mean);
  // Uint8ClampedArray clamps to 0..255 and rounds.
  return Uint8ClampedArray.from(values, (v) => 255 * (0.5 + ((v - mean) * 0.48) / spread));
}

const tiles = new WeakMap<object, Map<GoboTileKind, string | null>>();

// The tile as a PNG data URL, cached per document; null without a 2D context.
export function goboTile(kind: GoboTileKind, doc: Document = document): string | null {
  let cached = tiles.get(doc);
  if (!cached) tiles.set(doc, (cached = new Map()));
  if (cached.has(kind)) return cached.get(kind)!;
  const canvas = doc.createElement("canvas");
  canvas.width = GOBO_TILE_PX;
  canvas.height = GOBO_TILE_PX;
  const context = canvas.getContext("2d");
  let url: string | null = null;
  if (context) {
    const image = context.createImageData(GOBO_TILE_PX, GOBO_TILE_PX);
    const alpha = goboTileAlpha(kind);
    for (let i = 0; i < alpha.length; i++) image.data.set([255, 255, 255, alpha[i]!], i * 4);
    context.putImageData(image, 0, 0);
    url = canvas.toDataURL("image/png");
  }
  cached.set(kind, url);
  return url;
}
