// The answers of the erasure actions and the sentences the dialog and the two cards make of them.

export interface RowCounts {
  totals?: { all?: number };
  fk_backed?: Record<string, number>;
  unconstrained?: Record<string, { rows?: number }>;
}

export interface StoredFile {
  bucket_id: string;
  object_name: string;
  reason?: string;
}

export interface StorageRemoval {
  planned?: { to_remove?: number; objects?: number };
  retained?: StoredFile[];
  executed?: boolean;
  removed?: number;
}

export type OutsideStatus = "pending" | "verified_gone" | "accepted_pending" | "failed" | "not_present";

export interface OutsidePreview {
  description?: string;
  error?: string;
  present?: boolean;
}

export interface OutsideOutcome {
  status?: OutsideStatus | string;
  still_present?: boolean;
  api_message?: string;
}

export interface ErasurePreview {
  email?: string | null;
  rows_before?: RowCounts;
  collateral?: {
    owned_workspaces?: number;
    projects_destroyed?: number;
    other_members_displaced?: number;
    documents_by_others_destroyed?: number;
  };
  storage_removal?: StorageRemoval;
  external_erasure?: { posthog?: OutsidePreview; resend?: OutsidePreview };
}

export interface ErasureOutcome {
  email?: string | null;
  erasure_complete?: boolean;
  rows_before?: RowCounts;
  rows_after?: RowCounts;
  workspaces_deleted?: number;
  storage_removal?: StorageRemoval;
  external_erasure?: {
    posthog?: OutsideOutcome;
    resend?: OutsideOutcome;
    executed?: boolean;
    settled?: boolean;
    obligation_open?: boolean;
    message?: string;
  };
}

export interface ErasureObligation {
  user_id: string;
  email: string | null;
  posthog_status: OutsideStatus;
  resend_status: OutsideStatus;
  attempts: number;
}

export interface OrphanScan {
  orphans?: number;
  planned?: { to_remove?: number; bytes_to_remove?: number; retained?: number; bytes_retained?: number };
  remove_by_bucket?: Record<string, string[]>;
  retained?: StoredFile[];
}

export interface OrphanSweep {
  removed?: number;
  verified?: boolean;
  survivors?: StoredFile[];
  retained?: StoredFile[];
}

export const OUTSIDE_SYSTEMS = [
  { key: "posthog", name: "PostHog" },
  { key: "resend", name: "Resend" },
] as const;

/** "1 file" / "2 files": the count with the singular or plural noun. */
export const counted = (n: number, one: string, many: string) => `${n.toLocaleString()} ${n === 1 ? one : many}`;

/** The typed address matches when it equals the account's, ignoring case and blanks around it. */
export function addressMatches(typed: string, address: string | null | undefined): boolean {
  const wanted = (address ?? "").trim().toLowerCase();
  return wanted !== "" && typed.trim().toLowerCase() === wanted;
}

/** One line per table that references the account, largest count first, without "public.". */
export function tableCounts(rows: RowCounts | undefined): { table: string; rows: number }[] {
  const lines = [
    ...Object.entries(rows?.fk_backed ?? {}).map(([table, n]) => ({ table, rows: n })),
    ...Object.entries(rows?.unconstrained ?? {}).map(([table, entry]) => ({ table, rows: entry.rows ?? 0 })),
  ];
  return lines.map((line) => ({ ...line, table: line.table.replace(/^public\./, "") })).sort((a, b) => b.rows - a.rows);
}

/** A kept file as the dialog and the cards list it: bucket, slash, name and the reason in brackets. */
export const keptFileText = (file: StoredFile) => `${file.bucket_id}/${file.object_name} (${file.reason ?? ""})`;

const fileList = (files: readonly StoredFile[]) => files.map(keptFileText).join("; ");

export function previewSummary(preview: ErasurePreview): string {
  const n = preview.rows_before?.totals?.all ?? 0;
  const tables = tableCounts(preview.rows_before).length;
  const w = preview.collateral?.owned_workspaces ?? 0;
  const p = preview.collateral?.projects_destroyed ?? 0;
  return `This permanently removes ${counted(n, "row", "rows")} across ${counted(tables, "table", "tables")}, including ${counted(w, "workspace", "workspaces")} and ${counted(p, "project", "projects")}. It cannot be undone.`;
}

export function displacedLine(preview: ErasurePreview): string | null {
  const m = preview.collateral?.other_members_displaced ?? 0;
  if (m <= 0) return null;
  const d = preview.collateral?.documents_by_others_destroyed ?? 0;
  return `${counted(m, "other member", "other members")} will lose access, and ${counted(d, "document", "documents")} created by other people will be destroyed with the workspaces this account owns.`;
}

export function storagePlanLines(storage: StorageRemoval | undefined): string[] {
  if (!storage) return [];
  const lines: string[] = [];
  const toRemove = storage.planned?.to_remove ?? 0;
  const retained = storage.retained ?? [];
  if (toRemove > 0)
    lines.push(`${counted(toRemove, "uploaded file", "uploaded files")} will be removed from storage first, before any row is dropped.`);
  if (retained.length > 0) {
    lines.push(
      `${counted(retained.length, "uploaded file", "uploaded files")} will be KEPT because something that survives this deletion still uses ${retained.length === 1 ? "it" : "them"}: ${fileList(retained)}.`,
    );
  }
  if ((storage.planned?.objects ?? 0) === 0) lines.push("This account has no uploaded files.");
  return lines;
}

