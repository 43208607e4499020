// What the one-page preview of a call sheet's draft shows: the values of its masthead, schedule,
// cast, crew, locations and department notes, read from the sheet's row and planning record.
import { isValid, parse } from "date-fns";

import { actorLabel, roleLabel } from "@/features/people/model/castLabel";
import { computeScheduleStartTimes, DEFAULT_CALL_TIME, formatClock, formatScheduleDuration } from "@/features/schedule/model/scheduleTiming";
import { dayNightCode } from "@/features/schedule/model/shotCoverage";
import { formatTimeOfDay, type TimeFormat } from "@/lib/time/timeFormat";

import { breakKindLabel } from "./breakKinds";
import type { CallsheetMeta, CallsheetScheduleItem } from "./callsheetMeta";
import { earliestClock } from "./clockTimes";
import { groupCrewByDepartment, type CrewGroup } from "./crewDepartments";
import { HEADER_KEY_STAFF, matchKeyStaff } from "./keyStaff";
import type { CallsheetCastMember, CallsheetCrewMember, CallsheetScene, CallsheetShot, ScheduleRow } from "./liveData";
import { rowDuration, totalScheduleMinutes } from "./scheduleRows";
import { groupShotsByScene } from "./scheduledShots";

export const NO_TIME = "—";
export const UNTITLED_PREVIEW = "Untitled callsheet";

export interface PreviewCallsheet {
  id: string;
  title: string | null;
  general_call_time: string | null;
  location_name: string | null;
  address: string | null;
  lat: number | null;
  lon: number | null;
}

export interface PreviewSheetInput {
  callsheet: PreviewCallsheet;
  meta: CallsheetMeta;
  shootDayDate: string | null;
  scenes: readonly CallsheetScene[];
  shots: readonly CallsheetShot[];
  crew: readonly CallsheetCrewMember[];
  cast: readonly CallsheetCastMember[];
  /** Which cast member plays in which shot, besides cast ids written into a shot's cast text. */
  shotCastLinks?: readonly { shot_id: string; cast_id: string }[];
}

export type PreviewScheduleRow =
  | { kind: "break"; id: string; start: string; label: string; duration: string }
  | {
      kind: "scene";
      id: string;
      start: string;
      scene: string;
      heading: string;
      description: string | null;
      dayNight: string;
      cast: string;
      duration: string;
    };

export interface PreviewCastRow {
  id: number;
  name: string;
  role: string;
  status: string;
  pickup: string;
  call: string;
  hmu: string;
  onSet: string;
  wrap: string;
}

export interface PreviewCrewRow {
  id: string;
  name: string;
  role: string;
  call: string;
}

export interface PreviewLocation {
  name: string;
  address: string;
  description: string;
  parking: string;
  parkingAddress: string;
  hospitalName: string;
  hospitalAddress: string;
  hospitalPhone: string;
}

export interface PreviewSheet {
  title: string;
  generalCall: string;
  dayLine: string;
  date: string | null;
  keyCrew: { label: string; name: string }[];
  announcements: string;
  milestones: { label: string; value: string }[];
  schedule: PreviewScheduleRow[];
  totalDuration: string;
  wrap: string;
  cast: PreviewCastRow[];
  crewColumns: [CrewGroup<PreviewCrewRow>[], CrewGroup<PreviewCrewRow>[]];
  crewCount: number;
  locations: PreviewLocation[];
  deptNotes: { department: string; text: string }[];
}

const positive = (value: number) => (Number.isFinite(value) && value > 0 ? value : 1);
const text = (value: string | null | undefined) => (value ?? "").trim();

/** The day's date as a local calendar date in the browser's words; other text as it is. */
export function previewDateText(value: string | null): string | null {
  if (!value) return null;
  const date = parse(value.slice(0, 10), "yyyy-MM-dd", new Date());
  if (!/^\d{4}-\d{2}-\d{2}/.test(value) || !isValid(date)) return value;
  return date.toLocaleDateString(undefined, { weekday: "long", month: "short", day: "numeric" });
}

