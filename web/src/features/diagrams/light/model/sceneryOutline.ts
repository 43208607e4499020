// A scenery artwork's outline placed on one shape: stretched to the shape's box and carried into
// the page, with the sizes the rim drawing scales its stroke by.
import type { SceneryKind } from "../../model/sceneryKinds";
import { type Point, sub } from "../../model/vec";
import { type Affine, applyAffine, composeAffine, transformNormal } from "./affine";
import type { ArtOutline, OutlinePiece } from "./artOutline";
import { BoundedCache } from "./boundedCache";

export interface OutlineShape {
  id: string;
  kind: SceneryKind;
  w: number;
  h: number;
  // The shape's frame (centimetres from its top-left corner) into the page.
  pageTransform: Affine;
}

export interface SceneryOutline {
  id: string;
  // Samples in page coordinates; paths and their transforms in the art's.
  pieces: OutlinePiece[];
  area: number;
  perimeter: number;
  strokeScale: number;
  // The art into the page.
  transform: Affine;
}

const cross = (a: Point, b: Point) => a.x * b.y - a.y * b.x;

// The area inside the samples' chords, each chord counted in the winding its outward normal gives
// it, so elements drawn clockwise and anticlockwise add up alike.
function enclosedArea(pieces: readonly OutlinePiece[], origin: Point): number {
  let twice = 0;
  for (const { samples } of pieces) {
    for (const { a, b, normal } of samples) {
      const chord = sub(b, a);
      const winding = normal.x * chord.y - normal.y * chord.x >= 0 ? 1 : -1;
      twice += winding * cross(sub(a, origin), sub(b, origin));
    }
  }
  return Math.abs(twice) / 2;
}

export function computeOutlineForShape(shape: OutlineShape, art: ArtOutline): SceneryOutline {
  const { extent } = art;
  const sx = shape.w / (extent.right - extent.left);
  const sy = shape.h / (extent.bottom - extent.top);
  const transform = composeAffine(shape.pageTransform, { a: sx, b: 0, c: 0, d: sy, e: -extent.left * sx, f: -extent.top * sy });
  const place = (p: Point) => applyAffine(transform, p);
  const pieces = art.pieces.map((piece) => ({
    ...piece,
    samples: piece.samples.map((s) => ({
      ...s,
      a: place(s.a),
      b: place(s.b),
      midpoint: place(s.midpoint),
      normal: transformNormal(transform, s.normal),
    })),
  }));
  const perimeter = pieces.reduce((sum, p) => sum + p.samples.reduce((t, s) => t + Math.hypot(s.b.x - s.a.x, s.b.y - s.a.y), 0), 0);
  const origin = applyAffine(shape.pageTransform, { x: 0, y: 0 });
  return {
    id: shape.id,
    pieces,
    area: enclosedArea(pieces, origin),
    perimeter,
    strokeScale: Math.max(Math.abs(sx), Math.abs(sy)),
    transform,
  };
}

const outlineCache = new BoundedCache<SceneryOutline>(128);

export function outlineForShape(shape: OutlineShape, art: ArtOutline): SceneryOutline {
  const key = JSON.stringify([shape.id, shape.kind, shape.w, shape.h, shape.pageTransform]);
  return outlineCache.getOrCompute(key, () => computeOutlineForShape(shape, art));
}
