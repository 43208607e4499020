import { describe, expect, it } from "vitest";

import { batchSummary, byBatchStatus, inGroups, scannedState, type BatchItemState } from "../batchMatch";

const row = (catalog_id: string, similarity_score: number) => ({
  catalog_id,
  canonical_name: catalog_id,
  category: "camera",
  match_type: "fuzzy",
  similarity_score,
});

describe("batch match", () => {
  it.each([
    [null, "skipped", null],
    [[], "skipped", null],
    [[row("a", 0.69)], "pending", null],
    [[row("a", 0.7), row("b", 0.6)], "matched", "a"],
  ])("scanned rows %j give %s", (rows, status, selectedId) => {
    expect(scannedState(rows)).toMatchObject({ status, selectedId });
  });

  it("sorts matched, pending, linked, skipped and counts selections with links", () => {
    const states: BatchItemState[] = [
      { status: "skipped", selectedId: null, matches: [] },
      { status: "linked", selectedId: "x", matches: [] },
      { status: "pending", selectedId: null, matches: [] },
      { status: "matched", selectedId: "y", matches: [] },
    ];
    expect([...states].sort(byBatchStatus).map((s) => s.status)).toEqual(["matched", "pending", "linked", "skipped"]);
    expect(batchSummary(states)).toEqual({ selected: 2, linked: 1, skipped: 1 });
    expect(inGroups([1, 2, 3, 4, 5, 6, 7], 5)).toEqual([
      [1, 2, 3, 4, 5],
      [6, 7],
    ]);
  });
});
