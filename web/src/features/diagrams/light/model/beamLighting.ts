// What a beam lights besides the floor: the faces it lands on and, with bounce on, the light
// those faces send back.
import type { Point } from "../../model/vec";
import { type BounceLight, bounceLights } from "./bounceLights";
import type { OccluderSet } from "./collectOccluders";
import { type LitFace, litFaces } from "./litFaces";

export interface BeamLighting {
  faces: LitFace[];
  bounces: BounceLight[];
}

// Scenery edges only catch light for bounce; walls always show where a beam lands.
export function beamLighting(
  axisStart: Point,
  outline: readonly Point[],
  set: Pick<OccluderSet, "surfaces" | "shadowOccluders">,
  bounce: boolean,
): BeamLighting {
  const surfaces = bounce ? set.surfaces : set.surfaces.filter((s) => !s.normal);
  const faces = litFaces(axisStart, outline, surfaces, set.shadowOccluders);
  if (!bounce) return { faces, bounces: [] };
  const reach = [...outline, ...set.shadowOccluders.flatMap((o) => [o.a, o.b])];
  return { faces, bounces: bounceLights(faces, set.shadowOccluders, reach) };
}
