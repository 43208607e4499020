// The leaf mask the beam layer lays over light passing through foliage: open areas let most of
// the light through, leaves very little.
import { BoundedCache } from "./boundedCache";
import { drawLeaves, leafPaths } from "./leafDrawing";
import { type Bounds, scatterLeaves } from "./leafScatter";

const LARGEST_SIDE_PX = 1536;

export const foliageMaskScale = (bounds: Bounds) =>
  Math.min(1, LARGEST_SIDE_PX / Math.max(bounds.maxX - bounds.minX, bounds.maxY - bounds.minY));

// White open ground becomes about 0.78 opaque, a black leaf about 0.08.
export const foliageMaskAlpha = (red: number) => 20 + 0.7 * red;

const masks = new WeakMap<object, BoundedCache<string | null>>();

// A PNG data URL of the pattern over the bounds, cached per document; null without 2D paths or a canvas.
export function foliageMaskImage(patternId: string, bounds: Bounds, doc: Document = document): string | null {
  let cache = masks.get(doc);
  if (!cache) masks.set(doc, (cache = new BoundedCache(6)));
  const key = JSON.stringify([patternId, bounds]);
  return cache.getOrCompute(key, () => {
    const shapes = leafPaths();
    const scale = foliageMaskScale(bounds);
    const width = Math.max(1, Math.ceil((bounds.maxX - bounds.minX) * scale));
    const height = Math.max(1, Math.ceil((bounds.maxY - bounds.minY) * scale));
    const canvas = doc.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d");
    if (!shapes || !context) return null;
    context.fillStyle = "#fff";
    context.fillRect(0, 0, width, height);
    context.scale(scale, scale);
    context.translate(-bounds.minX, -bounds.minY);
    drawLeaves(context, scatterLeaves(patternId, bounds), shapes);
    const image = context.getImageData(0, 0, width, height);
    for (let i = 0; i < image.data.length; i += 4) image.data[i + 3] = foliageMaskAlpha(image.data[i]!);
    context.putImageData(image, 0, 0);
    return canvas.toDataURL("image/png");
  });
}
