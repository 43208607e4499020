// How the camera-report pages name shoot days: the day's label (else "Day <n>") and its date.
import { format, isValid, parseISO } from "date-fns";

import type { ShootDay } from "@/features/schedule/model/shootDays";

const shortDate = (date: string) => {
  const parsed = parseISO(date);
  return isValid(parsed) ? format(parsed, "MMM d") : date;
};

/** A day select option: "<label>, Mar 4" (" · " on phones). */
export function dayOptionLabel(day: Pick<ShootDay, "label" | "dayNumber" | "date">, phone: boolean): string {
  const label = day.label.trim() || `Day ${day.dayNumber}`;
  return `${label}${phone ? " · " : ", "}${shortDate(day.date)}`;
}

/** The day a report belongs to as a list row names it; "Shoot Day" when the day is gone. */
export function reportDayLabel(day: Pick<ShootDay, "label" | "dayNumber"> | undefined): string {
  if (!day) return "Shoot Day";
  return day.label.trim() || `Day ${day.dayNumber}`;
}