/** Each cast id numbered by the place of its first talent call (1-based). */
export function talentCallNumbers(meta: Pick<CallsheetMeta, "talentCalls">): Map<string, number> {
  const numbers = new Map<string, number>();
  meta.talentCalls.forEach((call, index) => {
    if (!numbers.has(call.castId)) numbers.set(call.castId, index + 1);
  });
  return numbers;
}

/**
 * The groups of the two crew columns: each group weighs its members plus its heading row, and the
 * left column takes groups in order up to half the total weight (rounded up). A group that would
 * overfill it still goes left when that leaves the columns nearer to even than stopping before it
 * (so a single large first group never leaves the left column empty); every later group goes right.
 */
export function splitCrewByHalf<T>(groups: readonly CrewGroup<T>[]): [CrewGroup<T>[], CrewGroup<T>[]] {
  const weight = (group: CrewGroup<T>) => group.members.length + 1;
  const share = Math.ceil(groups.reduce((sum, group) => sum + weight(group), 0) / 2);
  let left = 0;
  let index = 0;
  for (; index < groups.length; index += 1) {
    const next = left + weight(groups[index] as CrewGroup<T>);
    if (next > share && next - share > share - left) break;
    left = next;
    if (left >= share) {
      index += 1;
      break;
    }
  }
  return [groups.slice(0, index), groups.slice(index)];
}

const castPartsOf = (castMembers: string | null) =>
  (castMembers ?? "")
    .split(/[,;]/)
    .map((part) => part.trim())
    .filter((part) => part !== "");

function sceneCastNumbers(
  item: CallsheetScheduleItem,
  sceneShots: readonly CallsheetShot[],
  numbers: ReadonlyMap<string, number>,
  links: readonly { shot_id: string; cast_id: string }[],
): string {
  const shotIds = new Set(sceneShots.map((shot) => shot.id));
  if (item.shotId) shotIds.add(item.shotId);
  const castIds = [
    ...sceneShots.flatMap((shot) => castPartsOf(shot.cast_members)),
    ...links.filter((link) => shotIds.has(link.shot_id)).map((link) => link.cast_id),
  ];
  const found = [...new Set(castIds.flatMap((id) => (numbers.has(id) ? [numbers.get(id) as number] : [])))];
  return found.length === 0 ? NO_TIME : found.sort((a, b) => a - b).join(", ");
}

function scheduleRowOf(
  row: ScheduleRow,
  input: PreviewSheetInput,
  grouped: ReadonlyMap<string, CallsheetShot[]>,
  numbers: ReadonlyMap<string, number>,
): PreviewScheduleRow {
  const duration = formatScheduleDuration(rowDuration(row));
  const label = breakKindLabel(row.type);
  if (label !== null) {
    return { kind: "break", id: row.id, start: row._startTime, label: row.scheduleDescription ? `${label} · ${row.scheduleDescription}` : label, duration };
  }
  const scene = row.sceneId ? input.scenes.find((each) => each.id === row.sceneId) : undefined;
  const sceneShots = row.shotId
    ? input.shots.filter((shot) => shot.id === row.shotId)
    : row.sceneId
      ? (grouped.get(row.sceneId) ?? [])
      : [];
  return {
    kind: "scene",
    id: row.id,
    start: row._startTime,
    scene: `${row.shotId ? "Shot" : "Scene"} ${row.sceneNumberDisplay?.trim() || NO_TIME}`,
    heading: row.scheduleHeading?.trim() || scene?.name || row.label || NO_TIME,
    description: row.scheduleDescription?.trim() || null,
    dayNight: dayNightCode(scene?.time_of_day) || NO_TIME,
    cast: sceneCastNumbers(row, sceneShots, numbers, input.shotCastLinks ?? []),
    duration,
  };
}

function locationsOf(input: PreviewSheetInput): PreviewLocation[] {
  const fromMeta = input.meta.locations.map((location) => ({
    name: text(location.name),
    address: text(location.address),
    description: text(location.description),
    parking: text(location.parking),
    parkingAddress: text(location.parkingAddress),
    hospitalName: text(location.hospitalDetail?.name) || text(location.hospital),
    hospitalAddress: text(location.hospitalDetail?.address),
    hospitalPhone: text(location.hospitalDetail?.phone),
  }));
  if (fromMeta.length > 0) return fromMeta;
  const name = text(input.callsheet.location_name);
  const address = text(input.callsheet.address);
  if (!name && !address) return [];
  return [{ name, address, description: "", parking: "", parkingAddress: "", hospitalName: "", hospitalAddress: "", hospitalPhone: "" }];
}

