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

/** The list after live changes in the order they came; null when one of them names no row. */
export function applyShotChanges(list: readonly Shot[], changes: readonly RowChange[], versionId: string | null): readonly Shot[] | null {
  let next = list;
  for (const change of changes) {
    const id = changedShotId(change);
    if (id === null) return null;
    next =
      change.eventType === "DELETE"
        ? withoutShots(next, new Set([id]))
        : withStoredShot(next, shotFromRecord(change.new as Record<string, unknown>), versionId);
  }
  return next;
}
