// Number handling shared by the steppers: clamping, stepping and reading typed text.

export function clampValue(value: number, min: number, max: number): number {
  if (max < min) return min;
  return Math.min(max, Math.max(min, value));
}

/** Decimal places of a number as written ("0.25" has 2); used to keep steps free of float noise. */
export function decimalsOf(value: number): number {
  if (!Number.isFinite(value)) return 0;
  const text = String(value);
  const exponent = /e-(\d+)$/.exec(text);
  if (exponent) return Number(exponent[1]);
  const dot = text.indexOf(".");
  return dot === -1 ? 0 : text.length - dot - 1;
}

/** value + delta × step, clamped; 0.1 + 0.2 gives 0.3, not 0.30000000000000004. */
export function stepValue(value: number, direction: 1 | -1, step: number, min: number, max: number): number {
  const base = Number.isFinite(value) ? value : clampValue(0, min, max);
  const places = Math.max(decimalsOf(base), decimalsOf(step));
  const next = Number((base + direction * step).toFixed(places));
  return clampValue(next, min, max);
}

/** The number typed into a field, or null when the text is not a number. */
export function parseTypedNumber(text: string): number | null {
  const trimmed = text.trim();
  if (trimmed === "") return null;
  const parsed = Number(trimmed);
  return Number.isFinite(parsed) ? parsed : null;
}

export const displayValue = (value: number) => (Number.isFinite(value) ? String(value) : "");
