import { describe, expect, it } from "vitest";

import {
  checkFinite,
  LABEL_CHECKS,
  OPENING_CHECKS,
  OPENING_DEFAULTS,
  ROAD_CHECKS,
  SCENERY_CHECKS,
  TRACK_CHECKS,
  TRACK_DEFAULTS,
  WALL_CHECKS,
} from "../records";
import { TRACK_METRICS } from "../trackMetrics";

describe("record checks", () => {
  it.each([
    ["a short wall", () => WALL_CHECKS.lengthCm(9), "expected wall length of at least 10, got 9"],
    ["a flat wall", () => WALL_CHECKS.thicknessCm(0.5), "expected wall thickness of at least 1, got 0.5"],
    ["a wall of no length", () => WALL_CHECKS.lengthCm(NaN), "expected wall length of at least 10, got NaN"],
    ["a narrow road", () => ROAD_CHECKS.thicknessCm(0), "expected road width of at least 1, got 0"],
    ["a short track", () => TRACK_CHECKS.lengthCm(154), "expected track length of at least 154.333, got 154"],
    ["a track off gauge", () => TRACK_CHECKS.thicknessCm(94.17), "expected track gauge of exactly 94.167, got 94.17"],
    ["a negative window piece", () => OPENING_CHECKS.pieceCm(-1), "expected window piece of at least 0, got -1"],
    ["a scenery shape of no width", () => SCENERY_CHECKS.w(0), "expected a positive scenery width, got 0"],
    ["a label of negative height", () => LABEL_CHECKS.h(-42), "expected a positive label height, got -42"],
    ["an endless camera throw", () => checkFinite(Infinity), "expected a finite number, got Infinity"],
  ])("refuse %s", (_, check, message) => {
    expect(check).toThrow(message);
  });

  it("accept the defaults and the shortest track", () => {
    expect(() => TRACK_CHECKS.lengthCm(TRACK_DEFAULTS.lengthCm)).not.toThrow();
    expect(() => TRACK_CHECKS.lengthCm(TRACK_METRICS.minLengthCm)).not.toThrow();
    expect(() => TRACK_CHECKS.thicknessCm(TRACK_DEFAULTS.thicknessCm)).not.toThrow();
    expect(() => OPENING_CHECKS.depthCm(OPENING_DEFAULTS.depthCm)).not.toThrow();
    expect(OPENING_DEFAULTS.depthCm).toBeCloseTo(15.789, 3);
  });
});
