// Fitting the sidebar's sections into the height they have: rows that do not fit move, from the
// end backwards and never the active one, into a "more" row of their own.

export const SECTION_HEADING_HEIGHT = 40;
/** A 32 px row and the 12 px gap after it; the "more" row takes the same. */
export const ROW_STEP = 44;

export interface FitSection<Row> {
  /** The title the section is listed under in the "more" popover. */
  title: string;
  heading: boolean;
  rows: readonly Row[];
}

export interface SidebarFit<Row, Section extends FitSection<Row> = FitSection<Row>> {
  sections: Section[];
  /** Rows taken out, by section in sidebar order; sections that lost none are absent. */
  more: FitSection<Row>[];
  moreCount: number;
}

function heightOf<Row>(sections: readonly FitSection<Row>[]): number {
  return sections.reduce(
    (total, section) =>
      section.rows.length === 0 ? total : total + (section.heading ? SECTION_HEADING_HEIGHT : 0) + ROW_STEP * section.rows.length,
    0,
  );
}

/** areaHeight null means not measured yet: everything stays inline. */
export function fitSidebarSections<Row, Section extends FitSection<Row> = FitSection<Row>>(
  sections: readonly Section[],
  areaHeight: number | null,
  isActive: (row: Row) => boolean,
): SidebarFit<Row, Section> {
  const work = sections.map((section) => ({ section: { ...section, rows: [...section.rows] }, taken: [] as Row[] }));
  const kept = work.map((entry) => entry.section);
  const none: SidebarFit<Row, Section> = { sections: kept, more: [], moreCount: 0 };
  if (areaHeight === null || heightOf(kept) <= areaHeight) return none;
  const budget = areaHeight - ROW_STEP;
  for (const entry of [...work].reverse()) {
    const rows = entry.section.rows;
    for (let r = rows.length - 1; r >= 0 && heightOf(kept) > budget; r -= 1) {
      const row = rows[r];
      if (row === undefined || isActive(row)) continue;
      rows.splice(r, 1);
      entry.taken.unshift(row);
    }
  }
  const more = work
    .filter((entry) => entry.taken.length > 0)
    .map((entry) => ({ title: entry.section.title, heading: entry.section.heading, rows: entry.taken }));
  const moreCount = more.reduce((total, section) => total + section.rows.length, 0);
  return moreCount === 0 ? none : { sections: kept, more, moreCount };
}
