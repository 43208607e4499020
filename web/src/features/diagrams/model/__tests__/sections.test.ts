import { describe, expect, it } from "vitest";

import { runPieces, runPosition, sectionEnd, sectionJoints, sectionRun, type SectionPose } from "../sections";
import { sectionLabel } from "../sectionLabel";

const deg = (d: number) => (d * Math.PI) / 180;
const pose = (x: number, y: number, rotationDeg: number, lengthCm = 400): SectionPose => ({ x, y, rotation: deg(rotationDeg), lengthCm });

// A room of four walls, the third drawn backwards.
const room = [pose(0, 0, 0), pose(400, 0, 90), pose(0, 400, 0), pose(0, 400, -90)];

describe("sections", () => {
  it("ends axis-aligned sections exactly", () => {
    expect(sectionEnd(pose(0, 0, 90, 300))).toEqual({ x: 0, y: 300 });
    expect(sectionEnd(pose(10, 0, -270, 300))).toEqual({ x: 10, y: 300 });
  });

  it("joins ends only where join faces match", () => {
    const faced = (x: number, rotationDeg: number, depthCm: number): SectionPose => ({
      ...pose(x, 0, rotationDeg, 100),
      joinFaces: { start: { depthCm }, end: { depthCm } },
    });
    expect(sectionJoints([faced(0, 0, 80), faced(100, 0, 80)], { x: 100, y: 0 }, 0)).toEqual([{ index: 1, end: "start" }]);
    expect(sectionJoints([faced(0, 0, 80), faced(100, 0, 60)], { x: 100, y: 0 }, 0)).toEqual([]);
    expect(sectionJoints([faced(0, 0, 80), faced(100, 90, 80)], { x: 100, y: 0 }, 0)).toEqual([]);
    expect(sectionJoints([pose(0, 0, 0, 100), faced(100, 0, 80)], { x: 100, y: 0 }, 0)).toEqual([]);
  });

  it("walks a closed room, entering the reversed wall at its end", () => {
    const run = sectionRun(room, 0);
    expect(run.closed).toBe(true);
    expect(run.lengthCm).toBe(1600);
    expect(run.links).toEqual([
      { index: 0, reversed: false, offsetCm: 0 },
      { index: 1, reversed: false, offsetCm: 400 },
      { index: 2, reversed: true, offsetCm: 800 },
      { index: 3, reversed: false, offsetCm: 1200 },
    ]);
  });

  it("walks an open chain backwards from its first section", () => {
    const run = sectionRun(room.slice(0, 3), 1);
    expect(run.closed).toBe(false);
    expect(run.links.map((l) => [l.index, l.reversed])).toEqual([
      [0, false],
      [1, false],
      [2, true],
    ]);
  });

  it("stops at a branch unless the restriction names one way on", () => {
    const branch = [pose(0, 0, 0), pose(400, 0, 90), pose(400, 0, -90)];
    expect(sectionRun(branch, 0).links.map((l) => l.index)).toEqual([0]);
    expect(sectionRun(branch, 0, false, [0, 2]).links.map((l) => l.index)).toEqual([0, 2]);
  });

  it.each([
    ["within one wall", 100, 50, [{ index: 0, reversed: false, startCm: 100, lengthCm: 50 }]],
    [
      "across a reversed wall",
      750,
      100,
      [
        { index: 1, reversed: false, startCm: 350, lengthCm: 50 },
        { index: 2, reversed: true, startCm: 350, lengthCm: 50 },
      ],
    ],
    [
      "wrapping past the beginning of a closed run",
      1550,
      100,
      [
        { index: 3, reversed: false, startCm: 350, lengthCm: 50 },
        { index: 0, reversed: false, startCm: 0, lengthCm: 50 },
      ],
    ],
  ])("cuts a run interval %s into pieces", (_, start, length, expected) => {
    expect(runPieces(room, sectionRun(room, 0), start, length)).toEqual(expected);
  });

  it("finds the run distance nearest to a page point", () => {
    const run = sectionRun(room, 0);
    expect(runPosition(room, run, { x: 300, y: 420 })).toBe(900);
    expect(runPosition(room, run, { x: 410, y: 100 })).toBe(500);
  });
});

describe("sectionLabel", () => {
  it.each([
    [400, 90, null, "400 cm · 90°"],
    [212.5, 0, {}, "212.5 cm · 0° · Same length"],
    [100.04, 359.96, null, "100 cm · 0°"],
    [33.333, -45, null, "33.3 cm · 315°"],
  ])("labels %s cm at %s°", (lengthCm, rotationDeg, match, expected) => {
    expect(sectionLabel({ lengthCm, rotation: deg(rotationDeg), match })).toBe(expected);
  });
});
