// The people of a call sheet's cast and crew blocks, from the linked day's roster when the day
// timeline is in force, else from the sheet's own talent calls and crew overrides; and the
// rewrites of those meta lists that the blocks' edits make.
import { actorLabel, roleLabel } from "@/features/people/model/castLabel";
import { DEFAULT_CALL_TIME } from "@/features/schedule/model/scheduleTiming";

import type { CrewOverride, TalentCall } from "./callsheetMeta";
import type { CallsheetLiveData } from "./liveData";

export interface CastRow {
  castId: string;
  number: number;
  name: string;
  role: string;
  call: string;
  hmu: string;
  pickup: string;
  status: string;
}

export interface CrewRow {
  id: string;
  name: string;
  role: string;
  call: string;
  email: string;
  phone: string;
}

type RosterSource = Pick<CallsheetLiveData, "callsheet" | "meta" | "cast" | "crew" | "currentDayRoster" | "currentDayCastRows">;

export const dayCallOf = (data: Pick<CallsheetLiveData, "callsheet">) => data.callsheet.general_call_time || DEFAULT_CALL_TIME;

export function castRowsOf(data: RosterSource): CastRow[] {
  const dayCall = dayCallOf(data);
  const roster = data.currentDayRoster;
  if (roster) {
    return roster.cast
      .filter((entry) => !entry.removed)
      .map((entry, index) => {
        const day = data.currentDayCastRows?.get(entry.castId);
        return {
          castId: entry.castId,
          number: index + 1,
          name: actorLabel(entry.actorName),
          role: roleLabel(entry.characterName),
          call: entry.callTime || dayCall,
          hmu: day?.hmu_time ?? "",
          pickup: day?.pickup_time ?? "",
          status: day?.status ?? "",
        };
      });
  }
  const members = new Map(data.cast.map((member) => [member.id, member]));
  return data.meta.talentCalls.flatMap((call, index) => {
    const member = members.get(call.castId);
    if (!member) return [];
    return [
      {
        castId: call.castId,
        number: index + 1,
        name: actorLabel(member.actor_name),
        role: roleLabel(member.character_name),
        call: call.callTime || dayCall,
        hmu: call.hmuTime ?? "",
        pickup: call.pickupTime ?? "",
        status: call.status ?? "",
      },
    ];
  });
}

const crewRole = (role: string | null | undefined) => role?.trim() || "Crew";

export function crewRowsOf(data: RosterSource): CrewRow[] {
  const dayCall = dayCallOf(data);
  const members = new Map(data.crew.map((member) => [member.id, member]));
  const roster = data.currentDayRoster;
  if (roster) {
    return roster.crew
      .filter((entry) => !entry.removed)
      .map((entry) => {
        const member = members.get(entry.crewId);
        return {
          id: entry.crewId,
          name: entry.name,
          role: crewRole(entry.role),
          call: entry.callTime || dayCall,
          email: member?.email ?? "",
          phone: member?.phone ?? "",
        };
      });
  }
  const overrides = new Map(data.meta.crewOverrides.map((override) => [override.crewId, override]));
  return data.crew
    .filter((member) => overrides.get(member.id)?.included !== false)
    .map((member) => ({
      id: member.id,
      name: member.name,
      role: crewRole(member.role),
      call: overrides.get(member.id)?.callTime || dayCall,
      email: member.email ?? "",
      phone: member.phone ?? "",
    }));
}

const STATUS_CYCLE = ["", "W", "SW", "WF", "H"] as const;
const SHOWN_STATUSES = new Set<string>([...STATUS_CYCLE, "S", "F"]);

/** The status after a click: the cycle's next code; after H, or from a code outside it, none. */
export function nextCastStatus(status: string): string {
  const at = (STATUS_CYCLE as readonly string[]).indexOf(status);
  return at < 0 ? "" : (STATUS_CYCLE[(at + 1) % STATUS_CYCLE.length] ?? "");
}

export const castStatusText = (status: string) => (status && SHOWN_STATUSES.has(status) ? status : "—");

export type TalentCallFields = Partial<Pick<TalentCall, "callTime" | "pickupTime" | "hmuTime" | "status">>;

export function withTalentCallChange(calls: readonly TalentCall[], castId: string, fields: TalentCallFields): TalentCall[] {
  if (calls.some((call) => call.castId === castId)) return calls.map((call) => (call.castId === castId ? { ...call, ...fields } : call));
  return [...calls, { castId, callTime: "", pickupTime: "", hmuTime: "", status: "", ...fields }];
}

export const withoutTalentCall = (calls: readonly TalentCall[], castId: string) => calls.filter((call) => call.castId !== castId);

export function withTalentCallsAdded(calls: readonly TalentCall[], castIds: readonly string[], dayCall: string): TalentCall[] {
  const next = [...calls];
  for (const castId of castIds) {
    if (!next.some((call) => call.castId === castId)) next.push({ castId, callTime: dayCall, pickupTime: "", hmuTime: "", status: "" });
  }
  return next;
}

export function withCrewOverrideChange(
  overrides: readonly CrewOverride[],
  crewId: string,
  fields: Partial<CrewOverride>,
  dayCall: string,
): CrewOverride[] {
  if (overrides.some((override) => override.crewId === crewId)) {
    return overrides.map((override) => (override.crewId === crewId ? { ...override, ...fields } : override));
  }
  return [...overrides, { crewId, callTime: dayCall, included: true, ...fields }];
}

export function withCrewAdded(overrides: readonly CrewOverride[], crewIds: readonly string[], dayCall: string): CrewOverride[] {
  let next = [...overrides];
  for (const crewId of crewIds) {
    const existing = next.find((override) => override.crewId === crewId);
    next = withCrewOverrideChange(next, crewId, { callTime: existing?.callTime || dayCall, included: true }, dayCall);
  }
  return next;
}
