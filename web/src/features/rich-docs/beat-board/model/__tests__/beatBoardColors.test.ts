import { describe, expect, it } from "vitest";

import {
  addCustomBeatColor,
  baseBeatColor,
  beatGripColor,
  BEAT_COLOR_PRESETS,
  darken,
  isPresetSelected,
  isSameBeatColor,
  lighten,
  mix,
  normalizeBeatHex,
  randomBeatPreset,
  removeCustomBeatColor,
  resolveBeatColor,
} from "../beatBoardColors";

describe("normalizeBeatHex", () => {
  it.each([
    ["#abc", "#AABBCC"],
    ["  #a1B2c3 ", "#A1B2C3"],
    ["abc", null],
    ["#abcd", null],
    ["#ggg", null],
    ["", null],
  ])("%j is %j", (text, expected) => {
    expect(normalizeBeatHex(text)).toBe(expected);
  });
});

describe("colour arithmetic", () => {
  it.each([
    ["lighten half", () => lighten("#000000", 0.5), "#808080"],
    ["lighten clamps", () => lighten("#102030", 2), "#ffffff"],
    ["lighten of nonsense", () => lighten("red", 0.5), "#f4f4f5"],
    ["darken", () => darken("#FF8000", 0.5), "#804000"],
    ["darken of nonsense", () => darken("", 0.5), "#71717a"],
    ["mix", () => mix("#000000", "#ffffff", 0.25), "#404040"],
    ["mix with a bad start", () => mix("x", "#123456", 0.5), "#123456"],
    ["mix with a bad end", () => mix("#123456", "x", 0.5), "#123456"],
  ])("%s", (_name, compute, expected) => {
    expect(compute()).toBe(expected);
  });
});

describe("resolveBeatColor", () => {
  it("treats empty, the rose token and the rose class as rose", () => {
    const accents = ["", "preset:rose", "bg-rose-100 dark:bg-rose-950/60"].map((v) => resolveBeatColor(v, false).accentHex);
    expect(new Set(accents).size).toBe(1);
    expect(resolveBeatColor("bg-rose-100 dark:bg-rose-950/60", false).kind).toBe("legacy");
    expect(resolveBeatColor("preset:rose", true).kind).toBe("preset");
  });

  it.each([
    [
      "#abc",
      false,
      {
        kind: "hex",
        accentHex: "#AABBCC",
        tintHex: lighten("#AABBCC", 0.78),
        pdfBgHex: lighten("#AABBCC", 0.88),
        pdfAccentHex: darken("#AABBCC", 0.82),
      },
    ],
    ["preset:unknown", false, { kind: "hex", accentHex: "#71717a" }],
    ["preset:sky", true, { kind: "preset", accentHex: "#0ea5e9", tintHex: "#082f49", pdfBgHex: "#e0f2fe", pdfAccentHex: "#0284c7" }],
  ])("base colour of %j (dark %s)", (value, dark, expected) => {
    expect(baseBeatColor(value, dark)).toMatchObject(expected);
  });

  it.each([
    [false, "#9ca3af", "#ffffff", 0.28],
    [true, "#6b6b7a", "#0d0d10", 0.2],
  ])("adjusts to the theme (dark %s)", (dark, accentTowards, tintTowards, tintShare) => {
    const base = baseBeatColor("preset:violet", dark);
    expect(resolveBeatColor("preset:violet", dark)).toEqual({
      ...base,
      accentHex: mix(base.accentHex, accentTowards, 0.12),
      tintHex: mix(base.tintHex, tintTowards, tintShare),
    });
  });
});

describe("palette", () => {
  it.each([
    [["#AABBCC"], "#abc", ["#AABBCC"]],
    [[], "#abc", ["#AABBCC"]],
    [["#112233"], "nope", ["#112233"]],
  ])("adding to %j the colour %j gives %j", (palette, hex, expected) => {
    expect(addCustomBeatColor(palette, hex)).toEqual(expected);
  });

  it.each([
    [["#AABBCC", "#112233", "#aabbcc"], "#abc", ["#112233"]],
    [["#AABBCC"], "bad", ["#AABBCC"]],
  ])("removing from %j the colour %j gives %j", (palette, hex, expected) => {
    expect(removeCustomBeatColor(palette, hex)).toEqual(expected);
  });
});

describe("comparisons", () => {
  const rose = BEAT_COLOR_PRESETS[0]!;
  it.each([
    [" preset:rose ", true],
    ["bg-rose-100 dark:bg-rose-950/60", true],
    ["preset:amber", false],
    ["", false],
  ])("rose is selected for %j: %s", (value, expected) => {
    expect(isPresetSelected(value, rose)).toBe(expected);
  });

  it.each([
    ["#abc", "#AABBCC", true],
    [" preset:sky", "preset:sky ", true],
    ["#abc", "#abd", false],
    ["red", "RED", false],
  ])("%j and %j are the same: %s", (a, b, expected) => {
    expect(isSameBeatColor(a, b)).toBe(expected);
  });

  it.each([
    ["#ffffff", "rgba(0,0,0,0.72)"],
    ["#000000", "rgba(255,255,255,0.92)"],
    ["#f59e0b", "rgba(0,0,0,0.72)"],
    ["#1e3a8a", "rgba(255,255,255,0.92)"],
    ["not a colour", "rgba(255,255,255,0.92)"],
  ])("grip on %s is %s", (hex, expected) => {
    expect(beatGripColor(hex)).toBe(expected);
  });

  it("draws a preset token from every part of the range", () => {
    expect([0, 0.2, 0.99999].map((r) => randomBeatPreset(() => r))).toEqual(["preset:rose", "preset:amber", "preset:violet"]);
  });
});
