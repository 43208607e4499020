// What the set view and the live feed agree on: the names of a day's on-set progress (shot and
// block statuses, the upsert keys), how a day's blocks and scheduled shots are identified, the
// value a shot's own shot-list status takes when it is shot on set, and the wrap event's kind.

export type ShotExecutionStatus = "not_started" | "in_progress" | "completed" | "hold" | "skipped";
export type BlockStatus = "not_started" | "in_progress" | "completed";
/** How the set view treats a block: a meal, a move, or any other item of the day. */
export type OnSetBlockType = "lunch" | "company_move" | "custom";

/** Upsert targets: a shot's progress is kept per day, a block's per day and block. */
export const SHOT_EXECUTION_CONFLICT = "project_id,shoot_day_id,shot_id";
export const BLOCK_STATE_CONFLICT = "shoot_day_id,block_id";

/** A stored block status; anything unknown or missing has not started. */
export function blockStatusOf(value: unknown): BlockStatus {
  return value === "in_progress" || value === "completed" ? value : "not_started";
}

/**
 * The block id of an event of the day's timeline. It equals the timeline's entry key for the
 * event, and call sheets that follow the timeline give their schedule items the same id, so the
 * set view and a call sheet's schedule name one block alike.
 */
export function eventBlockId(eventId: string): string {
  return `event:${eventId}`;
}

/** The block id of a call-sheet schedule item: its own id as text, "" when it has none. */
export function scheduleItemBlockId(id: unknown): string {
  if (typeof id === "string") return id;
  if (typeof id === "number" && Number.isFinite(id)) return String(id);
  return "";
}

/** The name of the estimated-wrap event, as timelines and call sheets store it. */
export const WRAP_EVENT_KIND = "wrap";
const WRAP_ALIASES: ReadonlySet<string> = new Set(["est_wrap"]);

/** An event kind or schedule item type as stored; other spellings of the wrap read as the wrap. */
export function blockKindOf(kind: string | null | undefined): string {
  const text = (kind ?? "").trim();
  if (text === "") return "custom";
  return WRAP_ALIASES.has(text) ? WRAP_EVENT_KIND : text;
}

export function onSetBlockType(kind: string | null | undefined): OnSetBlockType {
  const stored = blockKindOf(kind);
  return stored === "lunch" || stored === "company_move" ? stored : "custom";
}

/** The day-shot id of a shot the timeline shows but the day has no row for. */
export function canonicalDayShotId(shotId: string): string {
  return `canonical-${shotId}`;
}

/** The day-shot id of a shot that only the day's call sheet schedules. */
export function callsheetDayShotId(dayId: string, shotId: string): string {
  return `callsheet-${dayId}-${shotId}`;
}

/**
 * What the shot's own status in the shot list becomes when it is started or completed on set:
 * the shot list's values, which its status indicator, cards and the overview's widgets all read.
 * Other on-set statuses (hold, skipped, a reset) leave the shot list alone.
 */
export function shotListStatusFor(status: ShotExecutionStatus): "in-progress" | "completed" | null {
  if (status === "in_progress") return "in-progress";
  if (status === "completed") return "completed";
  return null;
}
