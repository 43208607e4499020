import { describe, expect, it } from "vitest";
import { applyTint, cctToXy, xyToCct, xyToHex, xyToUv } from "../locus";

describe("cctToXy", () => {
  it.each([
    [3200, 0.4232, 0.3991],
    [5600, 0.3301, 0.3391],
    [6500, 0.3135, 0.3237],
    [1200, 0.625, 0.367],
  ])("puts %i K on the black-body locus", (kelvin, x, y) => {
    const [gx, gy] = cctToXy(kelvin);
    expect(gx).toBeCloseTo(x, 3);
    expect(gy).toBeCloseTo(y, 3);
  });

  it.each([
    [500, 1000],
    [Number.NaN, 1000],
    [20000, 12000],
  ])("treats %s K as %i K", (asked, bound) => {
    expect(cctToXy(asked)).toEqual(cctToXy(bound));
  });
});

describe("xyToHex", () => {
  it.each([
    [1000, "#FF2F00"],
    [3200, "#FFBE7A"],
    [5600, "#FFEFE4"],
    [12000, "#C0D1FF"],
    [500, "#FF2F00"],
    [20000, "#C0D1FF"],
  ])("draws %i K as %s", (kelvin, hex) => {
    expect(xyToHex(cctToXy(kelvin))).toBe(hex);
  });

  it("draws D65 white as white", () => {
    expect(xyToHex([0.3127, 0.329])).toBe("#FFFFFF");
  });
});

describe("xyToCct", () => {
  it.each([1500, 2700, 3200, 4000, 5600, 9000])("recovers %i K from its x", (kelvin) => {
    expect(xyToCct(cctToXy(kelvin)[0])).toBeCloseTo(kelvin, 3);
  });

  it.each([
    [0.7, 1000],
    [0.2, 12000],
  ])("answers the bound for x = %f", (x, kelvin) => {
    expect(xyToCct(x)).toBe(kelvin);
  });
});

describe("applyTint", () => {
  it("leaves a zero tint unchanged", () => {
    const xy = cctToXy(4300);
    expect(applyTint(xy, 0)).toBe(xy);
  });

  it.each([3200, 5600, 10000])("moves %i K by duv across the locus, + greener", (kelvin) => {
    const xy = cctToXy(kelvin);
    const [u, v] = xyToUv(xy);
    const green = applyTint(xy, 0.01);
    const magenta = applyTint(xy, -0.01);
    const [gu, gv] = xyToUv(green);
    expect(Math.hypot(gu - u, gv - v)).toBeCloseTo(0.01, 6);
    expect(gv).toBeGreaterThan(v);
    expect(xyToUv(magenta)[1]).toBeLessThan(v);
  });
});
