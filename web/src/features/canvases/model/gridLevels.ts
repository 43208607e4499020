// The dot grid's levels at a zoom: each fades in between its min and mid zoom.

export interface GridStep {
  min: number;
  mid: number;
  step: number;
}

export const CANVAS_GRID_STEPS: readonly GridStep[] = [
  { min: -1, mid: 0.15, step: 64 },
  { min: 0.05, mid: 0.375, step: 16 },
  { min: 0.15, mid: 1, step: 4 },
  { min: 0.7, mid: 2.5, step: 1 },
];

export const CANVAS_ZOOM_STEPS = [0.05, 0.1, 0.25, 0.5, 1, 2, 4, 8];

export interface GridLevel {
  step: number;
  opacity: number;
  /** Screen distance between dots. */
  pitch: number;
  phaseX: number;
  phaseY: number;
}

const positiveRemainder = (value: number, by: number) => ((value % by) + by) % by;

export function gridLevels(x: number, y: number, z: number, size: number, steps: readonly GridStep[] = CANVAS_GRID_STEPS): GridLevel[] {
  const levels: GridLevel[] = [];
  for (const { min, mid, step } of steps) {
    const opacity = z < mid ? (z - min) / (mid - min) : 1;
    if (opacity < 0.5 / 255) continue;
    const pitch = step * size * z;
    levels.push({
      step,
      opacity: Math.min(1, opacity),
      pitch,
      phaseX: positiveRemainder(0.5 + x * z, pitch),
      phaseY: positiveRemainder(0.5 + y * z, pitch),
    });
  }
  return levels;
}

export const DIRECT_DOT_LIMIT = 64;

/** Dots a level would draw across a width x height area (device pixels) with dot radius r. */
export function estimatedDots(level: Pick<GridLevel, "pitch" | "phaseX" | "phaseY">, width: number, height: number, r: number): number {
  const cols = Math.max(0, Math.floor((width + r - level.phaseX) / level.pitch) + 2);
  const rows = Math.max(0, Math.floor((height + r - level.phaseY) / level.pitch) + 2);
  return cols * rows;
}

export interface GridTile {
  perSide: number;
  tile: number;
  scale: number;
}

export function gridTile(pitch: number): GridTile {
  const perSide = Math.min(32, Math.max(1, Math.floor(1024 / pitch)));
  const tile = Math.max(1, Math.round(perSide * pitch));
  return { perSide, tile, scale: (perSide * pitch) / tile };
}