export function outsidePreviewLine(name: string, preview: OutsidePreview | undefined): string | null {
  if (preview?.error) {
    return `${name} could not be checked, so it is not known what it holds: ${preview.error} The deletion can still go ahead, and whatever is left will be recorded as an outstanding obligation.`;
  }
  return preview?.description ?? null;
}

export const POSTHOG_ASYNC_NOTE =
  "PostHog deletes a person asynchronously, so the summary will report what a read-back actually found rather than what its API answered.";

export function doneTitle(outcome: ErasureOutcome): string {
  if (!outcome.erasure_complete) return "Deleted, with rows left";
  return outcome.external_erasure?.settled === false ? "Deleted, with an obligation outstanding" : "Account erased";
}

export function removedLine(outcome: ErasureOutcome): string {
  const n = outcome.rows_before?.totals?.all ?? 0;
  const t = Object.keys(outcome.rows_before?.fk_backed ?? {}).length + Object.keys(outcome.rows_before?.unconstrained ?? {}).length;
  const w = outcome.workspaces_deleted ?? 0;
  return `Removed ${counted(n, "row", "rows")} across ${counted(t, "table", "tables")}, ${counted(w, "workspace", "workspaces")}, and the auth record.`;
}

export function storageOutcomeLine(storage: StorageRemoval | undefined): string | null {
  if (!storage?.executed) return null;
  const removed = storage.removed ?? 0;
  const kept = storage.retained?.length ?? 0;
  const keptText =
    kept > 0
      ? ` ${kept === 1 ? "1 file was" : `${kept.toLocaleString()} files were`} kept because something that survived this deletion still uses ${kept === 1 ? "it" : "them"}.`
      : "";
  return `${counted(removed, "uploaded file", "uploaded files")} removed from storage before the rows were dropped, each one confirmed gone by asking for it again.${keptText}`;
}

export function erasureOutcomeText(system: string, outcome: OutsideOutcome | undefined): string {
  switch (outcome?.status) {
    case "verified_gone":
      return system === "PostHog"
        ? "PostHog: the person record is removed, confirmed gone by asking for it again. The events behind it were requested with delete_events and are cleared on PostHog's own non-peak schedule, which this cannot observe."
        : `${system}: removed, and confirmed gone by asking for the record again.`;
    case "accepted_pending":
      return outcome.still_present
        ? `${system}: the removal was accepted and the record was STILL returned by the read-back, which is expected while the deletion is scheduled. This is recorded as outstanding and can be retried.`
        : `${system}: the removal was accepted but could not be confirmed by a read-back. Recorded as outstanding and can be retried.`;
    case "failed":
      return `${system}: the removal FAILED${outcome.api_message ? ` (${outcome.api_message})` : ""}. Recorded as outstanding and can be retried.`;
    case "not_present":
      return `${system}: nothing was held for this account.`;
    default:
      return `${system}: not attempted.`;
  }
}

export const STATUS_WORDS: Record<OutsideStatus, { words: string; done: boolean }> = {
  pending: { words: "not attempted", done: false },
  verified_gone: { words: "record gone, confirmed", done: true },
  accepted_pending: { words: "accepted, still there", done: false },
  failed: { words: "failed", done: false },
  not_present: { words: "nothing held", done: true },
};

/** 999 bytes, 2 kB, 2.5 MB. */
export function formatBytes(bytes: number): string {
  if (bytes >= 1_000_000) return `${(bytes / 1_000_000).toFixed(1)} MB`;
  if (bytes >= 1_000) return `${Math.round(bytes / 1_000)} kB`;
  return `${bytes} bytes`;
}

export function scanSummary(scan: OrphanScan): string {
  const orphans = scan.orphans ?? 0;
  const planned = scan.planned ?? {};
  return `${counted(orphans, "orphan", "orphans")} found. ${(planned.to_remove ?? 0).toLocaleString()} safe to remove (${formatBytes(planned.bytes_to_remove ?? 0)}), ${(planned.retained ?? 0).toLocaleString()} kept (${formatBytes(planned.bytes_retained ?? 0)}).`;
}

export function sweepLines(sweep: OrphanSweep): { text: string; danger: boolean }[] {
  const removed = sweep.removed ?? 0;
  const lines = [
    {
      text: `${counted(removed, "file", "files")} removed${sweep.verified ? ", each one confirmed gone by asking for it again." : "."}`,
      danger: false,
    },
  ];
  const survivors = sweep.survivors ?? [];
  if (!sweep.verified) {
    lines.push({
      text: `${counted(survivors.length, "file", "files")} could still be fetched after being deleted: ${survivors.map((f) => `${f.bucket_id}/${f.object_name}`).join(", ")}.`,
      danger: true,
    });
  }
  const kept = sweep.retained?.length ?? 0;
  if (kept > 0)
    lines.push({
      text: `${kept.toLocaleString()} left in place because something live still uses ${kept === 1 ? "it" : "them"}.`,
      danger: false,
    });
  return lines;
}
