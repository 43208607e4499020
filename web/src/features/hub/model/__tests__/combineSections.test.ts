import { describe, expect, it } from "vitest";

import { combinedFileName, combineItems, effectiveOrientation, moveItem, selectedTypes, type SectionResult } from "../combineSections";

const ready: SectionResult = {
  status: "ready",
  cover: { label: "x", descriptor: "" },
  job: { kind: "request", request: { templateType: "x", data: {}, orientation: "portrait" } },
};

describe("the combined export's list", () => {
  const results = {
    callsheet: { status: "skip", present: true, hint: "Publish the callsheet first to include it" },
    schedule: { status: "skip", present: false },
    shotlist: ready,
    gear: ready,
    script: ready,
  } as const;

  it("lists ready parts, the page's own checked, and present blocked ones greyed with their hint", () => {
    expect(combineItems(results, "gear")).toEqual([
      { type: "callsheet", selectable: false, checked: false, hint: "Publish the callsheet first to include it" },
      { type: "shotlist", selectable: true, checked: false },
      { type: "gear", selectable: true, checked: true },
      { type: "script", selectable: true, checked: false },
    ]);
  });

  it.each([
    [0, -1, ["a", "b", "c"]],
    [0, 1, ["b", "a", "c"]],
    [2, -1, ["a", "c", "b"]],
    [2, 1, ["a", "b", "c"]],
    [5, 1, ["a", "b", "c"]],
  ] as const)("moving item %i by %i gives %j", (index, by, expected) => {
    expect(moveItem(["a", "b", "c"], index, by)).toEqual(expected);
  });

  it("prints portrait while the script is selected and the chosen orientation otherwise", () => {
    const items = combineItems(results, "script");
    expect(effectiveOrientation("landscape", selectedTypes(items))).toBe("portrait");
    expect(effectiveOrientation("landscape", selectedTypes(items.map((item) => ({ ...item, checked: item.type === "gear" }))))).toBe(
      "landscape",
    );
  });

  it.each([
    ["Night Shift", "Night-Shift-combined.pdf"],
    ["  a/b: c?  ", "a-b-c-combined.pdf"],
    ["   ", "project-combined.pdf"],
  ])("names %j's file %j", (title, name) => {
    expect(combinedFileName(title)).toBe(name);
  });
});
