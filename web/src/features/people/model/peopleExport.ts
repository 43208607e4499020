// The people PDF: which day columns fit the page, the days a choice keeps, and the file's name.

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
