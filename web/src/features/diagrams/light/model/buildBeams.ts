// Every light's and camera's beam on a page: its cone or circle in the page, where it is seen
// from, the bands it lights between the walls, and how the scenery's shadows fall in it.
import { gelById } from "../../data/gelCatalogue";
import type { Point } from "../../model/vec";
import { beamCone, lightIntensity, radialBeam } from "./beam";
import { placementBlocked, visibilityApex } from "./beamPlacement";
import { beamLighting } from "./beamLighting";
import { snapBoxOutwards } from "./beamStyle";
import type { OccluderSet } from "./collectOccluders";
import { drawnGobo, fixtureOf } from "./lightFixtures";
import { emitterPlane, shadowSource } from "./lightParts";
import type { LightProps } from "./lightProps";
import { boxOf } from "./occluder";
import type { BeamShadows, GoboPattern, PreviewBeam, ShadowField, ShadowFieldRequest } from "./previewBeam";
import { MAX_SHADOW_POINTS, type ShadowFrame, shadowFrame, type ShadowFrameCache } from "./shadowFrame";
import { type VisibilityBand, visibilityBands, withoutPatterns } from "./visibilityBands";

export interface BeamSource<P> {
  id: string;
  props: P;
  // The shape's page rotation (radians) and its frame into the page.
  rotation: number;
  toPage: (point: Point) => Point;
}

export type LightSource = BeamSource<LightProps>;
export type CameraSource = BeamSource<{ throwCm: number; fovDeg: number }>;

// Shadow fields are laid on whole cells of this grid, so small moves reuse a field.
const FIELD_GRID_CM = 128;

const gelBrightness = (id: string) => gelById(id)?.brightness;

const bandsBounds = (bands: readonly VisibilityBand[]) => boxOf(bands.flatMap((b) => b.points));

// One frame per scenery object when every object can be painted on the GPU for this light.
function nativeFrames(axisStart: Point, halfSource: number, occluders: OccluderSet, frames: ShadowFrameCache): ShadowFrame[] | null {
  if (occluders.objects.some((o) => o.footprint.length > MAX_SHADOW_POINTS)) return null;
  const contactEdges = new Map(
    occluders.outlines.map((outline) => [outline.id, outline.pieces.flatMap((piece) => piece.samples.map(({ a, b }) => ({ a, b })))]),
  );
  const built = occluders.objects.map((o) => shadowFrame(frames, axisStart, halfSource, o, contactEdges.get(o.id)));
  return built.every((f) => f !== null) ? built : null;
}

function lightBeam(
  light: LightSource,
  occluders: OccluderSet,
  shadowField: (request: ShadowFieldRequest) => ShadowField,
  gpuFrames: ShadowFrameCache | null,
  bounce: boolean,
): PreviewBeam {
  const { props, toPage } = light;
  const radial = fixtureOf(props.fixture).radial;
  const mouth = emitterPlane(props.fixture, props.attachment, props.diffuserSize);
  const axisStart = toPage(radial ? { x: 0, y: 0 } : { x: 0, y: mouth.planeCm });
  const axisEnd = toPage({ x: 0, y: -props.throwCm });
  const cone = radial ? null : beamCone(props.throwCm, props.beamAngleDeg, mouth);
  const shape = cone ?? radialBeam(props.throwCm);
  const outline = shape.outline.map(toPage);
  const bound = shape.bound.map(toPage);
  const apex = cone ? visibilityApex(axisStart, toPage({ x: 0, y: cone.apexY }), occluders.wallOccluders) : axisStart;
  const wallBands = visibilityBands(apex, bound, occluders.wallOccluders);

  let bands = wallBands;
  let shadows: BeamShadows = { kind: "none" };
  const halfSource = shadowSource(props.fixture, props.attachment, props.diffuserSize).halfWidthCm;
  const frames = !radial && gpuFrames && occluders.objects.length ? nativeFrames(axisStart, halfSource, occluders, gpuFrames) : null;
  if (frames) shadows = { kind: "native", frames };
  else if (occluders.objects.length && wallBands.length) {
    const bounds = snapBoxOutwards(bandsBounds(wallBands), FIELD_GRID_CM);
    const field = shadowField({ apex: axisStart, halfSource, objects: occluders.objects, bounds });
    if (field.image) shadows = { kind: "field", field };
    else {
      // No soft shadows to be had: the scenery cuts the bands instead.
      bands = withoutPatterns(visibilityBands(apex, bound, occluders.shadowOccluders));
      shadows = { kind: "hard" };
    }
  }

  const { faces, bounces } = beamLighting(axisStart, outline, occluders, bounce);
  const gobo = drawnGobo(props.attachment, props.gobo, props.legacyNarrowGobo ?? "none");
  const pattern: GoboPattern | null = gobo === "none" ? null : { id: light.id, kind: gobo, origin: axisStart };
  const blocked = placementBlocked(
    {
      radial,
      bandCount: wallBands.length,
      mouthLeft: toPage({ x: -mouth.halfWidthCm, y: mouth.planeCm }),
      mouthRight: toPage({ x: mouth.halfWidthCm, y: mouth.planeCm }),
    },
    occluders.beamWalls,
  );
  return {
    id: light.id,
    radial,
    apex,
    outline,
    axisStart,
    axisEnd,
    throwCm: props.throwCm,
    colour: props.beamHex,
    intensity: lightIntensity(props, gelBrightness),
    rotation: light.rotation,
    bounds: boxOf(outline),
    bands,
    shadows,
    faces,
    bounces,
    highlights: occluders.highlights,
    gobo: pattern,
    placementBlocked: blocked,
  };
}

// A camera's mouth is a point at its origin; its beam is its field of view.
function cameraBeam(camera: CameraSource, occluders: OccluderSet): PreviewBeam {
  const { props, toPage } = camera;
  const cone = beamCone(props.throwCm, props.fovDeg, { planeCm: 0, halfWidthCm: 0 });
  const outline = cone.outline.map(toPage);
  const apex = toPage({ x: 0, y: cone.apexY });
  return {
    id: camera.id,
    radial: false,
    apex,
    outline,
    axisStart: toPage({ x: 0, y: 0 }),
    axisEnd: toPage({ x: 0, y: -props.throwCm }),
    throwCm: props.throwCm,
    colour: null,
    intensity: null,
    rotation: camera.rotation,
    bounds: boxOf(outline),
    bands: visibilityBands(apex, cone.bound.map(toPage), occluders.wallOccluders),
    shadows: { kind: "none" },
    faces: [],
    bounces: [],
    highlights: occluders.highlights,
    gobo: null,
    placementBlocked: false,
  };
}

// `gpuFrames`: the shadow frame cache while a GPU shadow renderer is available, else null.
export function buildBeams(
  sources: { lights: readonly LightSource[]; cameras: readonly CameraSource[] },
  occluders: OccluderSet,
  shadowField: (request: ShadowFieldRequest) => ShadowField,
  gpuFrames: ShadowFrameCache | null = null,
  bounce = false,
): PreviewBeam[] {
  return [
    ...sources.lights.map((light) => lightBeam(light, occluders, shadowField, gpuFrames, bounce)),
    ...sources.cameras.map((c) => cameraBeam(c, occluders)),
  ];
}
