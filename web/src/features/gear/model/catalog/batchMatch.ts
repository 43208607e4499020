// The batch match dialog's state per item, kept for the page's life, and its figures.
import type { CatalogMatchRow } from "./catalogMatch";
import { BATCH_PRESELECT_THRESHOLD } from "./enrichmentDecision";

export type BatchItemStatus = "matched" | "pending" | "linked" | "skipped";

export interface BatchItemState {
  matches: CatalogMatchRow[];
  selectedId: string | null;
  status: BatchItemStatus;
}

/** What a scan gives one item: a preselected best row at or above 0.7, rows to choose from, or nothing. */
export function scannedState(rows: readonly CatalogMatchRow[] | null): BatchItemState {
  const best = rows?.[0];
  if (!rows || !best) return { matches: [], selectedId: null, status: "skipped" };
  if (best.similarity_score >= BATCH_PRESELECT_THRESHOLD) return { matches: [...rows], selectedId: best.catalog_id, status: "matched" };
  return { matches: [...rows], selectedId: null, status: "pending" };
}

const STATUS_ORDER: Record<BatchItemStatus, number> = { matched: 0, pending: 1, linked: 2, skipped: 3 };

export function byBatchStatus<T extends { status: BatchItemStatus }>(a: T, b: T): number {
  return STATUS_ORDER[a.status] - STATUS_ORDER[b.status];
}

export interface BatchSummary {
  selected: number;
  linked: number;
  skipped: number;
}

/** Selected counts every item with a selection, linked ones included. */
export function batchSummary(states: readonly BatchItemState[]): BatchSummary {
  return {
    selected: states.filter((state) => state.selectedId !== null).length,
    linked: states.filter((state) => state.status === "linked").length,
    skipped: states.filter((state) => state.status === "skipped").length,
  };
}

/** Groups of at most `size`, in order. */
export function inGroups<T>(items: readonly T[], size: number): T[][] {
  const groups: T[][] = [];
  for (let start = 0; start < items.length; start += size) groups.push(items.slice(start, start + size));
  return groups;
}
