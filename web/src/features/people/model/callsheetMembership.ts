// Whether a person is on a call sheet, read from its draft planning record or, failing that, from
// its latest published version, and the draft record with them added or taken off.
import { META_BEGIN, parseNotes, type CallsheetMeta } from "@/features/callsheets/model/callsheetMeta";
import type { PersonKind } from "./peopleRows";

export type DayAction = "add" | "remove";
/** true on the sheet, false not on it, null when the sheet does not say. */
export type Membership = boolean | null;

export interface ImpactedCallsheet {
  callsheetId: string;
  title: string;
  shootDayId: string;
  action: DayAction;
  source: "draft" | "published";
}

export interface CallsheetImpact {
  impactedCallsheets: ImpactedCallsheet[];
  requiresHeadsUp: boolean;
}

const isRecord = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === "object" && !Array.isArray(value);

/** Membership in a planning record: cast by its talent calls, crew unless an override leaves them out. */
export function membershipInMeta(meta: unknown, kind: PersonKind, memberId: string): Membership {
  if (!isRecord(meta)) return null;
  if (kind === "cast") {
    if (!Array.isArray(meta.talentCalls)) return null;
    return meta.talentCalls.some((entry) => isRecord(entry) && entry.castId === memberId);
  }
  if (!Array.isArray(meta.crewOverrides)) return null;
  const override = meta.crewOverrides.find((entry) => isRecord(entry) && entry.crewId === memberId);
  return !(isRecord(override) && override.included === false);
}

const ID_FIELDS = ["id", "castId", "cast_id", "crewId", "crew_id"] as const;
const entryId = (entry: Record<string, unknown>) => {
  const field = ID_FIELDS.find((name) => name in entry);
  return field === undefined ? undefined : entry[field];
};

/** Membership in a published snapshot: its record, else its list of the kind's members. */
export function membershipInSnapshot(snapshot: unknown, kind: PersonKind, memberId: string): Membership {
  if (!isRecord(snapshot)) return null;
  const fromMeta = membershipInMeta(snapshot.meta, kind, memberId);
  if (fromMeta !== null) return fromMeta;
  const list = snapshot[kind];
  if (!Array.isArray(list)) return null;
  const entries = list.filter(isRecord);
  if (!entries.some((entry) => typeof entryId(entry) === "string")) return null;
  const entry = entries.find((candidate) => entryId(candidate) === memberId);
  return entry !== undefined && !(kind === "crew" && entry.included === false);
}

export function draftMembership(notes: string | null | undefined, kind: PersonKind, memberId: string): Membership {
  if (!notes?.includes(META_BEGIN)) return null;
  return membershipInMeta(parseNotes(notes).meta, kind, memberId);
}

export interface CallsheetForImpact {
  id: string;
  title: string | null;
  shoot_day_id: string | null;
  notes: string | null;
}

/** Which of the day's call sheets would list the person wrongly after the change. */
export function callsheetImpact(
  callsheets: readonly CallsheetForImpact[],
  latestSnapshots: ReadonlyMap<string, unknown>,
  kind: PersonKind,
  memberId: string,
  dayActions: Readonly<Record<string, DayAction>>,
): CallsheetImpact {
  const impacted: ImpactedCallsheet[] = [];
  let unknown = false;
  for (const sheet of callsheets) {
    const action = sheet.shoot_day_id ? dayActions[sheet.shoot_day_id] : undefined;
    if (!sheet.shoot_day_id || !action) continue;
    const draft = draftMembership(sheet.notes, kind, memberId);
    const membership = draft ?? membershipInSnapshot(latestSnapshots.get(sheet.id), kind, memberId);
    if (membership === null) {
      unknown = true;
      continue;
    }
    if ((action === "remove") === membership) {
      impacted.push({
        callsheetId: sheet.id,
        title: sheet.title ?? "",
        shootDayId: sheet.shoot_day_id,
        action,
        source: draft !== null ? "draft" : "published",
      });
    }
  }
  return { impactedCallsheets: impacted, requiresHeadsUp: impacted.length === 0 && unknown };
}

/** The record with the person put on the sheet or taken off it; every other field as it was. */
export function withMembership(meta: CallsheetMeta, kind: PersonKind, memberId: string, action: DayAction): CallsheetMeta {
  if (kind === "cast") {
    const calls = meta.talentCalls ?? [];
    if (action === "remove") return { ...meta, talentCalls: calls.filter((call) => call.castId !== memberId) };
    if (calls.some((call) => call.castId === memberId)) return meta;
    return { ...meta, talentCalls: [...calls, { castId: memberId, callTime: "", pickupTime: "", hmuTime: "", status: "" }] };
  }
  const overrides = meta.crewOverrides ?? [];
  const included = action === "add";
  if (overrides.some((entry) => entry.crewId === memberId)) {
    return { ...meta, crewOverrides: overrides.map((entry) => (entry.crewId === memberId ? { ...entry, included } : entry)) };
  }
  return { ...meta, crewOverrides: [...overrides, { crewId: memberId, callTime: "", included }] };
}

export const callsheetTitle = (title: string) => title.trim() || "Callsheet";
