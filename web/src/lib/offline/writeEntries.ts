// The records of the offline write queue and what replaying each one writes. Planning is pure: it
// turns an entry into one backend operation, which the replay then carries out.

export interface OfflineWriteEntry {
  id: string;
  type: string;
  payload: Record<string, unknown>;
  queuedAt: number;
  retryCount?: number;
  // Changes on every store of the entry; the replay's follow-up (removal, retry count, setting
  // aside) applies only while the stored entry still carries the revision the replay sent.
  revision: string;
  // Set just before a replay sends this revision and dropped when the backend turns it down. An
  // entry still carrying it was sent by a replay that never learned the outcome (its tab closed,
  // or the network lost the answer to a write that could apply twice).
  sentAt?: number;
}

export type SetAsideReason = "failed" | "conflict" | "unconfirmed";

export interface SetAsideWrite extends OfflineWriteEntry {
  deadLetteredAt: number;
  lastError: string;
  reason: SetAsideReason;
}

export type ReplayOp =
  | { kind: "insert"; table: string; row: Record<string, unknown> }
  // basedOn: the row's updated_at the change was made against; the update applies only to that row.
  | { kind: "update"; table: string; id: string; values: Record<string, unknown>; basedOn?: string }
  | { kind: "delete"; table: string; id: string }
  | { kind: "rpc"; fn: string; args: Record<string, unknown>; guard?: { table: string; id: string; basedOn: string } };

export interface ReplayContext {
  nowIso: string;
  userId: string;
}

type Planner = (payload: Record<string, unknown>, context: ReplayContext) => ReplayOp;

function text(payload: Record<string, unknown>, field: string): string {
  const value = payload[field];
  if (typeof value !== "string" || value === "") throw new Error(`Queued write has no ${field}`);
  return value;
}

function record(payload: Record<string, unknown>, field: string): Record<string, unknown> {
  const value = payload[field];
  if (typeof value !== "object" || value === null || Array.isArray(value)) {
    throw new Error(`Queued write has no ${field} object`);
  }
  return value as Record<string, unknown>;
}

function basedOn(payload: Record<string, unknown>): string | undefined {
  return typeof payload.basedOn === "string" ? payload.basedOn : undefined;
}

function without(values: Record<string, unknown>, fields: readonly string[]): Record<string, unknown> {
  return Object.fromEntries(Object.entries(values).filter(([key]) => !fields.includes(key)));
}

function orNull(value: unknown): unknown {
  return value === undefined || value === null || value === "" || value === 0 ? null : value;
}

function update(table: string, idField: string, protectedFields: readonly string[]): Planner {
  return (payload) => ({
    kind: "update",
    table,
    id: text(payload, idField),
    values: without(record(payload, "updates"), protectedFields),
    basedOn: basedOn(payload),
  });
}

function remove(table: string, idField: string): Planner {
  return (payload) => ({ kind: "delete", table, id: text(payload, idField) });
}

function insert(table: string): Planner {
  return (payload) => ({ kind: "insert", table, row: record(payload, "insertData") });
}

const planners = new Map<string, Planner>([
  [
    "addTake",
    (p) => ({
      kind: "rpc",
      fn: "insert_camera_report_take",
      args: {
        p_camera_report_shot_id: text(p, "reportShotId"),
        p_project_id: text(p, "projectId"),
        p_clip_number: orNull(p.clipNumber),
        p_is_good: p.isGood === true,
        p_is_preferred: p.isPreferred === true,
        p_notes: orNull(p.notes),
        p_issue_flags: Array.isArray(p.issueFlags) ? p.issueFlags : [],
        p_lens: orNull(p.lens),
        p_aperture: orNull(p.aperture),
        p_shutter_angle: orNull(p.shutterAngle),
        p_frame_rate: orNull(p.frameRate),
        p_iso: orNull(p.iso),
      },
    }),
  ],
  ["updateTake", update("camera_report_takes", "takeId", ["id", "camera_report_shot_id", "project_id", "created_at", "take_number"])],
  ["deleteTake", remove("camera_report_takes", "takeId")],
  ["addShot", insert("camera_report_shots")],
  ["updateShot", update("camera_report_shots", "shotEntryId", ["id", "camera_report_id", "project_id", "created_at", "takes"])],
  ["updateReport", update("camera_reports", "reportId", ["id", "project_id", "created_at", "created_by"])],
  ["deleteReport", remove("camera_reports", "reportId")],
  ["shotsInsert", insert("shots")],
  ["shotsUpdate", update("shots", "shotId", ["id", "project_id", "created_at"])],
  ["shotsDelete", remove("shots", "shotId")],
  [
    "updateDocumentContent",
    (p, context) => ({
      kind: "update",
      table: "documents",
      id: text(p, "documentId"),
      values: { content: p.content, updated_at: context.nowIso, updated_by: context.userId },
      basedOn: basedOn(p),
    }),
  ],
  [
    "updateScriptRawContent",
    (p, context) => {
      const scriptId = text(p, "scriptId");
      const rawContent = typeof p.rawContent === "string" ? p.rawContent : "";
      const base = basedOn(p);
      if (rawContent.trim() === "") {
        return {
          kind: "rpc",
          fn: "snapshot_and_clear_script",
          args: { p_script_id: scriptId },
          guard: base === undefined ? undefined : { table: "scripts", id: scriptId, basedOn: base },
        };
      }
      return {
        kind: "update",
        table: "scripts",
        id: scriptId,
        values: { raw_content: rawContent, updated_at: context.nowIso },
        basedOn: base,
      };
    },
  ],
]);

export type UpdateOp = Extract<ReplayOp, { kind: "update" }>;

// What to do with an operation that was sent but never confirmed. Inserts carry the row's id and
// deletes name one, so sending them again changes nothing; an update is checked against the row
// first; a database function cannot be asked whether it already ran, so it is not run again.
export function afterUnconfirmedSend(op: ReplayOp): "send again" | "check the row" | "keep aside" {
  switch (op.kind) {
    case "insert":
    case "delete":
      return "send again";
    case "update":
      return "check the row";
    case "rpc":
      return "keep aside";
  }
}

// Null for a type no planner knows: such an entry is set aside, never dropped.
export function planReplay(entry: OfflineWriteEntry, context: ReplayContext): ReplayOp | null {
  const planner = planners.get(entry.type);
  return planner === undefined ? null : planner(entry.payload, context);
}

// Lets a build for end-to-end tests replay into a table that no product writer queues for yet.
export function registerReplayType(type: string, planner: Planner): void {
  planners.set(type, planner);
}
