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

/**
 * How the grid canvas follows the camera. Every level's pitch divides the coarsest one's, so the
 * whole grid repeats every `period` screen pixels: the canvas is drawn once for the camera at the
 * origin, `period` larger than the viewport, and a pan only moves it (`offsetX`, `offsetY`, never
 * more than one period), which the compositor does without drawing a pixel. While the zoom changes
 * the canvas is drawn anyway, so it is then the viewport's size and drawn for the camera itself,
 * as it is when a moving one would be too large (close zooms, dense screens).
 */
export interface GridPlacement {
  /** The camera position the canvas is drawn for. */
  drawX: number;
  drawY: number;
  /** Screen pixels the canvas extends beyond the viewport to the right and below. */
  margin: number;
  offsetX: number;
  offsetY: number;
}

/** Device pixels a moving grid canvas may hold (32 MB of pixels). */
export const MOVING_GRID_MAX_PIXELS = 8 * 1024 * 1024;

export interface GridView {
  x: number;
  y: number;
  z: number;
  /** The kit's grid size. */
  size: number;
  viewport: { w: number; h: number };
  ratio: number;
  /** The zoom differs from the one of the grid's previous drawing. */
  zooming: boolean;
}

export function gridPlacement(
  { x, y, z, size, viewport, ratio, zooming }: GridView,
  steps: readonly GridStep[] = CANVAS_GRID_STEPS,
): GridPlacement {
  const coarsest = Math.max(...steps.map(({ step }) => step));
  const period = coarsest * size * z;
  const repeats = steps.every(({ step }) => coarsest % step === 0);
  const pixels = Math.round((viewport.w + period) * ratio) * Math.round((viewport.h + period) * ratio);
  if (zooming || !repeats || !(period > 0) || pixels > MOVING_GRID_MAX_PIXELS)
    return { drawX: x, drawY: y, margin: 0, offsetX: 0, offsetY: 0 };
  return {
    drawX: 0,
    drawY: 0,
    margin: period,
    offsetX: positiveRemainder(x * z, period) - period,
    offsetY: positiveRemainder(y * z, period) - period,
  };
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
