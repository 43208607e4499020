// Who is called on a day, and when: cast because a shot of the day features them or because they
// were added by hand; crew because they said they are available or were added by hand. A typed
// call wins; otherwise cast are called at the start of their first strip and crew at the day's call.
import type { DayTimeline } from "./dayTimeline";

export type AvailabilityAnswer = "available" | "tentative" | "unavailable" | "unknown";

export interface CastDayRow {
  cast_id: string;
  call_time: string | null;
  is_removed: boolean;
}

export interface CrewDayRow {
  crew_id: string;
  call_time: string | null;
  role_override: string | null;
  is_removed: boolean;
}

export interface CastRosterEntry {
  castId: string;
  characterName: string;
  actorName: string | null;
  availabilityStatus: AvailabilityAnswer;
  derivedFromShots: boolean;
  flagged: boolean;
  callTime: string | null;
  callTimeSource: "override" | "derived";
  removed: boolean;
}

export interface CrewRosterEntry {
  crewId: string;
  name: string;
  role: string;
  availabilityStatus: AvailabilityAnswer;
  derivedFromAvailability: boolean;
  flagged: boolean;
  callTime: string | null;
  callTimeSource: "override" | "default";
  removed: boolean;
}

export interface DayRosterInput {
  timeline: DayTimeline;
  shotCastLinks: readonly { shot_id: string; cast_id: string }[];
  projectCast: readonly { id: string; character_name: string; actor_name: string | null }[];
  castAvailability: readonly { cast_id: string; status: string }[];
  castRows: readonly CastDayRow[];
  projectCrew: readonly { id: string; name: string; role: string | null }[];
  crewAvailability: readonly { crew_id: string; status: string }[];
  crewRows: readonly CrewDayRow[];
  generalCallTime: string | null;
}

const collator = new Intl.Collator();

function answer(status: string | undefined): AvailabilityAnswer {
  return status === "available" || status === "tentative" || status === "unavailable" ? status : "unknown";
}

const byNullLast = (a: string | null, b: string | null) => (a === b ? 0 : a === null ? 1 : b === null ? -1 : collator.compare(a, b));

function castRoster(input: DayRosterInput): CastRosterEntry[] {
  const strips = input.timeline.entries.filter((entry) => entry.kind === "strip").sort((a, b) => a.startMinutes - b.startMinutes);
  const dayShotIds = new Set(strips.flatMap((strip) => strip.shots.map((timed) => timed.shot.id)));
  const links = input.shotCastLinks.filter((link) => dayShotIds.has(link.shot_id));
  const derivedCall = new Map<string, string>();
  for (const strip of strips) {
    for (const timed of strip.shots) {
      for (const link of links)
        if (link.shot_id === timed.shot.id && !derivedCall.has(link.cast_id)) derivedCall.set(link.cast_id, strip.startTime);
    }
  }
  const rows = new Map(input.castRows.map((row) => [row.cast_id, row]));
  const members = new Set([
    ...links.map((link) => link.cast_id),
    ...input.castRows.filter((row) => !row.is_removed).map((row) => row.cast_id),
  ]);
  const cast = new Map(input.projectCast.map((member) => [member.id, member]));
  const availability = new Map(input.castAvailability.map((row) => [row.cast_id, row.status]));
  const entries: CastRosterEntry[] = [];
  for (const castId of members) {
    const member = cast.get(castId);
    if (!member) {
      console.warn("[deriveDayRoster] orphan cast id (no project_cast row), skipping:", castId);
      continue;
    }
    const row = rows.get(castId);
    const status = answer(availability.get(castId));
    entries.push({
      castId,
      characterName: member.character_name,
      actorName: member.actor_name,
      availabilityStatus: status,
      derivedFromShots: derivedCall.has(castId),
      flagged: status === "tentative" || status === "unavailable",
      callTime: row?.call_time || derivedCall.get(castId) || null,
      callTimeSource: row?.call_time ? "override" : "derived",
      removed: row?.is_removed ?? false,
    });
  }
  return entries.sort((a, b) => byNullLast(a.callTime, b.callTime) || collator.compare(a.characterName, b.characterName));
}

function crewRoster(input: DayRosterInput): CrewRosterEntry[] {
  const availability = new Map(input.crewAvailability.map((row) => [row.crew_id, row.status]));
  const rows = new Map(input.crewRows.map((row) => [row.crew_id, row]));
  const members = new Set([
    ...input.crewAvailability.filter((row) => row.status === "available" || row.status === "tentative").map((row) => row.crew_id),
    ...input.crewRows.filter((row) => !row.is_removed).map((row) => row.crew_id),
  ]);
  const crew = new Map(input.projectCrew.map((member) => [member.id, member]));
  const entries: CrewRosterEntry[] = [];
  for (const crewId of members) {
    const member = crew.get(crewId);
    if (!member) {
      console.warn("[deriveDayRoster] orphan crew id (no project_crew row), skipping:", crewId);
      continue;
    }
    const row = rows.get(crewId);
    const status = answer(availability.get(crewId));
    const handAdded = row !== undefined && !row.is_removed;
    entries.push({
      crewId,
      name: member.name,
      role: row?.role_override || member.role || "",
      availabilityStatus: status,
      derivedFromAvailability: status === "available" || status === "tentative",
      flagged: status === "tentative" || (status === "unavailable" && handAdded),
      callTime: row?.call_time || input.generalCallTime || null,
      callTimeSource: row?.call_time ? "override" : "default",
      removed: row?.is_removed ?? false,
    });
  }
  return entries.sort((a, b) => collator.compare(a.role, b.role) || collator.compare(a.name, b.name));
}

export function deriveDayRoster(input: DayRosterInput): { cast: CastRosterEntry[]; crew: CrewRosterEntry[] } {
  return { cast: castRoster(input), crew: crewRoster(input) };
}
