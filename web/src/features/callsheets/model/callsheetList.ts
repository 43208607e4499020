// What the call-sheet list shows for each row, and what the creation form starts with and makes.
import { formatShootDate } from "@/features/schedule/model/shootDays";
import { getAvailabilityGuard } from "./availabilityGuard";
import { cutClockTime } from "./clockTimes";
import {
  DEFAULT_CALLSHEET_META,
  parseNotes,
  serializeNotes,
  type CallsheetMeta,
  type CrewOverride,
  type TalentCall,
} from "./callsheetMeta";
import { UNTITLED_CALLSHEET, type Callsheet } from "./callsheetRecord";

export interface ListDay {
  id: string;
  date: string;
  label: string;
  general_call_time: string | null;
  dayNumber: number;
}

export interface CallsheetListRow {
  callsheet: Callsheet;
  meta: CallsheetMeta;
  shootDate: string | null;
  crewCall: string | null;
}

export function callsheetListRow(callsheet: Callsheet, days: readonly ListDay[], canonical: boolean): CallsheetListRow {
  const { meta } = parseNotes(callsheet.notes);
  const day = callsheet.shoot_day_id ? days.find((each) => each.id === callsheet.shoot_day_id) : undefined;
  const crewCall = canonical && callsheet.shoot_day_id ? cutClockTime(day?.general_call_time) : cutClockTime(callsheet.general_call_time);
  return { callsheet, meta, shootDate: day?.date ?? null, crewCall };
}

/** "Day 2/5 (04/03/2031)"; the table writes it without the word "Day"; none for day 0. */
export function dayBadgeText(row: Pick<CallsheetListRow, "meta" | "shootDate">, withWord = true): string | null {
  if (!(row.meta.dayNumber > 0)) return null;
  const date = formatShootDate(row.shootDate);
  const days = `${row.meta.dayNumber}/${row.meta.totalDays}`;
  return `${withWord ? `Day ${days}` : days}${date ? ` (${date})` : ""}`;
}

export const countText = (count: number, noun: string) => `${count} ${noun}${count === 1 ? "" : "s"}`;

const CLOCK = /^\d{2}:\d{2}/;
const DEFAULT_CALL = "07:00";

/** A day's call as the form's starting call time: its "HH:MM", else 07:00. */
export const formCallTime = (day: Pick<ListDay, "general_call_time"> | undefined) =>
  day?.general_call_time && CLOCK.test(day.general_call_time) ? day.general_call_time.slice(0, 5) : DEFAULT_CALL;

export interface CreateFormValues {
  title: string;
  shootDayId: string;
  dayNumber: number;
  totalDays: number;
  callTime: string;
}

export function initialCreateValues(
  projectTitle: string | null | undefined,
  existingSheets: number,
  days: readonly ListDay[],
): CreateFormValues {
  const n = existingSheets + 1;
  const day = days.find((each) => each.dayNumber === n);
  const title = projectTitle?.trim();
  return {
    title: title ? `${title} Callsheet` : UNTITLED_CALLSHEET,
    shootDayId: day?.id ?? "",
    dayNumber: n,
    totalDays: Math.max(n, days.length, 1),
    callTime: formCallTime(day),
  };
}

/** A typed count: at least 1, and 1 for what is no number. */
export const atLeastOne = (value: string | number) => {
  const number = Math.floor(Number(value));
  return Number.isFinite(number) && number >= 1 ? number : 1;
};

export interface DayAnswer {
  memberId: string;
  shootDayId: string;
  status: string;
}

/**
 * The new sheet's people for the chosen day: crew whom the availability guard does not allow
 * (unavailable, tentative or no answer) start left off; cast whom it allows start on it.
 */
export function peopleForDay(
  dayId: string,
  people: {
    crew: readonly { id: string }[];
    cast: readonly { id: string }[];
    crewAnswers: readonly DayAnswer[];
    castAnswers: readonly DayAnswer[];
  },
): { crewOverrides: CrewOverride[]; talentCalls: TalentCall[] } {
  if (!dayId) return { crewOverrides: [], talentCalls: [] };
  const answersOfDay = (answers: readonly DayAnswer[]) =>
    new Map(answers.filter((answer) => answer.shootDayId === dayId).map((answer) => [answer.memberId, answer.status]));
  const crewStatus = answersOfDay(people.crewAnswers);
  const castStatus = answersOfDay(people.castAnswers);
  return {
    crewOverrides: people.crew
      .filter((member) => getAvailabilityGuard(crewStatus.get(member.id)) !== "allow")
      .map((member) => ({ crewId: member.id, callTime: "", included: false })),
    talentCalls: people.cast
      .filter((member) => getAvailabilityGuard(castStatus.get(member.id)) === "allow")
      .map((member) => ({ castId: member.id, callTime: "", pickupTime: "", hmuTime: "", status: "" })),
  };
}

export function newCallsheetRow(values: CreateFormValues, people: ReturnType<typeof peopleForDay>) {
  const meta: CallsheetMeta = {
    ...structuredClone(DEFAULT_CALLSHEET_META),
    dayNumber: values.dayNumber,
    totalDays: values.totalDays,
    selectedSceneIds: [],
    crewOverrides: people.crewOverrides,
    talentCalls: people.talentCalls,
  } as CallsheetMeta;
  return {
    title: values.title.trim() || UNTITLED_CALLSHEET,
    shoot_day_id: values.shootDayId || null,
    general_call_time: values.callTime,
    departments: [],
    notes: serializeNotes("", meta),
  };
}

/**
 * The linked day's call to write when the new sheet reads its call from that day (the canonical
 * schedule), so the masthead shows the call the form was given; none when the day already has it.
 */
export function dayCallUpdate(
  values: Pick<CreateFormValues, "shootDayId" | "callTime">,
  days: readonly Pick<ListDay, "id" | "general_call_time">[],
  canonical: boolean,
): { id: string; updates: { general_call_time: string | null } } | null {
  const day = canonical && values.shootDayId ? days.find((each) => each.id === values.shootDayId) : undefined;
  if (!day) return null;
  const call = cutClockTime(values.callTime);
  return cutClockTime(day.general_call_time) === call ? null : { id: day.id, updates: { general_call_time: call } };
}

export const KANBAN_COLUMNS = [
  { status: "draft", label: "Draft" },
  { status: "published", label: "Published" },
  { status: "completed", label: "Completed" },
] as const;

/** The kanban's columns with their rows; a row of any other status is in none. */
export function kanbanColumnsOf<T extends { callsheet: Pick<Callsheet, "status"> }>(rows: readonly T[]) {
  return KANBAN_COLUMNS.map((column) => ({ ...column, rows: rows.filter((row) => row.callsheet.status === column.status) }));
}
