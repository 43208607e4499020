import { describe, expect, it } from "vitest";

import {
  DEFAULT_VIEW_PAGES,
  defaultViewFor,
  presetHasDefaultViews,
  readPersonalPreferences,
  shownDefaultViewPages,
} from "../personalPreferences";

describe("personal preferences", () => {
  it.each<[string, unknown, ReturnType<typeof readPersonalPreferences>]>([
    ["nothing stored", null, { defaultViews: {}, toolbarStyle: "icon-text", timeFormat: "24h" }],
    ["another page's keys only", { pdfExportPrefs: { paper: "A4" } }, { defaultViews: {}, toolbarStyle: "icon-text", timeFormat: "24h" }],
    [
      "the tab's keys",
      { defaultViews: { shotlist: "cards", gear: 7 }, toolbarStyle: "icon-only", timeFormat: "12h" },
      { defaultViews: { shotlist: "cards" }, toolbarStyle: "icon-only", timeFormat: "12h" },
    ],
    [
      "unknown values",
      { defaultViews: ["cards"], toolbarStyle: "tiny", timeFormat: "12" },
      { defaultViews: {}, toolbarStyle: "icon-text", timeFormat: "24h" },
    ],
  ])("reads %s", (_case, stored, expected) => {
    expect(readPersonalPreferences(stored)).toEqual(expected);
  });

  it("opens each page in its stored default, else its fallback", () => {
    const views = { shotlist: "rows" };
    expect(DEFAULT_VIEW_PAGES.map((page) => defaultViewFor(page, views))).toEqual(["rows", "cards", "table", "table", "cards", "board"]);
  });

  it.each([
    [true, ["shotlist", "diagrams", "people", "gear", "callsheets", "schedule"]],
    [false, ["shotlist", "diagrams", "people", "gear", "callsheets"]],
  ])("with the schedule timeline flag %s shows the rows %j", (flag, keys) => {
    expect(shownDefaultViewPages(flag).map((page) => page.key)).toEqual(keys);
  });

  it.each<[unknown, boolean]>([
    [null, false],
    [{}, false],
    [{ defaultViews: {} }, false],
    [{ defaultViews: { shotlist: "cards" } }, true],
  ])("a preset %j sets default views: %s", (preset, expected) => {
    expect(presetHasDefaultViews(preset as { defaultViews?: unknown } | null)).toBe(expected);
  });
});
