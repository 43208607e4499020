// Which shoot day the set view follows: a day named in the address (when it is one of the
// project's), else the day the user saved, else the first day by date.

export interface DayChoice {
  dayId: string | null;
  /** A day to remember as the user's, when the choice is not already saved. */
  save: string | null;
  /** Whether the address names one of the project's days and should drop it now it is saved. */
  dropQuery: boolean;
}

export function chooseDay(dayIds: readonly string[], queryDayId: string | null, savedDayId: string | null | undefined): DayChoice {
  const known = (id: string | null | undefined): id is string => !!id && dayIds.includes(id);
  if (known(queryDayId)) return { dayId: queryDayId, save: queryDayId === savedDayId ? null : queryDayId, dropQuery: true };
  // A day of another project (or a stale link) is ignored.
  if (known(savedDayId)) return { dayId: savedDayId, save: null, dropQuery: false };
  const first = dayIds[0] ?? null;
  return { dayId: first, save: first, dropQuery: false };
}
