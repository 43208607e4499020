import { describe, expect, it } from "vitest";

import type { SectionPose } from "../sections";
import { layTrack, nearestOnPath, pointOnPiece, TRACK_BRANCH, TRACK_MITRE, TRACK_ROOM } from "../trackLayout";
import { TRACK_METRICS } from "../trackMetrics";

const r3 = (v: number) => Math.round(v * 1000) / 1000;
const deg = (d: number) => (d * Math.PI) / 180;
const pose = (x: number, y: number, rotationDeg: number, lengthCm: number): SectionPose => ({
  x,
  y,
  rotation: deg(rotationDeg),
  lengthCm,
});

describe("track metrics", () => {
  it("follow the artwork at 100 cm per 480 units", () => {
    expect([TRACK_METRICS.gaugeCm, TRACK_METRICS.straightCm, TRACK_METRICS.radiusCm, TRACK_METRICS.minLengthCm].map(r3)).toEqual([
      94.167, 183.333, 76.667, 154.333,
    ]);
  });
});

describe("layTrack", () => {
  it("lays one straight section as one straight piece", () => {
    const { paths, refused } = layTrack([pose(0, 0, 0, TRACK_METRICS.straightCm)]);
    expect(refused).toEqual([]);
    expect(paths).toHaveLength(1);
    expect(paths[0]!.pieces.map((p) => [p.kind, r3(p.length)])).toEqual([["straight", 183.333]]);
  });

  it("turns a right angle into two straights and a corner owned by the first section", () => {
    const { paths, refused } = layTrack([pose(0, 0, 0, 300), pose(300, 0, 90, 300)]);
    expect(refused).toEqual([]);
    const path = paths[0]!;
    expect(path.pieces.map((p) => [p.kind, p.section, p.slot, r3(p.length)])).toEqual([
      ["straight", 0, "straight", 223.333],
      ["corner", 0, "end-corner", 120.428],
      ["straight", 1, "straight", 223.333],
    ]);
    expect(path.length).toBeCloseTo(567.095, 2);
    const corner = path.pieces[1]!;
    expect([r3(corner.end.x), r3(corner.end.y)]).toEqual([300, 76.667]);
  });

  it("closes a square of four sections into a loop", () => {
    const square = [pose(0, 0, 0, 300), pose(300, 0, 90, 300), pose(300, 300, 180, 300), pose(0, 300, 270, 300)];
    const [path] = layTrack(square).paths;
    expect(path!.closed).toBe(true);
    expect(path!.pieces.filter((p) => p.kind === "straight").map((p) => r3(p.length))).toEqual([146.667, 146.667, 146.667, 146.667]);
    expect(path!.pieces.filter((p) => p.kind === "corner")).toHaveLength(4);
  });

  it("keeps 1 cm of straight on the shortest section between two quarter turns", () => {
    const short = TRACK_METRICS.minLengthCm;
    const { paths, refused } = layTrack([pose(0, 0, 90, 300), pose(0, 0, 0, short), pose(short, 0, 90, 300)]);
    expect(refused).toEqual([]);
    const middle = paths[0]!.pieces.find((p) => p.section === 1 && p.kind === "straight")!;
    expect(r3(middle.length)).toBe(1);
  });

  it.each([
    ["a 45° joint", [pose(0, 0, 0, 300), pose(300, 0, 45, 300)], [{ section: 0, reason: TRACK_MITRE }]],
    [
      "a third section at a joint",
      [pose(0, 0, 0, 300), pose(300, 0, 0, 300), pose(300, 0, 90, 300)],
      [0, 1, 2].map((section) => ({ section, reason: TRACK_BRANCH })),
    ],
    ["a curve without room", [pose(0, 0, 0, 300), pose(300, 0, 90, 100), pose(300, 100, 180, 300)], [{ section: 1, reason: TRACK_ROOM }]],
  ])("refuses %s", (_, poses, expected) => {
    expect(layTrack(poses).refused).toEqual(expected);
  });

  it("walks a section drawn against the path and marks its pieces reversed", () => {
    const [path] = layTrack([pose(0, 0, 0, 300), pose(300, 300, -90, 300)]).paths;
    const corner = path!.pieces.find((p) => p.kind === "corner")!;
    expect([corner.section, corner.slot, corner.reversed]).toEqual([0, "end-corner", false]);
    const second = path!.pieces.find((p) => p.section === 1)!;
    expect(second.reversed).toBe(true);
  });
});

describe("points on pieces", () => {
  const [path] = layTrack([pose(0, 0, 0, 300), pose(300, 0, 90, 300)]).paths;
  const corner = path!.pieces[1]!;

  it("follows the quarter circle of a corner and turns its heading", () => {
    const mid = pointOnPiece(corner, 0.5);
    const R = TRACK_METRICS.radiusCm;
    expect(r3(mid.x)).toBe(r3(corner.start.x + R * Math.sin(Math.PI / 4)));
    expect(r3(mid.y)).toBe(r3(R * (1 - Math.cos(Math.PI / 4))));
    expect(r3(mid.heading)).toBe(r3(Math.PI / 4));
    expect(pointOnPiece(corner, 1)).toEqual({ ...corner.end, heading: Math.PI / 2 });
    expect(pointOnPiece(corner, 7)).toEqual(pointOnPiece(corner, 1));
  });

  it("finds the nearest point of a path, on the corner or on a straight", () => {
    const onCorner = pointOnPiece(corner, 0.3);
    const found = nearestOnPath(path!, {
      x: onCorner.x + 10 * Math.sin(onCorner.heading),
      y: onCorner.y - 10 * Math.cos(onCorner.heading),
    })!;
    expect(found.piece).toBe(corner);
    expect(r3(found.t)).toBe(0.3);
    expect(r3(found.distance)).toBe(10);
    const offTrack = nearestOnPath(path!, { x: 100, y: -80 })!;
    expect(offTrack.piece).toBe(path!.pieces[0]);
    expect([r3(offTrack.point.x), r3(offTrack.point.y)]).toEqual([100, 0]);
  });

  it("has no nearest point on a path without pieces", () => {
    expect(nearestOnPath({ sections: [], pieces: [], closed: false, length: 0 }, { x: 0, y: 0 })).toBeNull();
  });
});
