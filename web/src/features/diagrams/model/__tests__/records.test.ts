import { describe, expect, it } from "vitest";

import { checkOpening, checkRoad, checkTrack, checkWall, OPENING_DEFAULTS, TRACK_DEFAULTS } from "../records";
import { TRACK_METRICS } from "../trackMetrics";

describe("record checks", () => {
  it.each([
    ["a short wall", () => checkWall({ lengthCm: 9, thicknessCm: 20 }), "expected wall length of at least 10, got 9"],
    ["a flat wall", () => checkWall({ lengthCm: 400, thicknessCm: 0.5 }), "expected wall thickness of at least 1, got 0.5"],
    ["a wall of no length", () => checkWall({ lengthCm: NaN, thicknessCm: 20 }), "expected wall length of at least 10, got NaN"],
    ["a narrow road", () => checkRoad({ lengthCm: 2000, thicknessCm: 0 }), "expected road width of at least 1, got 0"],
    [
      "a short track",
      () => checkTrack({ lengthCm: 154, thicknessCm: TRACK_METRICS.gaugeCm }),
      "expected track length of at least 154.333, got 154",
    ],
    ["a track off gauge", () => checkTrack({ lengthCm: 300, thicknessCm: 94.17 }), "expected track gauge of exactly 94.167, got 94.17"],
    [
      "a negative window piece",
      () => checkOpening({ ...OPENING_DEFAULTS, piecesCm: [60, -1] }),
      "expected window piece of at least 0, got -1",
    ],
  ])("refuse %s", (_, check, message) => {
    expect(check).toThrow(message);
  });

  it("accept the defaults and the shortest track", () => {
    expect(() => checkTrack(TRACK_DEFAULTS)).not.toThrow();
    expect(() => checkTrack({ lengthCm: TRACK_METRICS.minLengthCm, thicknessCm: TRACK_METRICS.gaugeCm })).not.toThrow();
    expect(() => checkOpening(OPENING_DEFAULTS)).not.toThrow();
    expect(OPENING_DEFAULTS.depthCm).toBeCloseTo(15.789, 3);
  });
});
