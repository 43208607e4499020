import { describe, expect, it } from "vitest";

import { cctBeam, hsicBeam } from "../beamColour";
import type { LightPresetFields } from "../lightPresets";
import { changeFormAttachment, changeFormFixture, focusRange, presetForm, readPresetForm, type PresetForm } from "../presetForm";

const fields: LightPresetFields = {
  fixture: "led",
  attachment: "barndoors",
  gobo: "none",
  support: "cstand",
  beamMode: "hsic",
  beamHex: "#FFAA88",
  beamCct: 4321.6,
  beamDuv: 0.01234,
  beamHue: 20.4,
  beamSat: 0.456,
  beamIntensity: 0.625,
  beamAngleDeg: 30.04,
};
const form = presetForm("Key", fields);

describe("filling the form", () => {
  it("shows rounded texts", () => {
    expect(form).toMatchObject({ cct: "4322", tint: "0.012", hue: "20", saturation: "46", intensity: "63", angle: "30.0" });
  });
});

describe("reading the form", () => {
  it.each([
    ["a blank name", { name: "   " }, "A preset needs a name"],
    ["a long name", { name: "x".repeat(121) }, "A name can be at most 120 characters"],
    ["the name before the numbers", { name: "", cct: "" }, "A preset needs a name"],
    ["an empty temperature", { cct: "" }, "Colour temperature must be a number"],
    ["temperature before tint", { cct: "warm", tint: "x" }, "Colour temperature must be a number"],
    ["tint before hue", { tint: "x", hue: "x" }, "Tint must be a number"],
    ["hue before saturation", { hue: "red", saturation: "" }, "Hue must be a number"],
    ["saturation before intensity", { saturation: "x", intensity: "" }, "Saturation must be a number"],
    ["intensity before focus", { intensity: "", angle: "" }, "Intensity must be a number"],
    ["an empty focus", { angle: " " }, "Focus must be a number"],
    ["a bad hex in RGB", { mode: "rgb", hex: "#FFBE7" }, "The colour must be a six digit hex, like #FFBE7A"],
    ["numbers before the hex in RGB", { mode: "rgb", hex: "nope", intensity: "" }, "Intensity must be a number"],
  ] as [string, Partial<PresetForm>, string][])("refuses %s", (_, change, error) => {
    expect(readPresetForm({ ...form, ...change })).toEqual({ ok: false, error });
  });

  it.each([
    ["hidden HSIC fields in CCT mode", { mode: "cct", tint: "x", hue: "", saturation: "?" }],
    ["a hidden temperature in RGB mode", { mode: "rgb", cct: "", hex: "#ffbe7a" }],
    ["a hidden focus without a range", { attachment: "reflector", angle: "" }],
    ["colour texts of a fixture with a fixed colour", { fixture: "tungsten", cct: "", mode: "rgb", hex: "bad" }],
  ] as [string, Partial<PresetForm>][])("does not check %s", (_, change) => {
    expect(readPresetForm({ ...form, ...change }).ok).toBe(true);
  });

  it("saves the HSIC colour, the percentages and the attachment's angle", () => {
    const read = readPresetForm({ ...form, name: "  Warm   key ", intensity: "140", angle: "60" });
    const beam = hsicBeam({ cct: 4322, duv: 0.012, hue: 20, saturation: 0.46 });
    expect(read).toEqual({
      ok: true,
      name: "Warm key",
      fields: {
        fixture: "led",
        attachment: "barndoors",
        gobo: "none",
        support: "cstand",
        beamMode: "hsic",
        beamHex: beam.colour,
        beamCct: 4322,
        beamDuv: 0.012,
        beamHue: 20,
        beamSat: 0.46,
        beamIntensity: 1,
        beamAngleDeg: 45,
      },
    });
  });

  it.each([
    ["RGB keeps the typed colour, upper-cased", { mode: "rgb", hex: "#ffbe7a" }, { beamMode: "rgb", beamHex: "#FFBE7A" }],
    ["CCT drops tint and saturation", { mode: "cct" }, { beamMode: "cct", beamHex: cctBeam({ cct: 4322 }).colour, beamDuv: 0, beamSat: 0 }],
    ["a temperature beyond the range is clamped", { mode: "cct", cct: "20000" }, { beamCct: 12000 }],
    [
      "a tungsten takes its fixed colour and its own focus",
      { fixture: "tungsten", angle: "70", mode: "rgb", hex: "#00FF00" },
      { beamMode: "cct", beamCct: 3200, beamHex: cctBeam({ cct: 3200 }).colour, beamAngleDeg: 53 },
    ],
    [
      "a fixture without attachments or supports saves none",
      { fixture: "practical" },
      { attachment: "none", support: "none", beamAngleDeg: 115 },
    ],
    ["a practical keeps its least intensity", { fixture: "practical", intensity: "0" }, { beamIntensity: 0.01 }],
  ] as [string, Partial<PresetForm>, Partial<LightPresetFields>][])("%s", (_, change, expected) => {
    const read = readPresetForm({ ...form, ...change });
    expect(read.ok && read.fields).toMatchObject(expected);
  });
});

describe("changing the fixture and attachment", () => {
  it.each([
    ["keeps what the new fixture offers", "tungsten", { attachment: "barndoors", support: "cstand" }],
    ["drops what it does not", "practical", { attachment: "none", support: "none" }],
    ["keeps the support of a fixture without attachments", "panel", { attachment: "none", support: "cstand" }],
    ["raises the intensity to the fixture's least", "flashlight", { intensity: "1" }],
    ["clamps the angle to the tungsten focus", "tungsten", { angle: "30.0" }],
  ] as const)("%s", (_, fixture, expected) => {
    expect(changeFormFixture({ ...form, intensity: "0" }, fixture)).toMatchObject(expected);
  });

  it("clamps a wide angle into the tungsten focus", () => {
    expect(changeFormFixture({ ...form, angle: "115" }, "tungsten").angle).toBe("53.0");
  });

  it.each([
    ["narrow resets the gobo and takes its angle", "led", "narrow", { gobo: "none", angle: "30.0" }],
    ["a spotlight keeps the gobo and takes its default lens", "led", "spotlight", { gobo: "foliage", angle: "36.0" }],
    ["a focusing fixture keeps its angle", "tungsten", "reflector", { angle: "30.0" }],
  ] as const)("%s", (_, fixture, attachment, expected) => {
    expect(changeFormAttachment({ ...form, fixture, gobo: "foliage" }, attachment)).toMatchObject(expected);
  });

  it.each([
    ["tungsten", "none", { minDeg: 14, maxDeg: 53 }],
    ["led", "barndoors", { minDeg: 15, maxDeg: 45 }],
    ["led", "reflector", null],
    ["table-lamp", "none", null],
  ] as const)("the focus field of %s with %s", (fixture, attachment, range) => {
    expect(focusRange(fixture, attachment)).toEqual(range);
  });
});
