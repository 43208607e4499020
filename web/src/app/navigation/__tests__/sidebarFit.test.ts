import { describe, expect, it } from "vitest";

import { fitSidebarSections, type FitSection } from "../sidebarFit";

// The dashboard as it is drawn by default: 88 + 128 + 304 = 520 px.
const DASHBOARD: FitSection<string>[] = [
  { title: "Platform", heading: false, rows: ["contacts", "equipment"] },
  { title: "Projects", heading: true, rows: ["starred", "archived"] },
  { title: "Documents", heading: true, rows: ["canvases", "documents", "plans", "beats", "slides", "scripts"] },
];

type Listed = [title: string, rows: string[]];
interface Case {
  name: string;
  area: number | null;
  active: string[];
  more: Listed[];
}

const rowsOf = (sections: FitSection<string>[]): Listed[] => sections.map((section) => [section.title, [...section.rows]]);

describe("fitting the sidebar's sections", () => {
  it.each<Case>([
    { name: "not yet measured", area: null, active: [], more: [] },
    { name: "exactly enough room", area: 520, active: [], more: [] },
    { name: "one pixel short", area: 519, active: [], more: [["Documents", ["slides", "scripts"]]] },
    { name: "the active last row stays inline", area: 519, active: ["scripts"], more: [["Documents", ["beats", "slides"]]] },
    {
      name: "an emptied section no longer counts its heading",
      area: 200,
      active: [],
      more: [
        ["Projects", ["starred", "archived"]],
        ["Documents", ["canvases", "documents", "plans", "beats", "slides", "scripts"]],
      ],
    },
    { name: "nothing may move", area: 100, active: DASHBOARD.flatMap((section) => section.rows), more: [] },
  ])("$name", ({ area, active, more }) => {
    const fit = fitSidebarSections<string>(DASHBOARD, area, (row) => active.includes(row));
    expect(rowsOf(fit.more)).toEqual(more);
    expect(fit.moreCount).toBe(more.reduce((total, [, rows]) => total + rows.length, 0));
    const moved = new Set(more.flatMap(([, rows]) => rows));
    expect(rowsOf(fit.sections)).toEqual(DASHBOARD.map((section) => [section.title, section.rows.filter((row) => !moved.has(row))]));
  });
});
