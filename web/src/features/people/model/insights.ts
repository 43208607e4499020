// The people insights: counts per kind over the people not archived, and per shoot day how many
// answered available, unavailable or tentative.
import type { AvailabilityStatus } from "./availability";
import type { PersonKind, PersonRow } from "./peopleRows";

export interface InsightTile {
  label: string;
  value: number;
  warn?: boolean;
}

export interface DayTile {
  dayId: string;
  label: string;
  available: number;
  tone: "green" | "red" | "amber" | "grey";
}

export interface InsightSection {
  title: "Cast" | "Crew" | "Combined";
  tiles: InsightTile[];
  days: DayTile[] | null;
}

const MAX_DAYS = 8;
const text = (value: unknown) => (typeof value === "string" ? value.trim() : "");

export function dayTiles(
  members: readonly PersonRow[],
  days: readonly { id: string; dayNumber: number; label?: string | null }[],
  statusOf: (row: PersonRow, dayId: string) => AvailabilityStatus | null,
): DayTile[] {
  if (members.length === 0) return [];
  return days.slice(0, MAX_DAYS).map((day) => {
    const answers = members.map((row) => statusOf(row, day.id));
    const available = answers.filter((status) => status === "available").length;
    const unavailable = answers.filter((status) => status === "unavailable").length;
    const tone =
      available === members.length
        ? "green"
        : unavailable === members.length
          ? "red"
          : answers.some((status) => status !== null)
            ? "amber"
            : "grey";
    return { dayId: day.id, label: text(day.label) || `D${day.dayNumber}`, available, tone };
  });
}

export function peopleInsights(
  rows: { cast: readonly PersonRow[]; crew: readonly PersonRow[] },
  days: readonly { id: string; dayNumber: number; label?: string | null }[],
  statusOf: (row: PersonRow, dayId: string) => AvailabilityStatus | null,
  crewFirst: boolean,
): InsightSection[] {
  const cast = rows.cast.filter((row) => !row.is_archived);
  const crew = rows.crew.filter((row) => !row.is_archived);
  const assigned = cast.filter((row) => text(row.actor_name) !== "").length;
  const status = (row: PersonRow) => text(row.status).toLowerCase();
  const castSection: InsightSection = {
    title: "Cast",
    tiles: [
      { label: "Assigned Actors", value: assigned },
      { label: "Unassigned Roles", value: cast.length - assigned, warn: cast.length - assigned > 0 },
      { label: "Total Cast", value: cast.length },
    ],
    days: dayTiles(cast, days, statusOf),
  };
  const crewSection: InsightSection = {
    title: "Crew",
    tiles: [
      { label: "Confirmed Crew", value: crew.filter((row) => status(row) === "confirmed").length },
      { label: "Pending Crew", value: crew.filter((row) => status(row) === "pending").length },
      { label: "Unassigned Roles", value: crew.filter((row) => text(row.name) === "" || text(row.role) === "").length },
      { label: "Total Crew", value: crew.length },
    ],
    days: dayTiles(crew, days, statusOf),
  };
  const departments = new Set(crew.map((row) => text(row.role).toLowerCase()).filter((role) => role !== "")).size;
  const combined: InsightSection = {
    title: "Combined",
    tiles: [
      { label: "Total People", value: cast.length + crew.length },
      { label: "Departments", value: departments },
    ],
    days: null,
  };
  return [...(crewFirst ? [crewSection, castSection] : [castSection, crewSection]), combined];
}

export const availabilityTileLabel = (kind: PersonKind) => (kind === "cast" ? "Cast Availability" : "Crew Availability");
