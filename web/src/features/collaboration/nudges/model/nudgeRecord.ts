// The per-account record of help offers (the `help_nudge_state` column of the profile row),
// read into a well-formed value whatever the column holds.
export interface HelpNudgeRecord {
  v: 1;
  silenced: boolean;
  lifetime_shown: number;
  dismissed_surfaces: string[];
  last_shown_at: string | null;
}

const MAX_DISMISSED = 64;

export const DEFAULT_NUDGE_RECORD: HelpNudgeRecord = {
  v: 1,
  silenced: false,
  lifetime_shown: 0,
  dismissed_surfaces: [],
  last_shown_at: null,
};

export function normaliseNudgeRecord(value: unknown): HelpNudgeRecord {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return DEFAULT_NUDGE_RECORD;
  const raw = value as Record<string, unknown>;
  const shown = raw.lifetime_shown;
  const surfaces = Array.isArray(raw.dismissed_surfaces)
    ? [...new Set(raw.dismissed_surfaces.filter((s): s is string => typeof s === "string" && s.trim() !== ""))].slice(-MAX_DISMISSED)
    : [];
  return {
    v: 1,
    silenced: raw.silenced === true,
    lifetime_shown: typeof shown === "number" && Number.isInteger(shown) && shown >= 0 ? shown : 0,
    dismissed_surfaces: surfaces,
    last_shown_at: typeof raw.last_shown_at === "string" ? raw.last_shown_at : null,
  };
}

export type NudgeRecordChange =
  { kind: "shown"; at: string } | { kind: "dismissed"; surface: string } | { kind: "silenced"; silenced: boolean };

export function applyNudgeChange(record: HelpNudgeRecord, change: NudgeRecordChange): HelpNudgeRecord {
  switch (change.kind) {
    case "shown":
      return { ...record, v: 1, lifetime_shown: record.lifetime_shown + 1, last_shown_at: change.at };
    case "dismissed":
      return record.dismissed_surfaces.includes(change.surface)
        ? { ...record, v: 1 }
        : { ...record, v: 1, dismissed_surfaces: [...record.dismissed_surfaces, change.surface].slice(-MAX_DISMISSED) };
    case "silenced":
      return { ...record, v: 1, silenced: change.silenced };
  }
}
