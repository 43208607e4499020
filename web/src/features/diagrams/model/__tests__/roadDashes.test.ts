import { describe, expect, it } from "vitest";

import { dashStarts, ROAD_METRICS, roadDashPolylines } from "../roadDashes";

const rounded = (values: number[]) => values.map((v) => Math.round(v * 1000) / 1000);

describe("dashStarts", () => {
  it.each([
    [2000, false, [196.522, 440, 683.478, 926.957, 1170.435, 1413.913, 1657.391]],
    [438.26, false, []],
    [438.262, false, [146.088]],
    [2000, true, [51.957, 301.957, 551.957, 801.957, 1051.957, 1301.957, 1551.957, 1801.957]],
    [146, true, []],
    [200, true, [26.957]],
  ])("a run of %s cm (closed %s) starts its dashes at %j", (length, closed, expected) => {
    expect(rounded(dashStarts(length, closed))).toEqual(expected);
  });
});

describe("roadDashPolylines", () => {
  it("carries a dash across the joint of two roads in one polyline given to both", () => {
    // Two 1000 cm roads in a line: the run is 2000 cm, so its fourth dash (926.957 to
    // 1073.043) crosses the joint at 1000.
    const poses = [
      { x: 0, y: 0, rotation: 0, lengthCm: 1000 },
      { x: 1000, y: 0, rotation: 0, lengthCm: 1000 },
    ];
    const [first, second] = roadDashPolylines(poses);
    expect(first).toHaveLength(4);
    expect(second).toHaveLength(4);
    const crossing = first![3]!;
    expect(second![0]).toBe(crossing);
    expect(crossing.map((p) => Math.round(p.x * 1000) / 1000)).toEqual([926.957, 1000, 1073.043]);
  });

  it("walks a road drawn backwards from its end", () => {
    const poses = [
      { x: 0, y: 0, rotation: 0, lengthCm: 1000 },
      { x: 2000, y: 0, rotation: Math.PI, lengthCm: 1000 },
    ];
    const [, reversed] = roadDashPolylines(poses);
    const last = reversed![reversed!.length - 1]!;
    expect(Math.round(last[last.length - 1]!.x * 1000) / 1000).toBe(Math.round((1657.391 + ROAD_METRICS.dashCm) * 1000) / 1000);
  });
});
