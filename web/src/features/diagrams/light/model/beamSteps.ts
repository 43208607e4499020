// The grid a beam slider snaps to: a coarse step, or a fine one while Shift is held.

export interface SliderScale {
  min: number;
  max: number;
  coarseStep: number;
  fineStep: number;
}

// Twelve significant digits hide the float residue of min + n × step (0.1 × 3 and the like).
const tidy = (value: number): number => Number(value.toPrecision(12));

const clamp = (value: number, { min, max }: SliderScale): number => Math.min(max, Math.max(min, value));

export const sliderStep = (scale: SliderScale, fine: boolean): number => (fine ? scale.fineStep : scale.coarseStep);

// A dragged value, put on the nearest grid point.
export function snapToStep(value: number, scale: SliderScale, step: number): number {
  return tidy(clamp(scale.min + Math.round((value - scale.min) / step) * step, scale));
}

// One key press: from a grid point a whole step, from between two points to the next one that way.
export function stepBy(value: number, scale: SliderScale, step: number, direction: 1 | -1): number {
  const units = tidy((value - scale.min) / step);
  const onGrid = Number.isInteger(units);
  const next = onGrid ? units + direction : direction > 0 ? Math.ceil(units) : Math.floor(units);
  return tidy(clamp(scale.min + next * step, scale));
}

// Where the value tip's centre sits along the track: with the thumb, but kept off the ends.
export function tipCentre(value: number, scale: SliderScale): string {
  const f = scale.max === scale.min ? 0 : (value - scale.min) / (scale.max - scale.min);
  return `clamp(24px, calc(${f * 100}% + ${(0.5 - f) * 12}px), calc(100% - 24px))`;
}
