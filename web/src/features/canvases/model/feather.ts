// Feathering of freehand strokes: a blur radius in pixels kept in the shape's meta.

/** The stroke's blur radius; anything but a finite positive number is a sharp stroke. */
export function featherOf(meta: Readonly<Record<string, unknown>>): number {
  const value = meta.feather;
  return typeof value === "number" && Number.isFinite(value) && value > 0 ? value : 0;
}

export const featherFilterId = (feather: number) => `rk-feather-blur-${feather}`;
