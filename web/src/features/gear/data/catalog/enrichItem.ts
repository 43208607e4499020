// Automatic matching of one gear item against the catalogue, written against the calls it needs
// so the rules can be followed without a backend. An item passes "matching" and always ends
// "matched", "needs_review" or "unresolved": any failure on the way ends it unresolved. A failed
// lookup is not remembered, so the next item of that name asks the backend again.
import { inGroups } from "../../model/catalog/batchMatch";
import type { CatalogMatchRow, VectorMatchRow } from "../../model/catalog/catalogMatch";
import {
  NO_MATCH,
  enrichmentOutcome,
  isWeakMatch,
  rememberedFromRow,
  rememberedFromVector,
  type RememberedMatch,
} from "../../model/catalog/enrichmentDecision";
import { normalizeGearName } from "../../model/catalog/normalizeGearName";

export interface EnrichmentResult {
  equipmentId: string;
  catalogItemId: string | null;
  matchType: string | null;
  similarity: number;
  autoLinked: boolean;
}

export interface EnrichmentFields {
  enrichment_status: "matching" | "matched" | "needs_review" | "unresolved";
  normalized_name: string;
  catalog_item_id?: string;
}

export interface EnrichmentDeps {
  match: (name: string, category: string | null) => Promise<CatalogMatchRow[]>;
  vectorMatch: (name: string, category: string | null) => Promise<VectorMatchRow[] | null>;
  vectorOn: () => boolean;
  update: (equipmentId: string, fields: EnrichmentFields) => Promise<void>;
  refreshList: () => void;
  scheduleSummaryRefresh: () => void;
  cache: Map<string, RememberedMatch>;
  inProgress: Set<string>;
}

export interface EnrichmentInput {
  id: string;
  name: string;
  category: string | null;
}

const emptyResult = (equipmentId: string): EnrichmentResult => ({
  equipmentId,
  catalogItemId: null,
  matchType: null,
  similarity: 0,
  autoLinked: false,
});

async function lookUp(deps: EnrichmentDeps, key: string, item: EnrichmentInput): Promise<RememberedMatch> {
  const remembered = deps.cache.get(key);
  if (remembered) return remembered;
  const rows = await deps.match(item.name, item.category).catch(() => null);
  const best = rows?.[0];
  if (deps.vectorOn() && isWeakMatch(best)) {
    const vector = await deps.vectorMatch(item.name, item.category);
    if (vector) {
      const candidate = rememberedFromVector(vector);
      deps.cache.set(key, candidate);
      return candidate;
    }
  }
  if (rows === null) return NO_MATCH;
  const match = rememberedFromRow(best);
  deps.cache.set(key, match);
  return match;
}

export async function enrichOne(deps: EnrichmentDeps, item: EnrichmentInput): Promise<EnrichmentResult> {
  if (deps.inProgress.has(item.id)) return emptyResult(item.id);
  deps.inProgress.add(item.id);
  const key = normalizeGearName(item.name);
  try {
    await deps.update(item.id, { enrichment_status: "matching", normalized_name: key });
    const match = await lookUp(deps, key, item);
    const outcome = enrichmentOutcome(match);
    if (outcome === "matched" && match.catalogId) {
      await deps.update(item.id, { enrichment_status: "matched", normalized_name: key, catalog_item_id: match.catalogId });
      deps.refreshList();
      deps.scheduleSummaryRefresh();
      return {
        equipmentId: item.id,
        catalogItemId: match.catalogId,
        matchType: match.matchType,
        similarity: match.similarity,
        autoLinked: true,
      };
    }
    await deps.update(item.id, { enrichment_status: outcome, normalized_name: key });
    deps.refreshList();
    if (outcome === "unresolved") return emptyResult(item.id);
    return {
      equipmentId: item.id,
      catalogItemId: match.catalogId,
      matchType: match.matchType,
      similarity: match.similarity,
      autoLinked: false,
    };
  } catch {
    await deps.update(item.id, { enrichment_status: "unresolved", normalized_name: key }).catch(() => undefined);
    deps.refreshList();
    return emptyResult(item.id);
  } finally {
    deps.inProgress.delete(item.id);
  }
}

/** Groups of five, each group in parallel; one list and summary refresh at the end. */
export async function enrichMany(deps: EnrichmentDeps, items: readonly EnrichmentInput[], groupSize: number): Promise<EnrichmentResult[]> {
  const results: EnrichmentResult[] = [];
  for (const group of inGroups(items, groupSize)) results.push(...(await Promise.all(group.map((item) => enrichOne(deps, item)))));
  deps.refreshList();
  deps.scheduleSummaryRefresh();
  return results;
}
