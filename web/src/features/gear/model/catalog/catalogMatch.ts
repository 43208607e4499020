// What the catalogue's name match answers, and how a match type is shown.
import type { Tone } from "@/components/primitives/tonePalette";

export interface CatalogMatchRow {
  catalog_id: string;
  canonical_name: string;
  category: string;
  brand?: string | null;
  match_type: string;
  similarity_score: number;
}

export interface VectorMatchRow {
  catalog_id: string;
  similarity_score: number;
}

export interface MatchTypeBadgeLook {
  label: string;
  tone: Tone;
}

const MATCH_TYPE_LOOKS: Record<string, MatchTypeBadgeLook> = {
  exact: { label: "Exact", tone: "success" },
  alias: { label: "Alias", tone: "accent" },
  fuzzy: { label: "Fuzzy", tone: "warning" },
  fuzzy_alias: { label: "Fuzzy alias", tone: "warning" },
};

/** Known types get their label and tone; any other type is shown as its own text, muted. */
export function matchTypeLook(matchType: string): MatchTypeBadgeLook {
  return MATCH_TYPE_LOOKS[matchType] ?? { label: matchType, tone: "neutral" };
}

export function scorePercent(score: number): number {
  return Math.round(score * 100);
}

/**
 * Whether a hand-made link teaches the catalogue the item's name: only when the name differs
 * from the entry's and the entry was not already found by its own name or an alias.
 */
export function shouldStoreAlias(itemName: string, row: Pick<CatalogMatchRow, "canonical_name" | "match_type">): boolean {
  if (row.match_type === "exact" || row.match_type === "alias") return false;
  return itemName.trim().toLowerCase() !== row.canonical_name.toLowerCase();
}
