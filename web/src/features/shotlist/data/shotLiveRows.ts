// The cached shots after a stored row comes in, from a write's answer or from the project's live
// room, so one changed shot never reads every shot of the list again. A row equal to the cached
// one keeps the cached object, and a list nothing changed keeps the list, so nothing is drawn.
import type { RowChange } from "@/lib/realtime/types";
import { byPosition, SHOT_COLUMNS, type Shot } from "./shotlistRows";

const SHOT_FIELDS = SHOT_COLUMNS.split(", ") as (keyof Shot)[];

/** A stored row with the columns the list reads, and nothing else. */
export function shotFromRecord(record: Record<string, unknown>): Shot {
  return Object.fromEntries(SHOT_FIELDS.map((field) => [field, record[field] ?? null])) as unknown as Shot;
}

const sameShot = (a: Shot, b: Shot) => SHOT_FIELDS.every((field) => a[field] === b[field]);

/** The list with one stored row in its place; a row of another version leaves the list. */
export function withStoredShot(list: readonly Shot[], row: Shot, versionId: string | null): readonly Shot[] {
  const index = list.findIndex((shot) => shot.id === row.id);
  const cached = index === -1 ? undefined : list[index];
  if (row.version_id !== versionId) return cached ? list.filter((shot) => shot.id !== row.id) : list;
  if (cached && sameShot(cached, row)) return list;
  if (!cached) return byPosition([...list, row]);
  const next = list.map((shot, at) => (at === index ? row : shot));
  return cached.position === row.position ? next : byPosition(next);
}

/** The list without the given shots. */
export function withoutShots(list: readonly Shot[], ids: ReadonlySet<string>): readonly Shot[] {
  return list.some((shot) => ids.has(shot.id)) ? list.filter((shot) => !ids.has(shot.id)) : list;
}

/** The id a live change is about, if it names one. */
export function changedShotId(change: RowChange): string | null {
  const id = (change.eventType === "DELETE" ? change.old : change.new).id;
  return typeof id === "string" ? id : null;
}

const NONE_ANSWERED: ReadonlyMap<string, string> = new Map();

// Both times are the server's, so the page's own clock plays no part.
const olderThan = (row: Shot, storedAt: string | undefined) => storedAt !== undefined && Date.parse(row.updated_at) < Date.parse(storedAt);

/**
 * The list after live changes in the order they came; null when one of them names no row.
 * answered: the stored time of each shot row this page's own writes were answered with. The echo
 * of an earlier write can come after the answer to a later one, and must not draw the older row
 * back over it.
 */
export function applyShotChanges(
  list: readonly Shot[],
  changes: readonly RowChange[],
  versionId: string | null,
  answered: ReadonlyMap<string, string> = NONE_ANSWERED,
): readonly Shot[] | null {
  let next = list;
  for (const change of changes) {
    const id = changedShotId(change);
    if (id === null) return null;
    if (change.eventType === "DELETE") {
      next = withoutShots(next, new Set([id]));
      continue;
    }
    const row = shotFromRecord(change.new as Record<string, unknown>);
    if (!olderThan(row, answered.get(id))) next = withStoredShot(next, row, versionId);
  }
  return next;
}
