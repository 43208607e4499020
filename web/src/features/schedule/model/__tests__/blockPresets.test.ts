import { describe, expect, it } from "vitest";

import { blockFieldsOf, DEFAULT_BLOCK_FIELDS, menuDuration, presetBlockRequest, withBlockKind } from "../blockPresets";

describe("choosing a block type in the dialog", () => {
  it("fills a new block's label, length, icon and colour from Lunch", () => {
    expect(withBlockKind(DEFAULT_BLOCK_FIELDS, "lunch", false)).toEqual({
      kind: "lunch",
      label: "Lunch",
      durationText: "30",
      iconId: "utensils",
      color: "#e6a750",
    });
  });

  it.each([
    ["a typed label is kept", { label: "Catering" }, "lunch", { label: "Catering" }],
    ["typed minutes are kept", { durationText: "45" }, "bump_in", { durationText: "45" }],
    ["the untouched 30 takes the type's length", {}, "bump_in", { durationText: "1h" }],
    ["no minutes take the type's length", { durationText: "0" }, "bump_in", { durationText: "1h" }],
    ["custom changes only the type", { label: "Rig", iconId: "drill", color: "#123456" }, "custom", { label: "Rig", iconId: "drill" }],
  ] as const)("%s", (_, fields, kind, expected) => {
    expect(withBlockKind({ ...DEFAULT_BLOCK_FIELDS, ...fields }, kind, false)).toMatchObject({ kind, ...expected });
  });

  it("keeps an edited block's 30 minutes, since they are its own", () => {
    const edited = blockFieldsOf({ kind: "custom", label: "Rig", durationMinutes: 30 });
    expect(withBlockKind(edited, "bump_in", true).durationText).toBe("30");
  });
});

describe("presets as blocks", () => {
  it("creates a preset without icon or colour with the sparkles icon and the neutral colour", () => {
    expect(presetBlockRequest({ kind: "custom", label: "Safety", duration_minutes: 15, icon_id: null, color: null })).toEqual({
      kind: "custom",
      label: "Safety",
      durationMinutes: 15,
      iconId: "sparkles",
      color: "neutral",
    });
  });

  it("opens a block without icon or colour on the dialog's defaults, its minutes written out", () => {
    expect(blockFieldsOf({ kind: "lunch", label: "Lunch", durationMinutes: 90, iconId: null, color: null })).toEqual({
      kind: "lunch",
      label: "Lunch",
      durationText: "1h30",
      iconId: "sparkles",
      color: "#94a3b8",
    });
  });

  it.each([
    [0, "—"],
    [45, "45"],
    [120, "2h"],
  ])("shows %i minutes in the menu as %s", (minutes, text) => {
    expect(menuDuration(minutes)).toBe(text);
  });
});
