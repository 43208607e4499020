import { describe, expect, it } from "vitest";

import { DEFAULT_TOOLBAR_CONFIGS, mergeToolbarConfig, storedToolbarFor, toolbarSavePatch, withoutDisplayMode } from "../toolbarConfig";

const shotlist = DEFAULT_TOOLBAR_CONFIGS.shotlist!;
const gear = DEFAULT_TOOLBAR_CONFIGS.gear!;

describe("mergeToolbarConfig", () => {
  it.each([
    ["nothing stored gives the defaults", undefined, shotlist.leftOrder, shotlist.rightOrder],
    [
      "unknown ids are dropped and the other side keeps its defaults",
      { rightOrder: ["addScene", "script", "bogus"] },
      ["columns", "display", "smartShot"],
      ["addScene", "script"],
    ],
    [
      "a default missing from the stored order goes before the first present id that follows it by default",
      { leftOrder: ["smartShot", "columns"] },
      ["display", "smartShot", "columns"],
      ["script", "addScene"],
    ],
    [
      "a default with no later neighbour present goes last",
      { leftOrder: ["display", "columns"] },
      ["display", "columns", "smartShot"],
      ["script", "addScene"],
    ],
    [
      "duplicates and non-text entries are dropped",
      { leftOrder: ["columns", "columns", 3, "display"] },
      ["columns", "display", "smartShot"],
      ["script", "addScene"],
    ],
  ])("%s", (_name, stored, left, right) => {
    const merged = mergeToolbarConfig(stored, shotlist, "icon-label");
    expect(merged.leftOrder).toEqual(left);
    expect(merged.rightOrder).toEqual(right);
  });

  it("overwrites default visibility with stored values of known ids only, and takes the given display mode", () => {
    const merged = mergeToolbarConfig({ leftButtons: { columns: false, bogus: true, display: "no" } }, shotlist, "icon-only");
    expect(merged.leftButtons).toEqual({ columns: false, display: true, smartShot: true });
    expect(merged.displayMode).toBe("icon-only");
  });
});

describe("storedToolbarFor", () => {
  const P = "project-1";
  const entry = { leftOrder: ["display"] };
  it.each([
    ["the project's page entry", { byProject: { [P]: { gear: entry } }, global: { leftOrder: [] } }, "gear", undefined, entry],
    [
      "the older direct form for the shot list",
      { byProject: { [P]: { leftButtons: { columns: false } } } },
      "shotlist",
      undefined,
      { leftButtons: { columns: false } },
    ],
    ["the preset's entry before the global one", { global: { leftOrder: [] } }, "gear", entry, entry],
    ["the global entry when nothing else", { global: entry }, "gear", undefined, entry],
    ["the preset's entry without a stored object", null, "gear", entry, entry],
  ])("reads %s", (_name, object, page, preset, expected) => {
    expect(storedToolbarFor(object, P, page, preset)).toEqual(expected);
  });
});

describe("toolbarSavePatch", () => {
  const config = withoutDisplayMode(mergeToolbarConfig({ leftOrder: ["sort"] }, gear, "icon-label"));

  it("stores under the project and starts the global entry from the shot-list defaults", () => {
    expect(toolbarSavePatch({ pdfExportPrefs: { a: 1 } }, "p1", "gear", config)).toEqual({
      byProject: { p1: { gear: config } },
      global: withoutDisplayMode(shotlist),
    });
  });

  it("keeps an existing global entry and merges over the stored page entry", () => {
    const current = { global: { leftOrder: [] }, byProject: { p1: { gear: { extra: 1 } } } };
    expect(toolbarSavePatch(current, "p1", "gear", config)).toEqual({ byProject: { p1: { gear: { extra: 1, ...config } } } });
  });

  it("turns an older direct shot-list entry into the page-keyed form", () => {
    const current = { global: {}, byProject: { p1: { displayMode: "icon-only", leftButtons: { columns: false } } } };
    const patch = toolbarSavePatch(current, "p1", "gear", config) as { byProject: { p1: Record<string, unknown> } };
    expect(patch.byProject.p1).toEqual({
      displayMode: null,
      leftButtons: null,
      rightButtons: null,
      leftOrder: null,
      rightOrder: null,
      shotlist: { leftButtons: { columns: false } },
      gear: config,
    });
  });

  it("saves a page without a project as the global entry only, leaving every other member alone", () => {
    expect(toolbarSavePatch({ byProject: { p1: {} }, globalViewPreferences: {} }, null, "documents", config)).toEqual({ global: config });
  });
});
