import { describe, expect, it } from "vitest";

import type { QuickAction } from "../../palette/model/quickActions";
import type { SearchResultItem } from "../../palette/model/searchResultTypes";
import { hostSearchResults, MAX_HOST_RESULTS } from "../nativeSearchAnswer";

const record = (id: string, type: SearchResultItem["type"]): SearchResultItem => ({
  id,
  type,
  title: `Title ${id}`,
  context: `Context ${id}`,
  filterText: "",
  route: `/project/p1/${id}`,
});

const shortcut = (id: string, label: string, route: string): QuickAction => ({
  id,
  label,
  icon: "x",
  permKey: "gear",
  scope: "gear",
  route,
});

describe("hostSearchResults", () => {
  it("lists records by the display order of their kinds, then the page shortcuts", () => {
    const results = hostSearchResults(
      [record("g1", "equipment"), record("s1", "shot"), record("g2", "equipment")],
      [shortcut("open-gear", "Open Gear", "/project/p1/gear"), shortcut("open-callsheet-dashboard", "Open Callsheet dashboard", "/d")],
    );
    expect(results).toEqual([
      { id: "s1", type: "shot", typeLabel: "Shot", title: "Title s1", subtitle: "Context s1", route: "/project/p1/s1" },
      { id: "g1", type: "equipment", typeLabel: "Gear", title: "Title g1", subtitle: "Context g1", route: "/project/p1/g1" },
      { id: "g2", type: "equipment", typeLabel: "Gear", title: "Title g2", subtitle: "Context g2", route: "/project/p1/g2" },
      {
        id: "page-gear",
        type: "page",
        typeLabel: "Pages",
        title: "Open Gear",
        subtitle: "Go to page",
        route: "/project/p1/gear",
        pageId: "gear",
      },
      {
        id: "page-callsheet-dashboard",
        type: "page",
        typeLabel: "Pages",
        title: "Open Callsheet dashboard",
        subtitle: "Go to page",
        route: "/d",
        pageId: "callsheet",
      },
    ]);
  });

  it(`cuts the answer to ${MAX_HOST_RESULTS}, records first`, () => {
    const records = Array.from({ length: 60 }, (_, index) => record(`s${index}`, "shot"));
    const results = hostSearchResults(records, [shortcut("open-gear", "Open Gear", "/g")]);
    expect(results).toHaveLength(MAX_HOST_RESULTS);
    expect(results.every((result) => result.type === "shot")).toBe(true);
  });
});
