import { describe, expect, it } from "vitest";

import { beamLevelAt, falloffLevel } from "../beamFalloff";

describe("falloffLevel", () => {
  it.each([
    [-0.5, 1],
    [0, 1],
    [0.075, 0.91],
    [0.3, 0.62],
    [0.94, 0.03],
    [1, 0],
    [2, 0],
  ])("at %f is %f", (position, level) => {
    expect(falloffLevel(position)).toBeCloseTo(level, 10);
  });
});

describe("beamLevelAt", () => {
  const cone = { radial: false, axisStart: { x: 0, y: -10 }, axisEnd: { x: 0, y: -210 }, throwCm: 210 };
  const bulb = { radial: true, axisStart: { x: 50, y: 50 }, axisEnd: { x: 50, y: -150 }, throwCm: 200 };
  it.each([
    ["a cone along its axis", cone, { x: 0, y: -70 }, 0.62],
    ["a cone off its axis, by the projection", cone, { x: 80, y: -70 }, 0.62],
    ["a cone behind its axis start", cone, { x: 0, y: 40 }, 1],
    ["a cone past its end", cone, { x: 0, y: -400 }, 0],
    ["a bulb by the distance from its centre", bulb, { x: 50, y: 110 }, 0.62],
    ["a bulb in any direction", bulb, { x: -10, y: 50 }, 0.62],
  ])("%s", (_, beam, point, level) => {
    expect(beamLevelAt(point, beam)).toBeCloseTo(level, 10);
  });

  it("gives no light for a beam without length", () => {
    expect(beamLevelAt({ x: 1, y: 1 }, { ...bulb, throwCm: 0 })).toBe(0);
    expect(beamLevelAt({ x: 1, y: 1 }, { ...cone, axisEnd: cone.axisStart })).toBe(0);
  });
});
