// A kept version of a script: its text at that moment, who kept it and why.
export type SnapshotOrigin = "manual" | "auto" | "import" | "pre_clear" | "pre_restore" | "consolidated";

export interface ScriptSnapshot {
  id: string;
  script_id?: string;
  name: string;
  content: string;
  word_count: number;
  created_at: string;
  user_id: string | null;
  origin: string;
}

export const SNAPSHOT_COLUMNS = "id, name, content, word_count, created_at, user_id, origin";

const ORIGIN_LABELS: Readonly<Record<SnapshotOrigin, string>> = {
  manual: "Manual",
  auto: "Auto",
  import: "Import",
  pre_clear: "Pre-clear",
  pre_restore: "Pre-restore",
  consolidated: "Recovered",
};

export function snapshotOriginLabel(origin: string | null | undefined): string {
  return origin && Object.hasOwn(ORIGIN_LABELS, origin) ? ORIGIN_LABELS[origin as SnapshotOrigin] : ORIGIN_LABELS.manual;
}

export function countWords(text: string): number {
  const trimmed = text.trim();
  return trimmed === "" ? 0 : trimmed.split(/\s+/).length;
}
