import { describe, expect, it } from "vitest";

import { DEFAULT_LEGEND, legendBadge, legendKeyIndex, nearestCanvasColor, newLegendEntry, readLegend } from "../markupLegend";

describe("readLegend", () => {
  it.each([
    ["no content", null, DEFAULT_LEGEND],
    ["an empty list", { legend: [] }, DEFAULT_LEGEND],
    ["only invalid entries", { legend: [{ label: 3, color: "#fff" }, "x", { label: "Sound" }] }, DEFAULT_LEGEND],
    [
      "valid entries, invalid ones dropped and missing fields filled",
      {
        legend: [
          { label: "Sound", color: "#f97316" },
          { id: "x", label: 1, color: "#000" },
          { id: "vfx", label: "VFX", color: "#6366f1", shortcut: "9" },
        ],
      },
      [
        { id: "entry-0", label: "Sound", color: "#f97316", shortcut: "" },
        { id: "vfx", label: "VFX", color: "#6366f1", shortcut: "9" },
      ],
    ],
  ])("%s", (_name, content, expected) => {
    expect(readLegend(content)).toEqual(expected);
  });
});

describe("nearestCanvasColor", () => {
  it.each([
    ["#ec4899", "red"],
    ["#eab308", "yellow"],
    ["#22c55e", "green"],
    ["#3b82f6", "blue"],
    ["#a855f7", "violet"],
    ["#f97316", "orange"],
    ["#ffffff", "grey"],
    ["not a colour", "black"],
    ["#fff", "black"],
  ])("%s draws in %s", (hex, expected) => {
    expect(nearestCanvasColor(hex)).toBe(expected);
  });
});

describe("legend keys", () => {
  const press = (key: string, mods: Partial<{ metaKey: boolean; ctrlKey: boolean; altKey: boolean }> = {}) =>
    legendKeyIndex({ key, metaKey: false, ctrlKey: false, altKey: false, ...mods });

  it.each([
    ["1", {}, 0],
    ["8", {}, 7],
    ["9", {}, null],
    ["0", {}, null],
    ["a", {}, null],
    ["1", { metaKey: true }, null],
    ["2", { ctrlKey: true }, null],
    ["3", { altKey: true }, null],
  ] as const)("%s with %o picks position %s", (key, mods, expected) => {
    expect(press(key, mods)).toBe(expected);
  });

  it("after the first entry is removed, key 1 picks the new first entry, whose badge keeps its stored shortcut", () => {
    const [, ...rest] = DEFAULT_LEGEND;
    expect(rest[press("1") ?? -1]?.id).toBe("lighting");
    expect(rest.map(legendBadge)).toEqual(["2", "3", "4"]);
    expect(legendBadge({ id: "sound", label: "Sound", color: "#f97316", shortcut: "" }, 4)).toBe("5");
  });
});

describe("newLegendEntry", () => {
  it.each([
    [4, 0, { id: "entry-1700", label: "Entry 5", color: "#f97316", shortcut: "5" }],
    [7, 0.99, { id: "entry-1700", label: "Entry 8", color: "#f59e0b", shortcut: "8" }],
    [8, 0.15, { id: "entry-1700", label: "Entry 9", color: "#ef4444", shortcut: "" }],
  ])("after %s entries (random %s)", (count, random, expected) => {
    const entries = Array.from({ length: count }, (_, i) => ({ id: `e${i}`, label: `E${i}`, color: "#000000", shortcut: "" }));
    expect(newLegendEntry(entries, 1700, () => random)).toEqual(expected);
  });
});
