import { describe, expect, it } from "vitest";

import { customFieldKey, optionKey, safeOptionColour } from "../customFields";
import { describeShotlistShareScope, parseShotlistShareScope, serialiseShotlistShareScope } from "../shareScope";

describe("share scope", () => {
  it.each([
    [null, { filterMode: "all" }, {}, "All scenes"],
    [{ filterMode: "odd" }, { filterMode: "all" }, {}, "All scenes"],
    [{ filterMode: "int", timeOfDay: "Day" }, { filterMode: "int" }, { filterMode: "int" }, "INT only"],
    [
      { filterMode: "time_of_day", timeOfDay: "Night" },
      { filterMode: "time_of_day", timeOfDay: "Night" },
      { filterMode: "time_of_day", timeOfDay: "Night" },
      "Time: Night",
    ],
    [{ filterMode: "time_of_day", timeOfDay: 3 }, { filterMode: "time_of_day" }, { filterMode: "time_of_day" }, "Time of day"],
    [{ filterMode: "custom" }, { filterMode: "custom", selectedSceneIds: [] }, { filterMode: "custom", selectedSceneIds: [] }, "0 scenes"],
    [
      { filterMode: "custom", selectedSceneIds: ["a", 2] },
      { filterMode: "custom", selectedSceneIds: ["a"] },
      { filterMode: "custom", selectedSceneIds: ["a"] },
      "1 scene",
    ],
  ])("%j", (stored, scope, serialised, text) => {
    const parsed = parseShotlistShareScope(stored);
    expect(parsed).toEqual(scope);
    expect(serialiseShotlistShareScope(parsed)).toEqual(serialised);
    expect(describeShotlistShareScope(parsed)).toBe(text);
  });
});

describe("custom field keys", () => {
  it("makes keys from labels", () => {
    expect(customFieldKey("Wardrobe Notes!", 1_700_000_000_000)).toBe(`wardrobe_notes_${(1_700_000_000_000).toString(36)}`);
    expect(customFieldKey("x".repeat(60), 35)).toBe(`${"x".repeat(40)}_z`);
    expect(optionKey(" Needs Fix ")).toBe("needs_fix");
  });

  it.each([
    ["#2a9d8f", "#2a9d8f"],
    ["#FFF", "#FFF"],
    ["red", undefined],
    ["#12345", undefined],
    ["url(x)", undefined],
    [undefined, undefined],
  ])("lets only hex colours through: %j", (color, safe) => {
    expect(safeOptionColour(color)).toBe(safe);
  });
});