export function buildPreviewSheet(input: PreviewSheetInput, timeFormat: TimeFormat): PreviewSheet {
  const { meta, callsheet } = input;
  const generalCall = callsheet.general_call_time || DEFAULT_CALL_TIME;
  const grouped = groupShotsByScene(input.shots, input.scenes);
  const rows = computeScheduleStartTimes<CallsheetScheduleItem>(
    meta.schedule,
    generalCall,
    Object.fromEntries(grouped),
    meta.durationOverrides,
    { timeFormat },
  );
  const lunch = rows.find((row) => row.type === "lunch");
  const wrapItem = rows.find((row) => row.type === "wrap");
  const shootingCall = rows.find((row) => row.type === "scene" && !row.shotId);
  const last = rows.at(-1);
  const wrapMinutes = wrapItem ? wrapItem._startMinutes : last ? last._startMinutes + rowDuration(last) : null;
  const wrap = wrapMinutes === null ? NO_TIME : formatTimeOfDay(wrapMinutes, timeFormat);
  const talentCall = earliestClock(meta.talentCalls.map((call) => call.callTime));
  const dayNumber = positive(meta.dayNumber);
  const totalDays = positive(meta.totalDays);

  const numbers = talentCallNumbers(meta);
  const castById = new Map(input.cast.map((member) => [member.id, member]));
  const cast = meta.talentCalls.flatMap((call, index): PreviewCastRow[] => {
    const member = castById.get(call.castId);
    if (!member) return [];
    const callText = formatClock(call.callTime || generalCall, timeFormat);
    return [
      {
        id: index + 1,
        name: actorLabel(member.actor_name),
        role: roleLabel(member.character_name),
        status: text(call.status) || NO_TIME,
        pickup: formatClock(call.pickupTime, timeFormat),
        call: callText,
        hmu: formatClock(call.hmuTime, timeFormat),
        onSet: callText,
        wrap,
      },
    ];
  });

  const overrides = new Map(meta.crewOverrides.map((override) => [override.crewId, override]));
  const crew = input.crew.flatMap((member): PreviewCrewRow[] => {
    const override = overrides.get(member.id);
    if (override?.included === false) return [];
    return [{ id: member.id, name: member.name, role: text(member.role) || "Crew", call: formatClock(override?.callTime || generalCall, timeFormat) }];
  });

  return {
    title: text(callsheet.title) || UNTITLED_PREVIEW,
    generalCall: formatClock(generalCall, timeFormat),
    dayLine: `Day ${dayNumber} of ${totalDays}`,
    date: previewDateText(input.shootDayDate),
    keyCrew: matchKeyStaff(input.crew, HEADER_KEY_STAFF).map(({ label, name }) => ({ label, name })),
    announcements: meta.announcements.trim(),
    milestones: [
      { label: "Crew Call", value: formatClock(generalCall, timeFormat) },
      { label: "Talent Call", value: formatClock(talentCall, timeFormat) },
      { label: "Shooting Call", value: shootingCall?._startTime ?? NO_TIME },
      { label: "Lunch", value: lunch?._startTime ?? NO_TIME },
      { label: "Est. Wrap", value: wrap },
    ],
    schedule: rows.map((row) => scheduleRowOf(row, input, grouped, numbers)),
    totalDuration: formatScheduleDuration(totalScheduleMinutes(rows)),
    wrap,
    cast,
    crewColumns: splitCrewByHalf(groupCrewByDepartment(crew, true)),
    crewCount: crew.length,
    locations: locationsOf(input),
    deptNotes: Object.entries(meta.deptNotes)
      .filter(([, note]) => typeof note === "string" && note.trim() !== "")
      .map(([department, note]) => ({ department, text: note })),
  };
}
