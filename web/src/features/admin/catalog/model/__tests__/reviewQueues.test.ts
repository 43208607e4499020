import { describe, expect, it } from "vitest";

import {
  askedSinceReview,
  filterContributions,
  normalizeContribution,
  submissionCounts,
  type ContributionRow,
  type SubmissionRow,
} from "../reviewQueues";

const contribution = (id: string, variance: string | null) =>
  ({ id, catalog_item_id: "c1", consensus: [{ variance_note: variance }], catalog_item: [] }) as unknown as ContributionRow;

describe("contributions", () => {
  it("takes the first of embedded lists and splits the queue by conflicts", () => {
    const rows = [contribution("a", null), contribution("b", "range 1 to 9")].map(normalizeContribution);
    expect(rows[0]?.catalog_item).toBeNull();
    expect(filterContributions(rows, "uncontested").map((r) => r.id)).toEqual(["a"]);
    expect(filterContributions(rows, "conflicts").map((r) => r.id)).toEqual(["b"]);
    expect(filterContributions(rows, "all")).toHaveLength(2);
  });
});

describe("submissions", () => {
  it("counts the known statuses and flags a request after review", () => {
    expect(submissionCounts([{ status: "pending" }, { status: "pending" }, { status: "dismissed" }, { status: "odd" }])).toEqual({
      pending: 2,
      approved: 0,
      dismissed: 1,
    });
    const row = (reviewed_at: string | null, last_submitted_at: string) => ({ reviewed_at, last_submitted_at }) as SubmissionRow;
    expect(askedSinceReview(row("2026-01-01T00:00:00Z", "2026-02-01T00:00:00Z"))).toBe(true);
    expect(askedSinceReview(row("2026-03-01T00:00:00Z", "2026-02-01T00:00:00Z"))).toBe(false);
    expect(askedSinceReview(row(null, "2026-02-01T00:00:00Z"))).toBe(false);
  });
});
