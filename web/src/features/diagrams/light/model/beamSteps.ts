// The grid a beam slider snaps to: a coarse step, or a fine one while Shift is held.

export interface SliderSpec {
  min: number;
  max: number;
  coarseStep: number;
  fineStep: number;
}

// Twelve significant digits hide the float residue of min + n × step (0.1 × 3 and the like).
const tidy = (value: number): number => Number(value.toPrecision(12));

const clamp = (value: number, { min, max }: SliderSpec): number => Math.min(max, Math.max(min, value));

export const sliderStep = (spec: SliderSpec, fine: boolean): number => (fine ? spec.fineStep : spec.coarseStep);

// A dragged value, put on the nearest grid point.
export function snapToStep(value: number, spec: SliderSpec, step: number): number {
  return tidy(clamp(spec.min + Math.round((value - spec.min) / step) * step, spec));
}

// One key press: from a grid point a whole step, from between two points to the next one that way.
export function stepBy(value: number, spec: SliderSpec, step: number, direction: 1 | -1): number {
  const units = tidy((value - spec.min) / step);
  const onGrid = Number.isInteger(units);
  const next = onGrid ? units + direction : direction > 0 ? Math.ceil(units) : Math.floor(units);
  return tidy(clamp(spec.min + next * step, spec));
}

// Where the value tip's centre sits along the track: with the thumb, but kept off the ends.
export function tipCentre(value: number, spec: SliderSpec): string {
  const f = spec.max === spec.min ? 0 : (value - spec.min) / (spec.max - spec.min);
  return `clamp(24px, calc(${f * 100}% + ${(0.5 - f) * 12}px), calc(100% - 24px))`;
}
