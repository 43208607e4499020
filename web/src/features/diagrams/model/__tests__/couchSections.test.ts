import { describe, expect, it } from "vitest";

import { couchPose, couchSnap } from "../couchSections";
import { sectionJoints, sectionRun, sectionEnd } from "../sections";
import type { CouchPiece } from "../sceneryKinds";

const W = { "couch-corner-left": 112.976, "couch-middle-piece": 101.122, "couch-corner-right": 112.976 } as const;
const pose = (kind: CouchPiece, x: number, y = 0, rotation = 0) => couchPose(kind, W[kind], 90, { x, y, rotation });

describe("couch pieces as sections", () => {
  it("run from the middle of the left edge, with faces where they may join", () => {
    expect(pose("couch-corner-left", 10, 20)).toEqual({
      x: 10,
      y: 65,
      rotation: 0,
      lengthCm: 112.976,
      joinFaces: { end: { depthCm: 90 } },
    });
    expect(pose("couch-middle-piece", 0).joinFaces).toEqual({ start: { depthCm: 90 }, end: { depthCm: 90 } });
    expect(pose("couch-corner-right", 0).joinFaces).toEqual({ start: { depthCm: 90 } });
    // A quarter turn clockwise puts the left edge's middle 45 cm to the left of the origin.
    const turned = pose("couch-middle-piece", 0, 0, Math.PI / 2);
    expect(turned.x).toBeCloseTo(-45, 9);
    expect(turned.y).toBeCloseTo(0, 9);
  });

  it("join left corner, middle and right corner into one run", () => {
    const left = pose("couch-corner-left", 0);
    const middle = pose("couch-middle-piece", W["couch-corner-left"]);
    const right = pose("couch-corner-right", W["couch-corner-left"] + W["couch-middle-piece"]);
    const run = sectionRun([left, middle, right], 1);
    expect(run.links.map((link) => link.index)).toEqual([0, 1, 2]);
    expect(run.closed).toBe(false);
  });

  it.each([
    ["a right corner left of a left corner", [pose("couch-corner-right", -W["couch-corner-right"]), pose("couch-corner-left", 0)]],
    ["two left corners", [pose("couch-corner-left", -W["couch-corner-left"]), pose("couch-corner-left", 0)]],
    [
      "a middle piece turned round",
      [pose("couch-corner-left", 0), pose("couch-middle-piece", W["couch-corner-left"] + W["couch-middle-piece"], 90, Math.PI)],
    ],
    [
      "pieces of different depth",
      [pose("couch-corner-left", 0), couchPose("couch-middle-piece", 100, 80, { x: W["couch-corner-left"], y: 5, rotation: 0 })],
    ],
  ])("do not join: %s", (_, poses) => {
    expect(sectionJoints(poses, sectionEnd(poses[0]!), 0)).toEqual([]);
  });

  it("snap a moved piece's face onto the nearest face it may join within 30 cm", () => {
    const left = pose("couch-corner-left", 0);
    const right = pose("couch-corner-right", 300);
    // A middle piece dropped 12 cm right of the left corner and 4 cm low.
    const moved = pose("couch-middle-piece", W["couch-corner-left"] + 12, 4);
    const shift = couchSnap(moved, [left, right])!;
    expect(shift.x).toBeCloseTo(-12, 9);
    expect(shift.y).toBeCloseTo(-4, 9);
    // A right corner just left of the left corner stays where it is.
    expect(couchSnap(pose("couch-corner-right", -W["couch-corner-right"] - 5), [left])).toBeNull();
    expect(couchSnap(pose("couch-middle-piece", W["couch-corner-left"] + 31), [left])).toBeNull();
  });
});
