// The light preview's recompute for 10 lights and 50 tables (200 occluding segments): the beams
// with their scenery shadows, once painted on the GPU into one canvas per beam and once as the
// canvas shadow field of each beam. Every run moves the lights by a centimetre so that no cache
// answers for the work being timed.
import { shadowField } from "../../../web/src/features/diagrams/light/components/shadowField";
import { createShadowRenderer } from "../../../web/src/features/diagrams/light/gpu/createShadowRenderer";
import { buildBeams, type LightSource } from "../../../web/src/features/diagrams/light/model/buildBeams";
import { collectOccluders, type SceneryRecord } from "../../../web/src/features/diagrams/light/model/collectOccluders";
import { LIGHT_DEFAULTS } from "../../../web/src/features/diagrams/light/model/lightProps";
import { createShadowFrameCache } from "../../../web/src/features/diagrams/light/model/shadowFrame";
import type { Point } from "../../../web/src/features/diagrams/model/vec";

const at = (x: number, y: number) => (p: Point) => ({ x: p.x + x, y: p.y + y });

const scenery: SceneryRecord[] = Array.from({ length: 50 }, (_, i) => ({
  id: `shape:table${i}`,
  props: { kind: "table", w: 80, h: 80 },
  toPage: at(-1000 + (i % 10) * 200, -300 + Math.floor(i / 10) * 140),
}));
const occluders = collectOccluders([], scenery, () => null);

const lights = (run: number): LightSource[] =>
  Array.from({ length: 10 }, (_, i) => ({
    id: `shape:light${i}`,
    props: { ...LIGHT_DEFAULTS, throwCm: 900 },
    rotation: 0,
    toPage: at(-900 + i * 200 + run, 700),
  }));

const renderer = createShadowRenderer(document, () => {}, { allowSoftware: true });
const frames = createShadowFrameCache();
const canvases = Array.from({ length: 10 }, () => document.createElement("canvas"));

function gpuRecompute(run: number) {
  const beams = buildBeams(
    { lights: lights(run), cameras: [] },
    occluders,
    () => ({ image: null, bounds: { minX: 0, minY: 0, maxX: 0, maxY: 0 }, width: 0, height: 0, objects: 0 }),
    frames,
  );
  beams.forEach((beam, i) => {
    if (beam.shadows.kind !== "native") throw new Error(`beam ${beam.id} has ${beam.shadows.kind} shadows, not native ones`);
    const { minX, minY, maxX, maxY } = beam.bounds;
    const scene = {
      axisStart: beam.axisStart,
      axisEnd: beam.axisEnd,
      colour: beam.colour!,
      intensity: beam.intensity!,
      shadows: beam.shadows.frames,
    };
    if (!renderer!.paint(canvases[i]!, scene, { x: minX, y: minY, width: maxX - minX, height: maxY - minY }, 1, false))
      throw new Error("GPU paint failed");
  });
}

function canvasRecompute(run: number) {
  const beams = buildBeams({ lights: lights(run), cameras: [] }, occluders, (request) => shadowField(request, document));
  for (const beam of beams)
    if (beam.shadows.kind !== "field") throw new Error(`beam ${beam.id} has ${beam.shadows.kind} shadows, not a field`);
}

declare global {
  interface Window {
    benchGpu: boolean;
    benchRecompute: (path: "gpu" | "canvas", run: number) => number;
  }
}

window.benchGpu = renderer !== null;
window.benchRecompute = (path, run) => {
  const start = performance.now();
  (path === "gpu" ? gpuRecompute : canvasRecompute)(run);
  return performance.now() - start;
};
