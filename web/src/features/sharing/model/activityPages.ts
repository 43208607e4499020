// Paging through the activity log newest first. A page's cursor is its last row's own
// created_at text and id, handed back to the database as typed arguments, so no precision or
// character is lost between pages. Each read asks for one row more than a page: only when that
// row exists is there a next page, so a page never comes back empty.
import type { ActivityLogRow } from "./activity";

export const ACTIVITY_PAGE_SIZE = 50;

export interface ActivityCursor {
  createdAt: string;
  id: string;
}

export interface ActivityPage {
  rows: ActivityLogRow[];
  next: ActivityCursor | null;
}

/** A page from the rows of one read of ACTIVITY_PAGE_SIZE + 1 rows. */
export function activityPage(read: readonly ActivityLogRow[]): ActivityPage {
  const rows = read.slice(0, ACTIVITY_PAGE_SIZE);
  const last = rows.at(-1);
  return { rows, next: read.length > ACTIVITY_PAGE_SIZE && last ? { createdAt: last.created_at, id: last.id } : null };
}

/** The time of the oldest loaded row while older pages remain, else null. */
export function olderBound(rows: readonly ActivityLogRow[], hasNextPage: boolean): string | null {
  return hasNextPage ? (rows.at(-1)?.created_at ?? null) : null;
}
