// How a catalogue match becomes an item's enrichment: one rule for a fresh match and for one
// remembered from earlier on the page, so a remembered fuzzy match never links where a fresh one
// would only ask for review.
import type { CatalogMatchRow, VectorMatchRow } from "./catalogMatch";

export const AUTO_LINK_THRESHOLD = 0.8;
export const WEAK_MATCH_THRESHOLD = 0.5;
export const VECTOR_CANDIDATE_THRESHOLD = 0.6;
export const VECTOR_TIMEOUT_MS = 10_000;
export const BATCH_GROUP_SIZE = 5;
export const BATCH_PRESELECT_THRESHOLD = 0.7;
export const SUMMARY_REFRESH_DELAY_MS = 2_000;

/** Name-match types trustworthy enough to link without a review. */
const AUTO_LINK_TYPES: ReadonlySet<string> = new Set(["exact", "alias", "token"]);
export const VECTOR_MATCH_TYPE = "vector";

/** What the page remembers of a name's match: a candidate, or none (catalogId null). */
export interface RememberedMatch {
  catalogId: string | null;
  matchType: string | null;
  similarity: number;
}

export const NO_MATCH: RememberedMatch = { catalogId: null, matchType: null, similarity: 0 };

export type EnrichmentOutcome = "matched" | "needs_review" | "unresolved";

export function enrichmentOutcome(match: RememberedMatch): EnrichmentOutcome {
  if (match.catalogId === null) return "unresolved";
  if (match.similarity >= AUTO_LINK_THRESHOLD && match.matchType !== null && AUTO_LINK_TYPES.has(match.matchType)) return "matched";
  return "needs_review";
}

/** No best row, or one scoring below the weak threshold. */
export function isWeakMatch(best: CatalogMatchRow | undefined): boolean {
  return best === undefined || best.similarity_score < WEAK_MATCH_THRESHOLD;
}

export function rememberedFromRow(best: CatalogMatchRow | undefined): RememberedMatch {
  return best ? { catalogId: best.catalog_id, matchType: best.match_type, similarity: best.similarity_score } : NO_MATCH;
}

/** A vector answer's first row becomes a review candidate when it scores high enough. */
export function rememberedFromVector(matches: readonly VectorMatchRow[]): RememberedMatch {
  const first = matches[0];
  if (!first || first.similarity_score < VECTOR_CANDIDATE_THRESHOLD) return NO_MATCH;
  return { catalogId: first.catalog_id, matchType: VECTOR_MATCH_TYPE, similarity: first.similarity_score };
}
