// Finding gels in the catalogue by words of their line, series, number or name.
import { GEL_CATALOGUE } from "../../data/gelCatalogue";
import type { GelRecord } from "./gelRecord";

export const GEL_FALLBACK_NOTE = "Uses a substitute sample where a reading is missing.";

/** Gels matching every word of the query, in catalogue order; an empty query matches all. */
export function searchGels(query: string, catalogue: readonly GelRecord[] = GEL_CATALOGUE): readonly GelRecord[] {
  const words = query.trim().toLowerCase().split(/\s+/).filter(Boolean);
  if (words.length === 0) return catalogue;
  return catalogue.filter((gel) => {
    const text = `${gel.brand} ${gel.series} ${gel.number} ${gel.name}`.toLowerCase();
    return words.every((word) => text.includes(word));
  });
}

export function gelFallbackNote(gel: GelRecord): string | undefined {
  return gel.fallback ? GEL_FALLBACK_NOTE : undefined;
}
