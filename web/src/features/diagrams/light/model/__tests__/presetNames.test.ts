import { describe, expect, it } from "vitest";

import { alignmentDistance, filterPresets, matchPresetName, nameTolerance, normalisePresetName } from "../presetNames";

const named = (...names: string[]) => names.map((name, index) => ({ id: `p${index}`, name }));
const presets = named("Key", "Back light", "Warm fill", "Kicker");

describe("preset name helpers", () => {
  it.each([
    ["  Warm   fill\t", "Warm fill"],
    ["", ""],
  ])("normalises %j", (name, expected) => {
    expect(normalisePresetName(name)).toBe(expected);
  });

  it.each([
    [1, 1],
    [5, 1],
    [6, 2],
    [12, 2],
    [13, 3],
  ])("tolerates %i letters with %i edits", (length, expected) => {
    expect(nameTolerance(length)).toBe(expected);
  });

  it.each([
    ["key", "kye", 1],
    ["key", "kxz", 2],
    ["ca", "abc", 3],
    ["", "abc", 3],
    ["kitten", "sitting", 3],
  ])("measures %s to %s as %i", (a, b, expected) => {
    expect(alignmentDistance(a, b)).toBe(expected);
  });
});

describe("matchPresetName", () => {
  it.each([
    ["   ", { kind: "empty" }],
    ["key", { kind: "exact", preset: presets[0] }],
    ["  back   LIGHT ", { kind: "exact", preset: presets[1] }],
    ["kye", { kind: "near", preset: presets[0] }],
    ["Warm fil", { kind: "near", preset: presets[2] }],
    ["kxz", { kind: "create", name: "kxz" }],
    ["  Rim   light ", { kind: "create", name: "Rim light" }],
    ["x", { kind: "create", name: "x" }],
  ])("commits %j", (typed, expected) => {
    expect(matchPresetName(typed, presets)).toEqual(expected);
  });

  it("offers the first of two equally near presets", () => {
    expect(matchPresetName("kez", named("Kex", "Key"))).toEqual({ kind: "near", preset: { id: "p0", name: "Kex" } });
  });

  it("cuts a new name to 120 characters", () => {
    expect(matchPresetName("a".repeat(130), presets)).toEqual({ kind: "create", name: "a".repeat(120) });
  });
});

describe("filterPresets", () => {
  it.each([
    ["", ["Key", "Back light", "Warm fill", "Kicker"]],
    ["K", ["Key", "Kicker", "Back light"]],
    ["LIGHT", ["Back light"]],
    ["wram", ["Warm fill"]],
    ["zzzz", []],
  ])("lists %j as %j", (text, expected) => {
    expect(filterPresets(text, presets).map((preset) => preset.name)).toEqual(expected);
  });
});
