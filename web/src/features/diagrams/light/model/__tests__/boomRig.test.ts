import { describe, expect, it } from "vitest";

import { artworkAsset } from "../../../model/spriteScales";
import { BOOM_STOPS, OFFERED_BOOM_HEADS, OFFERED_BOOM_SUPPORTS, poleAt, rigOf } from "../boomParts";
import { sweptDeg, switchBoomBase, type BoomProps } from "../boomRig";
import { snapDeg } from "../degrees";

const HANDHELD: BoomProps = { head: "mic-blimp", support: "none", lengthCm: BOOM_STOPS.longestCm, armDeg: 0, headDeg: 0, baseDeg: 0 };
const knuckleCm = artworkAsset("boom-arm").anchors.knuckle!.x;

// Two decimals, without the sign of a negative zero.
const rounded = (p: { x: number; y: number }) => [Math.round(p.x * 100) / 100 + 0, Math.round(p.y * 100) / 100 + 0];

describe("boomRig", () => {
  it("holds the pole at its knuckle with the head's yoke on the pole's tip", () => {
    const rig = rigOf(HANDHELD);
    expect(rig.parts.map((p) => p.alt)).toEqual(["Boom arm", "Blimp"]);
    expect(rounded(rig.tip)).toEqual([-knuckleCm, 0].map((v) => Math.round(v * 100) / 100));
    expect(rounded(rig.handles.length)).toEqual(rounded({ x: -knuckleCm, y: -24 }));
    expect(rig.handles.base).toBeNull();
  });

  it("brings the tip in as the pole shortens, and turns it with the arm", () => {
    const short = rigOf({ ...HANDHELD, lengthCm: BOOM_STOPS.shortestCm, armDeg: 90 });
    const shortening = BOOM_STOPS.longestCm - BOOM_STOPS.shortestCm;
    expect(rounded(short.tip)).toEqual(rounded({ x: 0, y: -(knuckleCm - shortening) }));
    expect(rounded(short.handles.length)).toEqual(rounded({ x: 24, y: -(knuckleCm - shortening) }));
    expect(poleAt(BOOM_STOPS.shortestCm).widthCm).toBeCloseTo(264 * artworkAsset("boom-arm").cmPerUnit, 6);
  });

  it("puts the C stand base under the knuckle, beneath the pole and the head", () => {
    const rig = rigOf({ ...HANDHELD, support: "cstand", head: "mic-deadcat", baseDeg: 30 });
    expect(rig.parts.map((p) => p.alt)).toEqual(["C stand base", "Boom arm", "Dead cat"]);
    const base = rig.parts[0]!;
    const knuckle = base.asset.anchors.knuckle!;
    expect(rounded({ x: base.asset.leftCm + knuckle.x, y: base.asset.topCm + knuckle.y })).toEqual([0, 0]);
    expect(base.turn.deg).toBe(30);
    expect(rig.handles.base).not.toBeNull();
  });
});

describe("switchBoomBase", () => {
  it.each([
    ["onto a C stand", 30, { armDeg: 0, baseDeg: 0, support: "none" }, "cstand", 0, { armDeg: 30, baseDeg: 30 }],
    ["off a C stand", 0, { armDeg: 30, baseDeg: 30, support: "cstand" }, "none", 30, { armDeg: 0, baseDeg: 0 }],
    ["off a C stand, turned", 350, { armDeg: 40, baseDeg: 10, support: "cstand" }, "none", 30, { armDeg: 0, baseDeg: 330 }],
    ["to the same base", 45, { armDeg: 10, baseDeg: 20, support: "none" }, "none", 45, { armDeg: 10, baseDeg: 20 }],
  ] as const)("%s", (_, rotation, from, to, rotationAfter, after) => {
    const switched = switchBoomBase(rotation, { ...HANDHELD, ...from }, to);
    expect(switched.rotationDeg).toBe(rotationAfter);
    expect({ armDeg: switched.props.armDeg, baseDeg: switched.props.baseDeg, support: switched.props.support }).toEqual({
      ...after,
      support: to,
    });
  });
});

describe("boom angles", () => {
  it.each([
    [370, false, 10],
    [-20, false, 340],
    [22, true, 15],
    [353, true, 0],
  ])("%d° (snapped: %s) is %d°", (deg, snap, expected) => {
    expect(snapDeg(deg, snap)).toBe(expected);
  });

  it("measures the angle swept about a centre", () => {
    expect(sweptDeg({ x: 0, y: 0 }, { x: 10, y: 0 }, { x: 0, y: 10 })).toBeCloseTo(90, 6);
  });
});

describe("the boom's offered parts", () => {
  it("are both heads, and handheld or the C stand base", () => {
    expect([OFFERED_BOOM_HEADS, OFFERED_BOOM_SUPPORTS]).toEqual([
      ["mic-blimp", "mic-deadcat"],
      ["none", "cstand"],
    ]);
  });
});
