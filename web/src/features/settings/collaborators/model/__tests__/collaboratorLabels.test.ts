import { describe, expect, it } from "vitest";

import { ownerName, pageAccessSummary, settingsRoleLabel } from "../collaboratorLabels";

const every = (level: "edit" | "view" | "none") =>
  Object.fromEntries(
    ["overview", "docs", "script", "shotlist", "gear", "people", "callsheet", "finance", "schedule"].map((key) => [key, level]),
  );

describe("pageAccessSummary", () => {
  it.each([
    ["no permission object", null, "Full access"],
    ["every page hidden", every("none"), "No pages"],
    ["every page open, some view-only", { ...every("edit"), gear: "view" }, "All pages"],
    ["an empty object (a missing page counts as edit)", {}, "All pages"],
    ["two pages open", { ...every("none"), script: "view", shotlist: "edit" }, "script, shotlist"],
    [
      "a hidden extra page",
      { ...every("edit"), "set-view": "none" },
      "overview, docs, script, shotlist, gear, people, callsheet, finance, schedule",
    ],
  ] as const)("%s", (_name, permissions, expected) => {
    expect(pageAccessSummary(permissions)).toBe(expected);
  });
});

describe("labels", () => {
  it.each([
    ["owner", "Owner"],
    ["admin", "Admin"],
    ["editor", "Editor"],
    ["viewer", "Viewer"],
    ["member", "Member"],
    ["producer", "producer"],
    ["constructor", "constructor"],
  ])("role %s reads %s", (role, label) => {
    expect(settingsRoleLabel(role)).toBe(label);
  });

  it.each([
    [{ display_name: "Ann Director", username: "ann_dir" }, "@ann_dir"],
    [{ display_name: "  Ann Director ", username: null }, "Ann Director"],
    [{ display_name: "   ", username: null }, null],
    [undefined, null],
  ])("owner %o reads %s", (profile, expected) => {
    expect(ownerName(profile)).toBe(expected);
  });
});
