import { describe, expect, it, vi } from "vitest";

import type { CatalogMatchRow } from "../../../model/catalog/catalogMatch";
import type { RememberedMatch } from "../../../model/catalog/enrichmentDecision";
import { enrichMany, enrichOne, type EnrichmentDeps } from "../enrichItem";

const row = (match_type: string, similarity_score: number, catalog_id = "cat-1"): CatalogMatchRow => ({
  catalog_id,
  canonical_name: "ARRI Alexa Mini LF",
  category: "camera",
  match_type,
  similarity_score,
});

function fakeDeps(overrides: Partial<EnrichmentDeps> = {}, failUpdateOn?: string) {
  const updates: [string, Record<string, unknown>][] = [];
  const deps: EnrichmentDeps = {
    match: vi.fn(async () => [row("exact", 1)]),
    vectorMatch: vi.fn(async () => null),
    vectorOn: () => false,
    update: vi.fn(async (id, fields) => {
      updates.push([id, fields]);
      if (fields.enrichment_status === failUpdateOn) throw new Error("refused");
    }),
    refreshList: vi.fn(),
    scheduleSummaryRefresh: vi.fn(),
    cache: new Map<string, RememberedMatch>(),
    inProgress: new Set<string>(),
    ...overrides,
  };
  const lastStatus = (id: string) => updates.filter(([rowId]) => rowId === id).at(-1)?.[1].enrichment_status;
  return { deps, updates, lastStatus };
}

describe("enrichOne", () => {
  it.each([
    [[row("exact", 1)], "matched", true],
    [[row("token", 0.8)], "matched", true],
    [[row("fuzzy", 0.92)], "needs_review", false],
    [[row("alias", 0.79)], "needs_review", false],
    [[row("fuzzy", 0.3)], "needs_review", false],
    [[], "unresolved", false],
  ])("a name match of %j ends %s", async (rows, status, autoLinked) => {
    const { deps, lastStatus, updates } = fakeDeps({ match: async () => rows });
    const result = await enrichOne(deps, { id: "e1", name: "ARRI Alexa-Mini/LF", category: "camera" });
    expect(lastStatus("e1")).toBe(status);
    expect(result.autoLinked).toBe(autoLinked);
    expect(updates[0]).toEqual(["e1", { enrichment_status: "matching", normalized_name: "arri alexa mini lf" }]);
    if (autoLinked) expect(updates.at(-1)?.[1].catalog_item_id).toBe("cat-1");
  });

  it("a remembered fuzzy match at 0.92 asks for review again instead of linking", async () => {
    const match = vi.fn(async () => [row("fuzzy", 0.92)]);
    const { deps, lastStatus } = fakeDeps({ match });
    await enrichOne(deps, { id: "e1", name: "Alexa Mini LF", category: null });
    const second = await enrichOne(deps, { id: "e2", name: "alexa-mini lf", category: null });
    expect(match).toHaveBeenCalledTimes(1);
    expect(lastStatus("e2")).toBe("needs_review");
    expect(second).toMatchObject({ catalogItemId: "cat-1", autoLinked: false });
  });

  it.each([
    ["the name match fails", { match: () => Promise.reject(new Error("offline")) }, undefined],
    ["writing the link fails", {}, "matched"],
    ["marking it as matching fails", {}, "matching"],
  ])("ends unresolved when %s", async (_, overrides: Partial<EnrichmentDeps>, failUpdateOn) => {
    const { deps, lastStatus } = fakeDeps(overrides, failUpdateOn);
    const result = await enrichOne(deps, { id: "e1", name: "Alexa Mini LF", category: null });
    expect(lastStatus("e1")).toBe("unresolved");
    expect(result).toEqual({ equipmentId: "e1", catalogItemId: null, matchType: null, similarity: 0, autoLinked: false });
    expect(deps.inProgress.size).toBe(0);
  });

  it("does not remember a failed lookup", async () => {
    const match = vi
      .fn()
      .mockRejectedValueOnce(new Error("offline"))
      .mockResolvedValueOnce([row("exact", 1)]);
    const { deps, lastStatus } = fakeDeps({ match });
    await enrichOne(deps, { id: "e1", name: "Alexa Mini LF", category: null });
    await enrichOne(deps, { id: "e2", name: "Alexa Mini LF", category: null });
    expect(lastStatus("e2")).toBe("matched");
  });

  it.each([
    ["a vector best of 0.55 leaves it unresolved", [{ catalog_id: "v1", similarity_score: 0.55 }], "unresolved"],
    ["a vector candidate is never linked, even at 1", [{ catalog_id: "v1", similarity_score: 1 }], "needs_review"],
    ["a failed vector match falls back to the name match", null, "needs_review"],
  ])("with the vector flag on, %s", async (_, vector, status) => {
    const { deps, lastStatus } = fakeDeps({
      match: async () => [row("fuzzy", 0.3)],
      vectorOn: () => true,
      vectorMatch: async () => vector,
    });
    await enrichOne(deps, { id: "e1", name: "Mini thing", category: null });
    expect(lastStatus("e1")).toBe(status);
  });

  it("a second request for an item being matched returns at once with nothing", async () => {
    let release = () => {};
    const match = vi.fn(() => new Promise<CatalogMatchRow[]>((resolve) => (release = () => resolve([row("exact", 1)]))));
    const { deps } = fakeDeps({ match });
    const first = enrichOne(deps, { id: "e1", name: "Alexa", category: null });
    expect(await enrichOne(deps, { id: "e1", name: "Alexa", category: null })).toMatchObject({ autoLinked: false, catalogItemId: null });
    await vi.waitFor(() => expect(match).toHaveBeenCalled());
    release();
    expect((await first).autoLinked).toBe(true);
  });
});

it("enrichMany matches in groups and refreshes once at the end", async () => {
  let running = 0;
  let most = 0;
  const match = vi.fn(async () => {
    most = Math.max(most, ++running);
    await Promise.resolve();
    running -= 1;
    return [row("exact", 1)];
  });
  const { deps } = fakeDeps({ match });
  const items = Array.from({ length: 7 }, (_, i) => ({ id: `e${i}`, name: `Item ${i}`, category: null }));
  const results = await enrichMany(deps, items, 5);
  expect(results.map((r) => r.equipmentId)).toEqual(items.map((i) => i.id));
  expect(most).toBeLessThanOrEqual(5);
  expect(deps.scheduleSummaryRefresh).toHaveBeenCalledTimes(8);
});
