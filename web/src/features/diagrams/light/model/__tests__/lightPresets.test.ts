import { describe, expect, it } from "vitest";

import {
  applyPreset,
  clearPreset,
  presetColumns,
  presetFieldsFromLight,
  readPresetRow,
  type LightPreset,
  type PresetLightProps,
} from "../lightPresets";

const row = (fields: Record<string, unknown> = {}) => ({
  id: "p1",
  user_id: "u1",
  name: "Warm key",
  fixture: "led",
  attachment: "spotlight",
  gobo: "foliage",
  support: "cstand",
  beam_mode: "hsic",
  beam_hex: "#ffc894",
  beam_cct: 3200,
  beam_duv: 0.004,
  beam_hue: 30,
  beam_sat: 0.5,
  beam_intensity: 0.8,
  beam_angle_deg: 36,
  created_at: "2026-12-19T10:00:00Z",
  ...fields,
});

const warmKey: LightPreset = {
  id: "p1",
  name: "Warm key",
  fixture: "led",
  attachment: "spotlight",
  gobo: "foliage",
  support: "cstand",
  beamMode: "hsic",
  beamHex: "#ffc894",
  beamCct: 3200,
  beamDuv: 0.004,
  beamHue: 30,
  beamSat: 0.5,
  beamIntensity: 0.8,
  beamAngleDeg: 36,
};

const light = (props: Partial<PresetLightProps> = {}): PresetLightProps & { throwCm: number } => ({
  fixture: "led",
  throwCm: 420,
  attachment: "none",
  gobo: "none",
  legacyNarrowGobo: "none",
  support: { kind: "lightstand", turnDeg: 40 },
  beamMode: "cct",
  beamSourceHex: "#FFEFE4",
  beamHex: "#E0D0C0",
  beamCct: 5600,
  beamDuv: 0,
  beamHue: 0,
  beamSat: 0,
  beamIntensity: 1,
  beamAngleDeg: 115,
  gels: ["cto-full", "opal"],
  presetId: null,
  presetName: null,
  ...props,
});

const unchanged = <P>(props: P) => props;

describe("readPresetRow", () => {
  it("reads a well-formed row", () => {
    expect(readPresetRow(row())).toEqual(warmKey);
  });

  it("reads a missing fixture as the LED", () => {
    expect(readPresetRow(row({ fixture: null }))?.fixture).toBe("led");
  });

  it.each([
    ["an unknown fixture", { fixture: "hmi-18k" }],
    ["an unknown attachment", { attachment: "softbox" }],
    ["an unknown gobo", { gobo: "stars" }],
    ["an unknown support", { support: "crane" }],
    ["an unknown mode", { beam_mode: "xy" }],
    ["a three-digit colour", { beam_hex: "#fff" }],
    ["a colour without #", { beam_hex: "ffc894" }],
    ["a temperature as text", { beam_cct: "3200" }],
    ["an infinite angle", { beam_angle_deg: Number.POSITIVE_INFINITY }],
    ["a missing intensity", { beam_intensity: null }],
    ["no id", { id: undefined }],
  ])("leaves out a row with %s", (_what, fields) => {
    expect(readPresetRow(row(fields))).toBeNull();
  });

  it.each([null, "row", 7])("leaves out %j", (value) => {
    expect(readPresetRow(value)).toBeNull();
  });
});

describe("presetFieldsFromLight and presetColumns", () => {
  it("takes the source colour and the support kind, and round-trips through a row", () => {
    const fields = presetFieldsFromLight(light({ attachment: "spotlight", gobo: "blinds" }));
    expect(fields).toMatchObject({ fixture: "led", attachment: "spotlight", gobo: "blinds", support: "lightstand", beamHex: "#FFEFE4" });
    expect(readPresetRow({ id: "p2", name: "Round trip", ...presetColumns(fields) })).toEqual({ id: "p2", name: "Round trip", ...fields });
  });

  it.each([
    ["a narrow attachment's legacy gobo", light({ attachment: "narrow", gobo: "window", legacyNarrowGobo: "foliage" }), "gobo", "foliage"],
    ["the LED for a light without a fixture", light({ fixture: undefined }), "fixture", "led"],
    ["the beam colour when there is no source colour", light({ beamSourceHex: undefined }), "beamHex", "#E0D0C0"],
  ])("uses %s", (_what, props, field, expected) => {
    expect(presetFieldsFromLight(props)[field as keyof ReturnType<typeof presetFieldsFromLight>]).toBe(expected);
  });
});

describe("applyPreset", () => {
  it("lays the preset over the light, keeping its gels, throw and turn, and names the preset", () => {
    const applied = applyPreset(warmKey, light({ presetId: "old", presetName: "Old" }), unchanged);
    expect(applied).toMatchObject({
      fixture: "led",
      attachment: "spotlight",
      gobo: "foliage",
      legacyNarrowGobo: "none",
      support: { kind: "cstand", turnDeg: 40, cstand: { armDeg: 40, extensionCm: 0 } },
      beamMode: "hsic",
      beamSourceHex: "#ffc894",
      beamCct: 3200,
      beamIntensity: 0.8,
      beamAngleDeg: 36,
      gels: ["cto-full", "opal"],
      throwCm: 420,
      presetId: "p1",
      presetName: "Warm key",
    });
  });

  it.each([
    [
      "keeps a C stand's articulation",
      "cstand",
      { kind: "cstand", turnDeg: 10, cstand: { armDeg: 75, extensionCm: -20 } },
      { kind: "cstand", turnDeg: 10, cstand: { armDeg: 75, extensionCm: -20 } },
    ],
    [
      "drops the articulation for a light stand",
      "lightstand",
      { kind: "cstand", turnDeg: 10, cstand: { armDeg: 75, extensionCm: -20 } },
      { kind: "lightstand", turnDeg: 10 },
    ],
    ["resets the turn without a stand", "none", { kind: "tripod", turnDeg: 90 }, { kind: "none", turnDeg: 0 }],
  ] as const)("%s", (_what, kind, support, expected) => {
    const applied = applyPreset({ ...warmKey, support: kind }, light({ support }), unchanged);
    expect(applied.support).toEqual(expected);
  });

  it("keeps the preset gobo as the legacy gobo of a narrow attachment", () => {
    const applied = applyPreset({ ...warmKey, attachment: "narrow", gobo: "window" }, light(), unchanged);
    expect([applied.gobo, applied.legacyNarrowGobo]).toEqual(["window", "window"]);
  });

  it("hands the laid-over props to the light's normalisation and returns its result", () => {
    const bareBulb = { ...warmKey, fixture: "practical" as const };
    const normalise = <P extends PresetLightProps>(props: P): P => (props.fixture === "practical" ? { ...props, gels: [] } : props);
    const applied = applyPreset(bareBulb, light(), normalise);
    expect([applied.gels, applied.presetName]).toEqual([[], "Warm key"]);
  });
});

describe("clearPreset", () => {
  it.each([
    [
      { presetId: "p1", presetName: "Key" },
      { presetId: null, presetName: null },
    ],
    [
      { presetId: null, presetName: "Key" },
      { presetId: null, presetName: null },
    ],
    [{ presetId: null, presetName: null }, null],
  ])("clears %j", (preset, expected) => {
    expect(clearPreset(light(preset))).toEqual(expected);
  });
});
