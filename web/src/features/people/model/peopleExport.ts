// The people PDF: which day columns fit the page, the days a choice keeps, the file's name and
// the request the PDF service prints.
import type { BrandData } from "@/features/hub/model/brandData";
import type { GeneratePdfArgs, PdfOrientation, PdfPageSize } from "@/features/hub/model/pdfRequest";

export type PeopleInclude = "both" | "cast" | "crew";
export const MAX_DAY_COLUMNS = { portrait: 6, landscape: 8 } as const;
const SHORTER_CHOICES = [3, 5, 8];

export const maxDayColumns = (orientation: unknown) => (orientation === "landscape" ? MAX_DAY_COLUMNS.landscape : MAX_DAY_COLUMNS.portrait);

/** The "Day columns" choices for a day count on a page; one choice alone is not worth a select. */
export function dayColumnChoices(dayCount: number, orientation: unknown): { value: string; label: string }[] {
  if (dayCount === 0) return [];
  const max = maxDayColumns(orientation);
  const first =
    dayCount > max ? { value: "all", label: `First ${max} days (max that fits)` } : { value: "all", label: `All days (${dayCount})` };
  const limit = Math.min(dayCount, max);
  const shorter = SHORTER_CHOICES.filter((count) => count < limit).map((count) => ({ value: String(count), label: `First ${count} days` }));
  return [first, ...shorter];
}

/** The days the PDF shows: as many as fit for "all", else the chosen number (never more than fit). */
export function exportDays<T>(days: readonly T[], dayColumns: unknown, orientation: unknown): T[] {
  const max = maxDayColumns(orientation);
  const chosen = Number(dayColumns);
  const count = dayColumns === "all" || !Number.isFinite(chosen) || chosen <= 0 ? max : Math.min(chosen, max);
  return days.slice(0, count);
}

export const peopleFileName = (title: string, date: string) => `Reelmark_${(title || "Untitled").replace(/\s+/g, "_")}_People_${date}.pdf`;
export const peopleDocLabel = (include: PeopleInclude) => (include === "both" ? "cast-and-crew" : include);

export interface PeopleListSources {
  title: string;
  cast: readonly { is_archived?: unknown }[];
  crew: readonly { is_archived?: unknown }[];
  shootDays: readonly { id: string; date: string; dayNumber: number; label?: string | null }[];
  availability: readonly { entity_id: string; shoot_day_id: string; status: string }[];
}

export interface PeopleExportChoice {
  include: PeopleInclude;
  orientation: PdfOrientation;
  pageSize: PdfPageSize;
  includeAvailability: boolean;
  dayColumns: unknown;
}

/** The "peoplelist" request: archived people left out, and the days that fit when availability is asked for. */
export function peopleListRequest(
  source: PeopleListSources,
  choice: PeopleExportChoice,
  made: { date: string; exportedBy: string; brandData: BrandData | undefined; projectId: string },
): GeneratePdfArgs {
  const { include } = choice;
  const withDays = choice.includeAvailability && source.shootDays.length > 0;
  const title = source.title || "Untitled";
  const kept = (rows: readonly { is_archived?: unknown }[]) => rows.filter((row) => !row.is_archived);
  return {
    templateType: "peoplelist",
    data: {
      project: { name: title },
      include,
      cast: include === "crew" ? [] : kept(source.cast),
      crew: include === "cast" ? [] : kept(source.crew),
      shootDays: withDays ? exportDays(source.shootDays, choice.dayColumns, choice.orientation) : [],
      availability: withDays
        ? source.availability.map((entry) => ({ entity_id: entry.entity_id, shoot_day_id: entry.shoot_day_id, status: entry.status }))
        : [],
      includeAvailability: withDays,
      exportDate: made.date,
      exportedBy: made.exportedBy,
    },
    filename: peopleFileName(title, made.date),
    exactFileName: true,
    orientation: choice.orientation,
    pageSize: choice.pageSize,
    docTypeLabel: peopleDocLabel(include),
    brandData: made.brandData,
    projectId: made.projectId,
  };
}
