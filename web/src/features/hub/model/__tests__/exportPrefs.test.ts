import { describe, expect, it } from "vitest";

import {
  pickExportPrefs,
  readExportPrefs,
  rememberExport,
  rememberExportPatch,
  resolveExportDefaults,
  resolveExportPageSize,
  type PdfExportPrefs,
} from "../exportPrefs";

describe("pickExportPrefs", () => {
  it.each<[string, Record<string, unknown> | null, Record<string, unknown>]>([
    [
      "shotlist",
      { filterMode: "custom", layout: "cards", orientation: "portrait", pageSize: "a4" },
      { orientation: "portrait", layout: "table" },
    ],
    ["shotlist", { filterMode: "scene", timeOfDay: undefined }, { filterMode: "scene" }],
    ["shotlist", { layout: "storyboard", pageSize: "a4" }, { layout: "table" }],
    ["gear", { departmentScope: "custom", ownerScope: "mine", groupBy: "owner" }, { groupBy: "owner", ownerScope: "mine" }],
    ["people", { includeAvailability: false, dayColumns: 6 }, { includeAvailability: false, dayColumns: 6 }],
    ["moodboard", { orientation: "portrait" }, {}],
    ["schedule", null, {}],
  ])("%s keeps what it remembers of %j", (kind, options, expected) => {
    expect(pickExportPrefs(kind, options)).toEqual(expected);
  });
});

describe("resolveExportDefaults", () => {
  const schedule = { orientation: "landscape", detailLevel: "full" };

  it.each<[string, PdfExportPrefs, string | null, Record<string, unknown>]>([
    ["nothing remembered", {}, "p1", { ...schedule, pageSize: "letter" }],
    ["the last export anywhere", { lastPageSize: "a4" }, "p1", { ...schedule, pageSize: "a4" }],
    [
      "the project's last export first",
      { lastPageSize: "a4", pageSizeByProject: { p1: "letter", p2: "a4" } },
      "p1",
      { ...schedule, pageSize: "letter" },
    ],
    ["another project's size is not this one's", { pageSizeByProject: { p2: "a4" } }, "p1", { ...schedule, pageSize: "letter" }],
    [
      "the kind's remembered options",
      { schedule: { orientation: "portrait", detailLevel: "compact", stray: 1 } },
      null,
      { orientation: "portrait", detailLevel: "compact", pageSize: "letter" },
    ],
    ["a stored shot-list layout rewritten", { shotlist: { layout: "cards" } }, null, { ...schedule, pageSize: "letter" }],
  ])("uses %s", (_case, prefs, projectId, expected) => {
    expect(resolveExportDefaults(prefs, "schedule", schedule, projectId)).toEqual(expected);
  });

  it("falls back to portrait and to the page default's size", () => {
    expect(resolveExportDefaults({}, "callsheet", { pageSize: "a4" }, null)).toEqual({ orientation: "portrait", pageSize: "a4" });
    expect(resolveExportDefaults({ shotlist: { layout: "cards" } }, "shotlist", {}, null)).toMatchObject({ layout: "table" });
    expect(resolveExportPageSize({ lastPageSize: "" }, null, "")).toBe("letter");
  });
});

describe("remembering an export", () => {
  const stored: PdfExportPrefs = {
    schedule: { orientation: "portrait" },
    shotlist: { filterMode: "scene", layout: "table" },
    lastPageSize: "a4",
  };

  it("replaces the kind's entry and sets the page sizes, keeping the other kinds", () => {
    const next = rememberExport(stored, "shotlist", { filterMode: "custom", layout: "cards", pageSize: "letter" }, "p1");
    expect(next).toEqual({
      schedule: { orientation: "portrait" },
      shotlist: { layout: "table" },
      lastPageSize: "letter",
      pageSizeByProject: { p1: "letter" },
    });
    expect(rememberExport(stored, "schedule", { orientation: "landscape" }, "p1")).toEqual({
      ...stored,
      schedule: { orientation: "landscape" },
    });
  });

  it("writes a merge patch that removes the kind's dropped keys and touches nothing else", () => {
    expect(rememberExportPatch("shotlist", { filterMode: "custom", layout: "cards", pageSize: "a4" }, "p1")).toEqual({
      pdfExportPrefs: {
        shotlist: { orientation: null, filterMode: null, timeOfDay: null, layout: "table" },
        lastPageSize: "a4",
        pageSizeByProject: { p1: "a4" },
      },
    });
    expect(rememberExportPatch("combine", { orientation: "portrait" }, null)).toEqual({
      pdfExportPrefs: { combine: { orientation: "portrait" } },
    });
  });

  it.each([[null], [{ pdfExportPrefs: "broken" }], [{ pdfExportPrefs: [1] }]])("reads %j as nothing remembered", (preferences) => {
    expect(readExportPrefs(preferences)).toEqual({});
  });
});
