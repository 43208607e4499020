import { describe, expect, it } from "vitest";

import { addPreset, categoryPresets, DEFAULT_PRESETS, insertPreset, movePreset, newPresetId, readPresets } from "../quickEntryPresets";

describe("insertPreset", () => {
  it.each([
    ["", "MCU", "MCU"],
    ["Pan", "MCU", "Pan, MCU"],
    ["Pan, ", "MCU", "Pan, MCU"],
    ["Pan,", "MCU", "Pan,MCU"],
    ["Pan\n", "MCU", "Pan\nMCU"],
  ])("into %j inserts %s as %j", (notes, label, expected) => {
    expect(insertPreset(notes, label)).toBe(expected);
  });
});

describe("readPresets", () => {
  it.each([
    ["nothing stored", null],
    ["unreadable text", "{not json"],
    ["an object", '{"id":"x"}'],
    ["an element without a category", '[{"id":"u-1","label":"Whip"}]'],
  ])("gives the defaults for %s", (_case, stored) => {
    expect(readPresets(stored)).toEqual(DEFAULT_PRESETS);
  });

  it("keeps a stored list of presets", () => {
    const stored = [{ id: "u-1", label: "Whip", category: "movement", position: 0 }];
    expect(readPresets(JSON.stringify(stored))).toEqual(stored);
  });
});

describe("editing presets", () => {
  it("adds after the category's last and moves within the category only", () => {
    const added = addPreset(
      DEFAULT_PRESETS,
      "style",
      "Whip",
      newPresetId(1_700_000_000_000, () => 0.5),
    );
    const style = categoryPresets(added, "style");
    expect(style.at(-1)).toMatchObject({ id: "u-1700000000000-iiii", label: "Whip", position: 6 });
    const moved = categoryPresets(movePreset(added, "u-1700000000000-iiii", -1), "style").map((preset) => preset.label);
    expect(moved.slice(-2)).toEqual(["Whip", "Down"]);
    expect(movePreset(added, "u-1700000000000-iiii", 1)).toEqual(added);
    expect(categoryPresets(movePreset(added, "u-1700000000000-iiii", -1), "movement")).toEqual(
      categoryPresets(DEFAULT_PRESETS, "movement"),
    );
  });
});
