import { describe, expect, it } from "vitest";

import type { CatalogMatchRow } from "../catalogMatch";
import { enrichmentOutcome, isWeakMatch, rememberedFromVector, type RememberedMatch } from "../enrichmentDecision";

const remembered = (matchType: string | null, similarity: number, catalogId: string | null = "c1"): RememberedMatch => ({
  catalogId,
  matchType,
  similarity,
});

describe("enrichmentOutcome", () => {
  it.each([
    ["exact", 1, "matched"],
    ["alias", 0.8, "matched"],
    ["token", 0.8, "matched"],
    ["token", 0.79, "needs_review"],
    // fuzzy kinds never link on their own, however high they score, fresh or remembered
    ["fuzzy", 0.92, "needs_review"],
    ["fuzzy_alias", 0.99, "needs_review"],
    ["vector", 1, "needs_review"],
    ["fuzzy", 0.3, "needs_review"],
  ] as const)("%s at %d gives %s", (type, score, outcome) => {
    expect(enrichmentOutcome(remembered(type, score))).toBe(outcome);
  });

  it("a remembered no-match is unresolved", () => {
    expect(enrichmentOutcome(remembered(null, 0, null))).toBe("unresolved");
  });
});

describe("weak matches and vector candidates", () => {
  const row = (similarity_score: number): CatalogMatchRow => ({
    catalog_id: "c1",
    canonical_name: "X",
    category: "camera",
    match_type: "fuzzy",
    similarity_score,
  });

  it.each([
    [undefined, true],
    [row(0.49), true],
    [row(0.5), false],
  ])("best %j is weak: %s", (best, weak) => {
    expect(isWeakMatch(best)).toBe(weak);
  });

  it.each([
    [[], null],
    [[{ catalog_id: "v1", similarity_score: 0.59 }], null],
    [[{ catalog_id: "v1", similarity_score: 0.6 }], "v1"],
    [
      [
        { catalog_id: "v2", similarity_score: 0.55 },
        { catalog_id: "v3", similarity_score: 0.9 },
      ],
      null,
    ],
  ])("vector rows %j give the candidate %s", (rows, id) => {
    const match = rememberedFromVector(rows);
    expect(match.catalogId).toBe(id);
    if (id) expect(match.matchType).toBe("vector");
  });
});
