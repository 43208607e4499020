// How a beam fades from its axis start to its throw.
import { type Point, distance, dot, sub } from "../../model/vec";

// Position along the beam (0 at the axis start, 1 at the throw) against the light's level.
export const BEAM_FALLOFF: readonly (readonly [number, number])[] = [
  [0, 1],
  [0.15, 0.82],
  [0.3, 0.62],
  [0.45, 0.44],
  [0.6, 0.29],
  [0.75, 0.16],
  [0.88, 0.06],
  [1, 0],
];

export function falloffLevel(position: number): number {
  const t = Math.min(1, Math.max(0, position));
  for (let i = 1; i < BEAM_FALLOFF.length; i++) {
    const [x1, y1] = BEAM_FALLOFF[i]!;
    if (t <= x1) {
      const [x0, y0] = BEAM_FALLOFF[i - 1]!;
      return y0 + ((t - x0) / (x1 - x0)) * (y1 - y0);
    }
  }
  return 0;
}

export interface BeamAxis {
  radial: boolean;
  axisStart: Point;
  axisEnd: Point;
  throwCm: number;
}

// A radial beam fades with the distance from its centre, any other along its axis.
export function beamLevelAt(point: Point, beam: BeamAxis): number {
  if (beam.radial) return beam.throwCm > 0 ? falloffLevel(distance(point, beam.axisStart) / beam.throwCm) : 0;
  const axis = sub(beam.axisEnd, beam.axisStart);
  const length2 = dot(axis, axis);
  if (length2 === 0) return 0;
  return falloffLevel(dot(sub(point, beam.axisStart), axis) / length2);
}
