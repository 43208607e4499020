// The gel picker's list: matching gels under a heading for each brand and series they start, the
// highlight moving through them with wrap-around, and how a gel is named in the fitted stack.
import type { GelRecord } from "./gelRecord";

export type GelListRow =
  | { kind: "brand"; key: string; brand: string }
  | { kind: "series"; key: string; series: string }
  | { kind: "gel"; key: string; gel: GelRecord; index: number };

export function gelListRows(gels: readonly GelRecord[]): GelListRow[] {
  const rows: GelListRow[] = [];
  let brand: string | null = null;
  let series: string | null = null;
  gels.forEach((gel, index) => {
    if (gel.brand !== brand) {
      brand = gel.brand;
      series = null;
      rows.push({ kind: "brand", key: `brand:${gel.brand}`, brand: gel.brand });
    }
    if (gel.series !== series) {
      series = gel.series;
      rows.push({ kind: "series", key: `series:${gel.brand}:${gel.series}`, series: gel.series });
    }
    rows.push({ kind: "gel", key: gel.id, gel, index });
  });
  return rows;
}

/** The next highlighted option, wrapping round either end; -1 when there are none. */
export function moveHighlight(index: number, count: number, step: 1 | -1): number {
  if (count === 0) return -1;
  return (((index + step) % count) + count) % count;
}

const fallbackMark = (gel: GelRecord) => (gel.fallback ? " *" : "");

export const gelOptionText = (gel: GelRecord) => `${gel.number} ${gel.name}${fallbackMark(gel)}`;

export const gelStackText = (gel: GelRecord) => `${gel.brand} ${gel.number} ${gel.name}${fallbackMark(gel)}`;

/** The remove button's label; a gel the catalogue no longer holds is named by its id. */
export const removeGelLabel = (position: number, gel: GelRecord | undefined, id: string) =>
  `Remove gel ${position}: ${gel ? `${gel.brand} ${gel.number}` : id}`;
