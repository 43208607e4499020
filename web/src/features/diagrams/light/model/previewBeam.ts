// A beam as the preview draws it: its geometry in the page, the bands the light reaches and how
// scenery shadows are laid over them.
import type { Point } from "../../model/vec";
import type { BounceLight } from "./bounceLights";
import type { HighlightOccluder, ShadowObject } from "./collectOccluders";
import type { LitFace } from "./litFaces";
import type { GoboKey } from "./lightFixtures";
import type { ShadowFrame } from "./shadowFrame";
import type { Box } from "./occluder";
import type { VisibilityBand } from "./visibilityBands";

// A greyscale image of every scenery object's soft shadow over part of the page.
export interface ShadowField {
  image: string | null;
  bounds: Box;
  width: number;
  height: number;
  objects: number;
}

export interface ShadowFieldRequest {
  // The light's axis start: shadows are cast from it, across a source `halfSource` wide either side.
  apex: Point;
  halfSource: number;
  objects: readonly ShadowObject[];
  bounds: Box;
}

// "native": soft shadows painted on the GPU from one frame per object; "field": soft shadows in a
// field image laid over the bands; "hard": the bands themselves were cut by the scenery; "none":
// nothing on the page casts a shadow in this beam.
export type BeamShadows =
  { kind: "none" } | { kind: "native"; frames: ShadowFrame[] } | { kind: "field"; field: ShadowField } | { kind: "hard" };

export interface GoboPattern {
  id: string;
  kind: Exclude<GoboKey, "none">;
  origin: Point;
}

export interface PreviewBeam {
  id: string;
  radial: boolean;
  // Where the visibility is traced from.
  apex: Point;
  outline: Point[];
  axisStart: Point;
  axisEnd: Point;
  throwCm: number;
  // Lights only; a camera's beam is an outline.
  colour: string | null;
  intensity: number | null;
  rotation: number;
  bounds: Box;
  bands: VisibilityBand[];
  shadows: BeamShadows;
  // Lights only; bounces only while bounce is on.
  faces: LitFace[];
  bounces: BounceLight[];
  highlights: HighlightOccluder[];
  gobo: GoboPattern | null;
  placementBlocked: boolean;
}
