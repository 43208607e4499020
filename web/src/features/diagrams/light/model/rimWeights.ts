// How much of one light reaches each sample of a scenery outline: the samples that face it and
// that the rest of the same art does not hide, dimmed by everything else in the way.
import { type Point, dot, sub } from "../../model/vec";
import { BoundedCache } from "./boundedCache";
import type { HighlightOccluder } from "./collectOccluders";
import { type Box, boxesOverlap, boxOf, type Occluder } from "./occluder";
import { pointInPolygon } from "./polygon";
import type { OutlineSample } from "./artOutline";
import type { SceneryOutline } from "./sceneryOutline";
import { SampleTree } from "./sampleTree";
import { crossingAlong, transmissionAlong } from "./transmission";

export interface RimWeight {
  piece: number;
  sample: number;
  weight: number;
}

export interface RimLight {
  axisStart: Point;
  // The beam's outline in the page.
  outline: readonly Point[];
}

interface IndexedSample extends OutlineSample {
  piece: number;
  sample: number;
}

// A sample hides another only when it stands clearly in front of it, not at its own end.
const SELF_SIGHT = 0.9999;

interface OutlineIndex {
  samples: IndexedSample[];
  tree: SampleTree<IndexedSample>;
  visible: BoundedCache<IndexedSample[]>;
  weights: BoundedCache<RimWeight[]>;
}

const indexes = new WeakMap<SceneryOutline, OutlineIndex>();

function indexOf(outline: SceneryOutline): OutlineIndex {
  let index = indexes.get(outline);
  if (!index) {
    const samples = outline.pieces.flatMap((p, piece) => p.samples.map((s, sample) => ({ ...s, piece, sample })));
    index = { samples, tree: new SampleTree(samples), visible: new BoundedCache(8), weights: new BoundedCache(12) };
    indexes.set(outline, index);
  }
  return index;
}

function hiddenBySelf(index: OutlineIndex, light: Point, target: IndexedSample): boolean {
  return index.tree.near(light, target.midpoint).some((i) => {
    const other = index.samples[i]!;
    if (other === target) return false;
    const t = crossingAlong(light, target.midpoint, other);
    return t !== null && t > 0 && t < SELF_SIGHT;
  });
}

function visibleSamples(index: OutlineIndex, light: Point): IndexedSample[] {
  return index.visible.getOrCompute(JSON.stringify(light), () =>
    index.samples.filter((s) => dot(s.normal, sub(light, s.midpoint)) > 0 && !hiddenBySelf(index, light, s)),
  );
}

const cross = (a: Point, b: Point) => a.x * b.y - a.y * b.x;

// Tests that each put a whole occluder on the far side of a line from the outline, so it cannot
// stand between the light and any sample.
function outOfTheWay(light: Point, outlinePoints: readonly Point[]): (points: readonly Point[]) => boolean {
  const centre = boxCentre(boxOf(outlinePoints));
  const toward = sub(centre, light);
  const length = Math.hypot(toward.x, toward.y);
  if (length === 0) return () => false;
  const dir = { x: toward.x / length, y: toward.y / length };
  const along = (p: Point) => dot(sub(p, light), dir);
  const reach = Math.max(...outlinePoints.map(along));
  const tests: ((p: Point) => boolean)[] = [(p) => along(p) <= 0, (p) => along(p) > reach];
  // The outline's sector seen from the light, by its two outermost rays; only meaningful while
  // the whole outline lies ahead of the light.
  if (outlinePoints.every((p) => along(p) > 0)) {
    const angle = (p: Point) => {
      const v = sub(p, light);
      return Math.atan2(cross(dir, v), dot(dir, v));
    };
    const angles = outlinePoints.map(angle);
    const left = sub(outlinePoints[angles.indexOf(Math.min(...angles))]!, light);
    const right = sub(outlinePoints[angles.indexOf(Math.max(...angles))]!, light);
    tests.push(
      (p) => cross(left, sub(p, light)) < 0,
      (p) => cross(right, sub(p, light)) > 0,
    );
  }
  return (points) => tests.some((test) => points.every(test));
}

const boxCentre = (box: Box): Point => ({ x: (box.minX + box.maxX) / 2, y: (box.minY + box.maxY) / 2 });

// The segments of every other wall and shape that may stand between the light and the outline.
function occludersFor(light: Point, outline: SceneryOutline, samples: readonly IndexedSample[], highlights: readonly HighlightOccluder[]) {
  const outlinePoints = samples.flatMap((s) => [s.a, s.b]);
  const away = outOfTheWay(light, outlinePoints);
  const span = boxOf([light, ...outlinePoints]);
  const kept = highlights.filter((h) => h.id !== outline.id && !away(h.runs.flatMap((r) => [r.a, r.b])));
  const runs: Occluder[] = kept.flatMap((h) => h.runs.filter((r) => boxesOverlap(boxOf([r.a, r.b]), span)));
  return { runs, key: kept.map((h) => h.key) };
}

export function rimWeights(light: RimLight, outline: SceneryOutline, highlights: readonly HighlightOccluder[]): RimWeight[] {
  const index = indexOf(outline);
  if (index.samples.length === 0) return [];
  const { runs, key } = occludersFor(light.axisStart, outline, index.samples, highlights);
  return index.weights.getOrCompute(JSON.stringify([light.axisStart, light.outline, key]), () =>
    visibleSamples(index, light.axisStart).flatMap((s) => {
      if (!pointInPolygon(s.midpoint, light.outline)) return [];
      const weight = transmissionAlong(light.axisStart, s.midpoint, runs);
      return weight > 0 ? [{ piece: s.piece, sample: s.sample, weight }] : [];
    }),
  );
}
