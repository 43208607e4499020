// The enrichment statuses of a gear item and how their chip reads.

export type EnrichmentStatus = "matching" | "matched" | "needs_review" | "enriched" | "unresolved";

export interface EnrichmentChipLook {
  status: EnrichmentStatus;
  icon: string;
  label: string;
  tooltip: string;
  spinning?: boolean;
}

const ENRICHED: EnrichmentChipLook = {
  status: "enriched",
  icon: "sparkles",
  label: "Enriched",
  tooltip: "Linked and enriched with catalog specs",
};

const UNRESOLVED: EnrichmentChipLook = {
  status: "unresolved",
  icon: "circle-help",
  label: "No match found",
  tooltip: "No catalog match found. You can link manually",
};

const LOOKS: Partial<Record<string, EnrichmentChipLook>> = {
  matching: {
    status: "matching",
    icon: "loader-circle",
    label: "Matching…",
    tooltip: "Searching the gear catalog for a match…",
    spinning: true,
  },
  matched: { status: "matched", icon: "circle-check", label: "Auto-matched", tooltip: "Automatically linked to a catalog item" },
  needs_review: {
    status: "needs_review",
    icon: "triangle-alert",
    label: "Review match",
    tooltip: "A potential catalog match was found but needs your confirmation",
  },
  enriched: ENRICHED,
  unresolved: UNRESOLVED,
};

/** Null reads as "unresolved"; an unknown status shows its own text with the enriched tooltip. */
export function enrichmentChipLook(status: string | null | undefined): EnrichmentChipLook {
  if (status === null || status === undefined || status === "") return UNRESOLVED;
  return LOOKS[status] ?? { ...ENRICHED, label: status };
}
