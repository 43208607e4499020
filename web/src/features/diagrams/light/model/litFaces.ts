// The stretches of walls and scenery edges that a beam lands on, and how much of its light
// reaches each.
import { type Point, distance, dot, sub } from "../../model/vec";
import { BoundedCache } from "./boundedCache";
import type { LightSurface } from "./collectOccluders";
import type { Occluder } from "./occluder";
import { pointInPolygon } from "./polygon";
import { transmissionAlong } from "./transmission";

export interface LitFace {
  id: string;
  surfaceId: string;
  rim: boolean;
  bounce: number;
  a: Point;
  b: Point;
  // Facing the light.
  normal: Point;
  transmission: number;
}

const MIN_SURFACE_CM = 0.01;
// A face is traced in steps of this length, so a shadow edge across it shows to within a step.
const STEP_CM = 20;

const lerp = (a: Point, b: Point, t: number): Point => ({ x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t });

// The normal that faces the light, or null when a scenery edge faces away from it; walls are lit
// from either side.
function normalTowards(light: Point, surface: LightSurface, length: number): Point | null {
  const mid = lerp(surface.a, surface.b, 0.5);
  const own = surface.normal ?? { x: -(surface.b.y - surface.a.y) / length, y: (surface.b.x - surface.a.x) / length };
  if (dot(own, sub(light, mid)) > 0) return own;
  return surface.normal ? null : { x: -own.x, y: -own.y };
}

function facesOf(light: Point, outline: readonly Point[], surface: LightSurface, occluders: readonly Occluder[]): LitFace[] {
  const length = distance(surface.a, surface.b);
  if (length < MIN_SURFACE_CM) return [];
  const normal = normalTowards(light, surface, length);
  if (!normal) return [];
  const pieces = Math.max(1, Math.ceil(length / STEP_CM));
  const faces: LitFace[] = [];
  let open: LitFace | null = null;
  for (let i = 0; i < pieces; i++) {
    const centre = lerp(surface.a, surface.b, (i + 0.5) / pieces);
    const transmission = pointInPolygon(centre, outline) ? transmissionAlong(light, centre, occluders) : 0;
    const b = lerp(surface.a, surface.b, (i + 1) / pieces);
    if (open && transmission === open.transmission) open.b = b;
    else {
      open = null;
      if (transmission > 0) {
        const { id, surfaceId, rim, bounce } = surface;
        open = { id, surfaceId, rim, bounce, a: lerp(surface.a, surface.b, i / pieces), b, normal, transmission };
        faces.push(open);
      }
    }
  }
  return faces;
}

export function computeLitFaces(
  light: Point,
  outline: readonly Point[],
  surfaces: readonly LightSurface[],
  occluders: readonly Occluder[],
): LitFace[] {
  return surfaces.flatMap((surface) => facesOf(light, outline, surface, occluders));
}

const faceCache = new BoundedCache<LitFace[]>(12);

export function litFaces(
  light: Point,
  outline: readonly Point[],
  surfaces: readonly LightSurface[],
  occluders: readonly Occluder[],
): LitFace[] {
  const key = JSON.stringify([light, outline, surfaces, occluders]);
  return faceCache.getOrCompute(key, () => computeLitFaces(light, outline, surfaces, occluders));
}

export const faceMidpoint = (face: Pick<LitFace, "a" | "b">) => lerp(face.a, face.b, 0.5);
