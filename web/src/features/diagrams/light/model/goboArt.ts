// The foliage gobo's picture in the light popover: a white card with a patch of leaves cut out
// of it, drawn at twice its size on the page so it stays sharp on dense screens.
import { drawLeaves, leafPaths } from "./leafDrawing";
import { scatterLeaves } from "./leafScatter";

export const GOBO_ART = { width: 79, height: 44 } as const;

const SEED = "dg-gobo-foliage-d";
const ORIGIN_CM = { x: 60, y: 40 } as const;
// The picture shows the leaves at 1 / 1.6 of their size on the plan (cm to px).
const CM_PER_PX = 1.6;
const RESOLUTION = 2;

const pictures = new WeakMap<object, string | null>();

// A PNG data URL, cached per document; null without 2D paths or a canvas.
export function foliageGoboArt(doc: Document = document): string | null {
  if (pictures.has(doc)) return pictures.get(doc)!;
  const bounds = {
    minX: ORIGIN_CM.x,
    minY: ORIGIN_CM.y,
    maxX: ORIGIN_CM.x + GOBO_ART.width * CM_PER_PX,
    maxY: ORIGIN_CM.y + GOBO_ART.height * CM_PER_PX,
  };
  const canvas = doc.createElement("canvas");
  canvas.width = GOBO_ART.width * RESOLUTION;
  canvas.height = GOBO_ART.height * RESOLUTION;
  const context = canvas.getContext("2d");
  const shapes = leafPaths();
  let url: string | null = null;
  if (context && shapes) {
    context.fillStyle = "#fff";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.globalCompositeOperation = "destination-out";
    context.scale(RESOLUTION / CM_PER_PX, RESOLUTION / CM_PER_PX);
    context.translate(-bounds.minX, -bounds.minY);
    drawLeaves(context, scatterLeaves(SEED, bounds), shapes);
    url = canvas.toDataURL("image/png");
  }
  pictures.set(doc, url);
  return url;
}
