// Roads: sizes from the road artwork (115 units across at 700 cm) and the centre-line dashes
// laid along each run of joined roads, so a dash crossing a joint stays continuous.
import { pointOnSection, runPieces, sectionRun, type SectionPose } from "./sections";
import type { Point } from "./vec";

const UNIT_CM = 700 / 115;

export const ROAD_METRICS = {
  widthCm: 700,
  cornerRadiusCm: 6 * UNIT_CM,
  dashCm: 24 * UNIT_CM,
  dashPitchCm: 40 * UNIT_CM,
  dashLineWidthCm: 6 * UNIT_CM,
  endClearanceCm: 24 * UNIT_CM,
  dashColour: "#D9D9D9",
} as const;

// Run distances at which the dashes of a run of length `lengthCm` start.
export function dashStarts(lengthCm: number, closed: boolean): number[] {
  const { dashCm, dashPitchCm, endClearanceCm } = ROAD_METRICS;
  if (closed) {
    if (lengthCm < dashCm) return [];
    const count = Math.max(1, Math.round(lengthCm / dashPitchCm));
    const spacing = lengthCm / count;
    return Array.from({ length: count }, (_, i) => (spacing - dashCm) / 2 + i * spacing);
  }
  const count = Math.max(0, Math.floor((lengthCm - 2 * endClearanceCm + dashPitchCm - dashCm) / dashPitchCm));
  const first = (lengthCm - (Math.max(0, count - 1) * dashPitchCm + dashCm)) / 2;
  return Array.from({ length: count }, (_, i) => first + i * dashPitchCm);
}

// Every road's dash polylines in page coordinates: each dash is attached whole to every road
// it touches, and each road clips it to its own outline.
export function roadDashPolylines(poses: readonly SectionPose[]): Point[][][] {
  const dashes: Point[][][] = poses.map(() => []);
  const placed = new Set<number>();
  poses.forEach((_, index) => {
    if (placed.has(index)) return;
    const run = sectionRun(poses, index);
    run.links.forEach((link) => placed.add(link.index));
    for (const start of dashStarts(run.lengthCm, run.closed)) {
      const pieces = runPieces(poses, run, start, ROAD_METRICS.dashCm);
      if (!pieces.length) continue;
      const along = (p: (typeof pieces)[number], atEnd: boolean) => {
        const forwardEnd = atEnd !== p.reversed;
        return pointOnSection(poses[p.index]!, forwardEnd ? p.startCm + p.lengthCm : p.startCm);
      };
      const polyline = [along(pieces[0]!, false), ...pieces.map((p) => along(p, true))];
      for (const road of new Set(pieces.map((p) => p.index))) dashes[road]!.push(polyline);
    }
  });
  return dashes;
}
