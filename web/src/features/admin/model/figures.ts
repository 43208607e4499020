// Number texts and ratios shared by the console's tiles and tables.

/** A count in the locale's grouping; missing counts read 0. */
export function formatCount(value: number | null | undefined): string {
  return (value ?? 0).toLocaleString();
}

/** part / whole, or null when the whole is 0 (no ratio to show). */
export function ratio(part: number | null | undefined, whole: number | null | undefined): number | null {
  if (!whole) return null;
  return (part ?? 0) / whole;
}

/** A ratio's bar length, clamped to 0..1; no ratio draws an empty bar. */
export function barFraction(value: number | null): number {
  if (value === null || !Number.isFinite(value)) return 0;
  return Math.min(1, Math.max(0, value));
}

/** "12.5%" from a ratio with one decimal, or "" without one. */
export function percentText(value: number | null): string {
  return value === null ? "" : `${(value * 100).toFixed(1)}%`;
}
