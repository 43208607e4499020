import { describe, expect, it } from "vitest";

import { clampCardColumns, displayPrefsPatch, readDisplayPrefs, shownView, toggleView } from "../displayPreferences";

const stored = (shotlist: Record<string, unknown>) => ({ toolbarStyle: "icon-only", byProject: { p1: { shotlist } } });

describe("reading the shot list's display choices", () => {
  it.each([
    ["own valid values win", stored({ cardColumns: 2, tableLayoutMode: "fit", enabledViews: ["cards"] }), {}, [2, "fit", ["cards"]]],
    [
      "invalid own values fall back to the preset",
      stored({ cardColumns: 9, tableLayoutMode: "wide", enabledViews: [] }),
      { cardColumns: 3, tableLayoutMode: "fit", enabledViews: ["rows"] },
      [3, "fit", ["rows"]],
    ],
    ["nothing stored gives the defaults", null, null, [4, "scroll", ["table", "rows", "cards", "board"]]],
    [
      "another project's entry is not read",
      { byProject: { p2: { shotlist: { cardColumns: 1 } } } },
      {},
      [4, "scroll", ["table", "rows", "cards", "board"]],
    ],
  ])("%s", (_name, preferences, preset, [cardColumns, tableLayoutMode, enabledViews]) => {
    expect(readDisplayPrefs(preferences, "p1", preset)).toMatchObject({ cardColumns, tableLayoutMode, enabledViews });
  });

  it.each([
    [
      "own lists win, the older visibleCols name is read and widths that are no numbers are dropped",
      stored({ visibleCols: ["shot", "notes"], columnOrder: ["notes", "shot", 4], columnWidths: { notes: 300, shot: "wide" } }),
      { visibleCols: ["type"], columnOrder: ["type"] },
      { visibleColumns: ["shot", "notes"], columnOrder: ["notes", "shot"], columnWidths: { notes: 300 } },
    ],
    [
      "the preset's lists stand in for missing own ones",
      stored({}),
      { visibleCols: ["type"], columnWidths: { type: 150 } },
      { visibleColumns: ["type"], columnOrder: undefined, columnWidths: { type: 150 } },
    ],
    ["nothing stored leaves the page's defaults", null, null, { visibleColumns: undefined, columnOrder: undefined, columnWidths: {} }],
  ])("classic columns: %s", (_name, preferences, preset, expected) => {
    const { visibleColumns, columnOrder, columnWidths } = readDisplayPrefs(preferences, "p1", preset);
    expect({ visibleColumns, columnOrder, columnWidths }).toEqual(expected);
  });

  it("writes only the project's shot list entry, so the server merge keeps every other key", () => {
    expect(displayPrefsPatch("p1", { cardColumns: 2 })).toEqual({ byProject: { p1: { shotlist: { cardColumns: 2 } } } });
  });

  it.each([
    [0, 1],
    [2.6, 3],
    [7, 5],
    [Number.NaN, 4],
  ])("clamps %s card columns to %s", (value, expected) => {
    expect(clampCardColumns(value)).toBe(expected);
  });
});

describe("switching views on and off", () => {
  it("keeps the page's order and unknown names when a view comes back", () => {
    expect(toggleView(["cards", "board"], "table", true)).toEqual(["table", "cards", "board"]);
  });

  it("never switches off the last view", () => {
    expect(toggleView(["rows"], "rows", false)).toEqual(["rows"]);
  });

  it("moves a chosen view that was switched off to the first one left", () => {
    const views = toggleView(["table", "rows", "cards"], "cards", false);
    expect(views).toEqual(["table", "rows"]);
    expect(shownView("cards", views)).toBe("table");
    expect(shownView("rows", views)).toBe("rows");
  });
});
