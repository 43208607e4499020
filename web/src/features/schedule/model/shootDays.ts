// How a shoot day is named on screen: its number by date, the "Day n of N" text and its date.
import { format, isValid, parseISO } from "date-fns";

export interface ShootDayRow {
  id: string;
  date: string;
  label: string;
  notes: string | null;
  general_call_time: string | null;
  walkie_channels: unknown[];
  dept_notes: Record<string, unknown>;
}

export interface ShootDay extends ShootDayRow {
  dayNumber: number;
}

export const SHOOT_DAY_COLUMNS = "id, date, label, notes, general_call_time, walkie_channels, dept_notes";

/** A stored row with its JSON lists made safe to read: a wrong shape reads as empty. */
export function normalizeShootDay<T extends { walkie_channels?: unknown; dept_notes?: unknown }>(
  row: T,
): T & Pick<ShootDayRow, "walkie_channels" | "dept_notes"> {
  const notes = row.dept_notes;
  return {
    ...row,
    walkie_channels: Array.isArray(row.walkie_channels) ? row.walkie_channels : [],
    dept_notes: notes !== null && typeof notes === "object" && !Array.isArray(notes) ? (notes as Record<string, unknown>) : {},
  };
}

/** The days by date with their 1-based numbers; numbers follow the calendar, never the labels. */
export function numberShootDays<T extends { date: string }>(rows: readonly T[]): (T & { dayNumber: number })[] {
  return [...rows].sort((a, b) => a.date.localeCompare(b.date)).map((row, index) => ({ ...row, dayNumber: index + 1 }));
}

/** The label a new day gets when none is typed. */
export const defaultDayLabel = (existingDays: number) => `Day ${existingDays + 1}`;

/** "dd/MM/yyyy"; a date-only text is read as that calendar date wherever the page runs. */
export function formatShootDate(value: string | Date | null | undefined): string | null {
  if (value === null || value === undefined || value === "") return null;
  try {
    const date = value instanceof Date ? value : value.includes("T") ? parseISO(value) : new Date(`${value}T12:00:00`);
    return isValid(date) ? format(date, "dd/MM/yyyy") : null;
  } catch {
    return null;
  }
}

export type DayFormat = "of" | "slash";

export function dayNumberText(dayNumber: number, totalDays?: number, dayFormat: DayFormat = "of"): string {
  if (typeof totalDays !== "number" || totalDays <= 0) return `Day ${dayNumber}`;
  return dayFormat === "slash" ? `Day ${dayNumber}/${totalDays}` : `Day ${dayNumber} of ${totalDays}`;
}

const DUPLICATE_DATE = /shoot_days_project_date_unique|project_id.*date/i;

/** True for the backend's refusal of a second day on one date. */
export function isDuplicateDayDate(error: unknown): boolean {
  if (error === null || typeof error !== "object") return false;
  const { code, message, details } = error as { code?: unknown; message?: unknown; details?: unknown };
  return code === "23505" && DUPLICATE_DATE.test(`${String(message ?? "")} ${String(details ?? "")}`);
}

export const DUPLICATE_DATE_TEXT = "A day already exists on that date.";
