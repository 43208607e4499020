import { describe, expect, it } from "vitest";
import { beamColourHex, cctBeam, DEFAULT_BEAM, hsicBeam, normaliseBeam, rgbBeam, switchBeamMode } from "../beamColour";
import { parseHex } from "../srgb";

describe("normaliseBeam", () => {
  it.each([
    [{}, DEFAULT_BEAM],
    [{ mode: "laser" }, DEFAULT_BEAM],
    [
      { mode: "hsic", cct: Number.NaN },
      { ...DEFAULT_BEAM, mode: "hsic" },
    ],
    [{ cct: "3200" }, DEFAULT_BEAM],
    [{ cct: 200 }, { ...DEFAULT_BEAM, cct: 1000 }],
    [{ cct: Infinity }, DEFAULT_BEAM],
    [{ cct: 40000 }, { ...DEFAULT_BEAM, cct: 12000 }],
    [{ duv: 0.5 }, { ...DEFAULT_BEAM, duv: 0.02 }],
    [{ duv: -0.5 }, { ...DEFAULT_BEAM, duv: -0.02 }],
    [{ hue: -30 }, { ...DEFAULT_BEAM, hue: 330 }],
    [{ hue: -360 }, { ...DEFAULT_BEAM, hue: 0 }],
    [{ hue: 725 }, { ...DEFAULT_BEAM, hue: 5 }],
    [{ saturation: 1.5 }, { ...DEFAULT_BEAM, saturation: 1 }],
    [{ saturation: -1 }, DEFAULT_BEAM],
  ])("repairs %o", (state, expected) => {
    expect(normaliseBeam(state)).toEqual(expected);
  });
});

describe("beam colour", () => {
  it("gives HSIC at no saturation and no tint the colour of the same temperature", () => {
    const hsic = hsicBeam({ cct: 5600 }).colour;
    expect(hsic).toBe(cctBeam({ cct: 5600 }).colour);
    expect(hsic).toBe("#FFEFE4");
  });

  it.each([
    [0.02, "green"],
    [-0.02, "magenta"],
  ])("tints the HSIC white by %f towards %s", (duv, towards) => {
    const [r, g, b] = parseHex(hsicBeam({ cct: 5600, duv }).colour);
    if (towards === "green") expect(g).toBeGreaterThan(Math.max(r, b));
    else expect(g).toBeLessThan(Math.min(r, b));
  });

  it.each([2000, 5600, 12000])("gives hue 0 at full saturation pure red at %i K", (cct) => {
    expect(hsicBeam({ cct, hue: 0, saturation: 1 }).colour).toBe("#FF0000");
  });

  it.each([
    [120, "#00FF00"],
    [240, "#0000FF"],
    [60, "#FFFF00"],
  ])("gives hue %i at full saturation %s", (hue, hex) => {
    expect(hsicBeam({ hue, saturation: 1 }).colour).toBe(hex);
  });

  it("moves towards red as saturation rises", () => {
    const green = (saturation: number) => parseHex(hsicBeam({ cct: 6500, hue: 0, saturation }).colour)[1];
    expect(green(0)).toBeGreaterThan(green(0.3));
    expect(green(0.3)).toBeGreaterThan(green(0.7));
  });

  it("ignores tint and saturation in the temperature mode", () => {
    const set = cctBeam({ cct: 3200, duv: 0.02, saturation: 0.8, hue: 90 });
    expect(set).toEqual({
      colour: "#FFBE7A",
      state: { mode: "cct", cct: 3200, duv: 0, hue: 90, saturation: 0 },
    });
    expect(beamColourHex({ ...set.state, duv: 0.02 })).toBe("#FFBE7A");
  });

  it("takes an RGB colour as given, upper-cased, and refuses a bad one", () => {
    expect(rgbBeam(DEFAULT_BEAM, "#12abef").colour).toBe("#12ABEF");
    expect(() => rgbBeam(DEFAULT_BEAM, "12abef")).toThrow("expected #RRGGBB, got 12abef");
  });
});

describe("switchBeamMode", () => {
  const rgb = rgbBeam({ cct: 3200, hue: 200, saturation: 0.4 }, "#00FF00");

  it("keeps the beam when the mode is the same", () => {
    expect(switchBeamMode(rgb, "rgb")).toBe(rgb);
  });

  it("returns from RGB to the stored temperature, not the RGB colour's", () => {
    expect(switchBeamMode(rgb, "cct").colour).toBe("#FFBE7A");
  });

  it("carries hue and saturation into HSIC", () => {
    const hsic = switchBeamMode(rgb, "hsic");
    expect(hsic.state).toMatchObject({ mode: "hsic", hue: 200, saturation: 0.4 });
    expect(hsic.colour).toBe(hsicBeam(rgb.state).colour);
  });

  it("takes the current colour into RGB", () => {
    const hsic = hsicBeam({ hue: 30, saturation: 0.5 });
    expect(switchBeamMode(hsic, "rgb").colour).toBe(hsic.colour);
  });
});
