// The production calendar: shoot days, call sheets, gear pickups and open dated tasks by date,
// and the dates each view shows.
import { addDays, addMonths, addWeeks, eachDayOfInterval, endOfMonth, endOfWeek, format, startOfMonth, startOfWeek } from "date-fns";

import { calendarDay, type ProjectTask } from "./schedule";

export type CalendarView = "month" | "week" | "day";

export interface CalendarShootDay {
  id: string;
  date: string;
  label: string | null;
  crewCount: number;
  shotCount: number;
}

export interface CalendarData {
  shootDayMap: Record<string, CalendarShootDay>;
  callsheetByDay: Record<string, string>;
  gearPickups: Record<string, number>;
  defaultMonth: string;
  tasks: ProjectTask[];
}

export interface CalendarRows {
  startDate: string | null;
  shootDays: readonly { id: string; date: string; label: string | null }[];
  dayCrew: readonly { shoot_day_id: string }[];
  dayShots: readonly { shoot_day_id: string }[];
  pickups: readonly { pickup_date: string | null }[];
  callsheets: readonly { id: string; shoot_day_id: string | null }[];
  tasks: readonly ProjectTask[];
}

export const dayKey = (date: Date) => format(date, "yyyy-MM-dd");
const weekOptions = { weekStartsOn: 1 } as const;

function countBy<T>(rows: readonly T[], key: (row: T) => string | null): Map<string, number> {
  const counts = new Map<string, number>();
  for (const row of rows) {
    const k = key(row);
    if (k) counts.set(k, (counts.get(k) ?? 0) + 1);
  }
  return counts;
}

export function buildCalendarData(rows: CalendarRows, today: Date): CalendarData {
  const crew = countBy(rows.dayCrew, (r) => r.shoot_day_id);
  const shots = countBy(rows.dayShots, (r) => r.shoot_day_id);
  const shootDayMap: Record<string, CalendarShootDay> = {};
  for (const day of rows.shootDays) {
    shootDayMap[day.date] = {
      id: day.id,
      date: day.date,
      label: day.label,
      crewCount: crew.get(day.id) ?? 0,
      shotCount: shots.get(day.id) ?? 0,
    };
  }
  const callsheetByDay: Record<string, string> = {};
  for (const sheet of rows.callsheets) if (sheet.shoot_day_id) callsheetByDay[sheet.shoot_day_id] = sheet.id;
  const monthOf = rows.startDate ?? rows.shootDays[0]?.date ?? null;
  return {
    shootDayMap,
    callsheetByDay,
    gearPickups: Object.fromEntries(countBy(rows.pickups, (r) => r.pickup_date?.slice(0, 10) ?? null)),
    defaultMonth: dayKey(startOfMonth(monthOf ? calendarDay(monthOf) : today)),
    tasks: [...rows.tasks],
  };
}

export function tasksByDate(tasks: readonly ProjectTask[]): Map<string, ProjectTask[]> {
  const byDate = new Map<string, ProjectTask[]>();
  for (const task of tasks) {
    if (!task.due_date) continue;
    const key = task.due_date.slice(0, 10);
    byDate.set(key, [...(byDate.get(key) ?? []), task]);
  }
  return byDate;
}

/** Every date from the Monday before the month's first day to the Sunday after its last. */
export const monthGrid = (month: Date) =>
  eachDayOfInterval({ start: startOfWeek(startOfMonth(month), weekOptions), end: endOfWeek(endOfMonth(month), weekOptions) });

export const weekOf = (date: Date) => eachDayOfInterval({ start: startOfWeek(date, weekOptions), end: endOfWeek(date, weekOptions) });

export function stepCursor(view: CalendarView, cursor: Date, step: 1 | -1): Date {
  if (view === "month") return startOfMonth(addMonths(cursor, step));
  if (view === "week") return addWeeks(cursor, step);
  return addDays(cursor, step);
}

export function calendarTitle(view: CalendarView, cursor: Date): string {
  if (view === "month") return format(cursor, "MMMM yyyy");
  if (view === "week") {
    const [monday, sunday] = [startOfWeek(cursor, weekOptions), endOfWeek(cursor, weekOptions)];
    return `${format(monday, "MMM d")} - ${format(sunday, "MMM d, yyyy")}`;
  }
  return format(cursor, "EEEE, MMM d, yyyy");
}

export const isDeadline = (task: { task_kind: string | null }) => task.task_kind === "deadline";
