// A scenery object seen from one light: its footprint in a frame whose y runs from the light's
// mouth towards the object, so the soft-shadow rules only ever look along one axis.
import { type Point, dot, sub } from "../../model/vec";
import { BoundedCache } from "./boundedCache";
import type { ShadowObject } from "./collectOccluders";
import { sortContactEdges } from "./contactEdges";

export interface FrameEdge {
  a: Point;
  b: Point;
}

export interface ShadowFrame {
  key: string;
  objectId: string;
  origin: Point;
  forward: Point;
  // forward turned by -90 degrees: x = forward.y, y = -forward.x.
  right: Point;
  distance: number;
  points: Point[];
  near: number;
  // The art outline's segments, when the object has one, sorted by their nearer end; they give the
  // contact shadow close to the object.
  contactEdges: FrameEdge[];
  farContact: number;
  transmission: number;
  foliage: boolean;
  halfSource: number;
}

// The shadow program takes at most this many footprint points per object.
export const MAX_SHADOW_POINTS = 128;

export const toFrame = (frame: Pick<ShadowFrame, "origin" | "forward" | "right">, point: Point): Point => {
  const d = sub(point, frame.origin);
  return { x: dot(d, frame.right), y: dot(d, frame.forward) };
};

export const fromFrame = (frame: Pick<ShadowFrame, "origin" | "forward" | "right">, point: Point): Point => ({
  x: frame.origin.x + frame.right.x * point.x + frame.forward.x * point.y,
  y: frame.origin.y + frame.right.y * point.x + frame.forward.y * point.y,
});

const pointsKey = (points: readonly Point[]) => points.map((p) => `${p.x},${p.y}`).join(" ");

// The frame of an object for a light whose mouth centre is `origin`; null when the object reaches
// the mouth (or has more points than the shadow program takes).
export function buildShadowFrame(
  origin: Point,
  halfSource: number,
  object: ShadowObject,
  outline: readonly FrameEdge[] = [],
  key = "",
): ShadowFrame | null {
  const count = object.footprint.length;
  if (count === 0 || count > MAX_SHADOW_POINTS) return null;
  const centroid = object.footprint.reduce((sum, p) => ({ x: sum.x + p.x / count, y: sum.y + p.y / count }), { x: 0, y: 0 });
  const toCentroid = sub(centroid, origin);
  const distance = Math.hypot(toCentroid.x, toCentroid.y);
  if (!(distance > 0)) return null;
  const forward = { x: toCentroid.x / distance, y: toCentroid.y / distance };
  const axes = { origin, forward, right: { x: forward.y, y: -forward.x } };
  const points = object.footprint.map((p) => toFrame(axes, p));
  const near = Math.min(...points.map((p) => p.y));
  if (!(near > 0)) return null;
  const contactEdges = sortContactEdges(outline.map((e) => ({ a: toFrame(axes, e.a), b: toFrame(axes, e.b) })));
  const farContact = contactEdges.reduce((far, e) => Math.max(far, e.a.y, e.b.y), -Infinity);
  return {
    key,
    objectId: object.id,
    ...axes,
    distance,
    points,
    near,
    contactEdges,
    farContact,
    transmission: object.transmission,
    foliage: object.foliage,
    halfSource,
  };
}

export type ShadowFrameCache = BoundedCache<ShadowFrame | null>;

export const createShadowFrameCache = (): ShadowFrameCache => new BoundedCache<ShadowFrame | null>(256);

// Frames are rebuilt only when the mouth, the source, or the object's shape or material change.
export function shadowFrame(
  cache: ShadowFrameCache,
  origin: Point,
  halfSource: number,
  object: ShadowObject,
  outline: readonly FrameEdge[] = [],
): ShadowFrame | null {
  const key = [
    `${origin.x},${origin.y}`,
    halfSource,
    object.id,
    pointsKey(object.footprint),
    object.transmission,
    object.foliage,
    outline.map((e) => `${e.a.x},${e.a.y},${e.b.x},${e.b.y}`).join(" "),
  ].join("|");
  return cache.getOrCompute(key, () => buildShadowFrame(origin, halfSource, object, outline, key));
}
