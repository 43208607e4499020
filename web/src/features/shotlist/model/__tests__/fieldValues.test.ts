import { describe, expect, it } from "vitest";

import { changeInBatches, clearedText, fieldValueEntries, renamedText } from "../fieldValues";

describe("field value entries", () => {
  it("lists used and saved values, non-presets first, then by use and name", () => {
    const shots = [{ lens: "35mm" }, { lens: "Drone " }, { lens: "Drone " }, { lens: "Probe" }, { lens: "" }, { lens: null }];
    expect(fieldValueEntries("lens", shots, ["Bubble", "Probe", "85mm"])).toEqual([
      { value: "Drone ", count: 2, isPreset: false, isSaved: false, hasExtraSpaces: true },
      { value: "Probe", count: 1, isPreset: false, isSaved: true, hasExtraSpaces: false },
      { value: "Bubble", count: 0, isPreset: false, isSaved: true, hasExtraSpaces: false },
      { value: "35mm", count: 1, isPreset: true, isSaved: false, hasExtraSpaces: false },
      { value: "85mm", count: 0, isPreset: true, isSaved: true, hasExtraSpaces: false },
    ]);
  });
});

describe("renaming in batches", () => {
  const ids = Array.from({ length: 320 }, (_, i) => `s${i}`);

  it("writes 150, 150 and 20 and collects what changed", async () => {
    const sizes: number[] = [];
    const result = await changeInBatches(ids, async (batch) => {
      sizes.push(batch.length);
      return batch.filter((id) => id !== "s5");
    });
    expect(sizes).toEqual([150, 150, 20]);
    expect(result.count).toBe(319);
  });

  it("stops at a failing batch and says what was already changed", async () => {
    let calls = 0;
    const failing = changeInBatches(ids, async (batch) => {
      calls += 1;
      if (calls === 2) throw new Error("permission denied");
      return batch;
    });
    await expect(failing).rejects.toThrow("permission denied (150 shots had already been updated and were left changed)");
    expect(calls).toBe(2);
    await expect(changeInBatches(ids, async () => Promise.reject(new Error("offline")))).rejects.toThrow(/^offline$/);
  });

  it.each([
    [0, "Renamed. No shots were using it.", "Removed. No shots were using it."],
    [1, "Renamed on 1 shot.", "Cleared from 1 shot."],
    [3, "Renamed on 3 shots.", "Cleared from 3 shots."],
  ])("reports %i changed shots", (count, renamed, cleared) => {
    expect(renamedText(count)).toBe(renamed);
    expect(clearedText(count)).toBe(cleared);
  });
});
