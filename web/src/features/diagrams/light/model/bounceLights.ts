// Bounce: every lit surface that returns light becomes a soft light of its own, lighting the
// half-plane in front of it as far as the beam and the occluders reach.
import { type Point, distance } from "../../model/vec";
import { BoundedCache } from "./boundedCache";
import { faceMidpoint, type LitFace } from "./litFaces";
import type { Occluder } from "./occluder";
import { computeVisibilityBands, type VisibilityBand } from "./visibilityBands";

export interface BounceLight {
  face: LitFace;
  origin: Point;
  radius: number;
  bands: VisibilityBand[];
}

// The bounce light sits just off its face so the face itself does not shadow it.
const FACE_CLEARANCE = 0.01;
// The bound starts a hair behind the face for the same reason.
const BOUND_BACKSET = 0.001;

const bandCache = new BoundedCache<VisibilityBand[]>(48);

const litLength = (face: LitFace) => distance(face.a, face.b) * face.transmission;

// The face of each surface that sends back the most light.
function brightestFaces(faces: readonly LitFace[]): LitFace[] {
  const best = new Map<string, LitFace>();
  for (const face of faces) {
    if (face.bounce === 0) continue;
    const key = face.surfaceId || face.id;
    const kept = best.get(key);
    if (!kept || litLength(face) > litLength(kept)) best.set(key, face);
  }
  return [...best.values()];
}

// `reach` holds the points light can get to: the beam's outline and every occluder end.
export function bounceLights(faces: readonly LitFace[], occluders: readonly Occluder[], reach: readonly Point[]): BounceLight[] {
  return brightestFaces(faces).map((face) => {
    const mid = faceMidpoint(face);
    const n = face.normal;
    const origin = { x: mid.x + n.x * FACE_CLEARANCE, y: mid.y + n.y * FACE_CLEARANCE };
    const radius = Math.max(1, ...reach.map((p) => distance(origin, p)));
    const t = { x: -n.y, y: n.x };
    const corner = (along: number, out: number): Point => ({
      x: origin.x + t.x * along + n.x * out,
      y: origin.y + t.y * along + n.y * out,
    });
    const bound = [corner(-radius, -BOUND_BACKSET), corner(radius, -BOUND_BACKSET), corner(radius, radius), corner(-radius, radius)];
    const key = JSON.stringify([origin, bound, occluders]);
    const bands = bandCache.getOrCompute(key, () => computeVisibilityBands(origin, bound, occluders));
    return { face, origin, radius, bands };
  });
}

export interface BounceStop {
  offset: number;
  level: number;
}

// Bounce light falls off with the square of distance past FALLOFF_CM, one stop per half again as far.
const FIRST_STOP_CM = 25;
const STOP_GROWTH = 1.5;
const FALLOFF_CM = 200;

const bounceLevel = (d: number) => 1 / (1 + d / FALLOFF_CM) ** 2;

export function bounceFalloff(radius: number): BounceStop[] {
  const stops: BounceStop[] = [{ offset: 0, level: 1 }];
  for (let d = FIRST_STOP_CM; d < radius; d *= STOP_GROWTH) stops.push({ offset: d / radius, level: bounceLevel(d) });
  stops.push({ offset: 1, level: bounceLevel(radius) });
  return stops;
}
