// The two review queues of the catalogue: contributed technical values and missing-gear submissions.

export interface ContributionRow {
  id: string;
  catalog_item_id: string;
  field_name: string;
  value_numeric: number | null;
  value_text: string | null;
  created_at: string;
  catalog_item: { canonical_name: string; confidence: number | null; manually_verified: boolean } | null;
  consensus: {
    canonical_value_numeric: number | null;
    canonical_value_text: string | null;
    contribution_count: number;
    confidence: number;
    variance_note: string | null;
  } | null;
}

export type ContributionFilter = "uncontested" | "conflicts" | "all";

/** An embedded row that arrives as a list stands for its first element. */
export const firstOf = <T>(value: T | T[] | null | undefined): T | null => (Array.isArray(value) ? (value[0] ?? null) : (value ?? null));

export function normalizeContribution(row: ContributionRow): ContributionRow {
  return { ...row, catalog_item: firstOf(row.catalog_item), consensus: firstOf(row.consensus) };
}

export const isConflict = (row: ContributionRow) => Boolean(row.consensus?.variance_note);

export function filterContributions(rows: readonly ContributionRow[], filter: ContributionFilter): ContributionRow[] {
  if (filter === "all") return [...rows];
  return rows.filter((row) => isConflict(row) === (filter === "conflicts"));
}

export const fieldLabel = (field: string) => field.replace(/_/g, " ");
export const itemLabel = (row: ContributionRow) => row.catalog_item?.canonical_name ?? row.catalog_item_id.slice(0, 8);

export const confidenceTone = (confidence: number) => (confidence >= 80 ? "success" : confidence >= 50 ? "info" : "warning");

export type SubmissionStatus = "pending" | "approved" | "dismissed";

export interface SubmissionRow {
  id: string;
  canonical_name: string;
  brand: string | null;
  category: string;
  status: SubmissionStatus;
  submitter_count: number;
  first_submitted_at: string;
  last_submitted_at: string;
  reviewed_at: string | null;
  review_note: string | null;
  requests: { id: string; user_id: string; raw_name: string; note: string | null; created_at: string }[];
}

export function submissionCounts(statuses: readonly { status: string }[]): Record<SubmissionStatus, number> {
  const counts = { pending: 0, approved: 0, dismissed: 0 };
  for (const { status } of statuses) if (status in counts) counts[status as SubmissionStatus] += 1;
  return counts;
}

/** Asked for again after it was reviewed. */
export const askedSinceReview = (row: SubmissionRow) =>
  row.reviewed_at !== null && Date.parse(row.last_submitted_at) > Date.parse(row.reviewed_at);
