import { describe, expect, it } from "vitest";

import { drawnSectionEnd, drawnSectionStart, followJoint, translateSnap } from "../sectionDrawing";

const deg = (r: number) => Math.round(((r * 180) / Math.PI) * 1000) / 1000;
const origin = { x: 0, y: 0 };

describe("drawnSectionEnd", () => {
  it.each([
    ["snaps a nearly level pointer to 0°", { x: 300, y: 20 }, true, 0, 300],
    ["keeps the exact direction with Ctrl held", { x: 300, y: 20 }, false, deg(Math.atan2(20, 300)), Math.hypot(300, 20)],
    ["snaps near a diagonal to 45°", { x: 200, y: 190 }, true, 45, (200 + 190) / Math.SQRT2],
    ["never draws shorter than the minimum", { x: 3, y: 0 }, true, 0, 10],
  ])("%s", (_, pointer, snap, angle, length) => {
    const end = drawnSectionEnd(origin, pointer, [], 10, snap);
    expect(deg(end.rotation)).toBe(angle);
    expect(end.lengthCm).toBeCloseTo(length, 9);
  });

  it("ends exactly on an existing end within 30 cm, whatever the direction", () => {
    const end = drawnSectionEnd(origin, { x: 390, y: 20 }, [{ x: 400, y: 35 }], 10, true);
    expect(end.rotation).toBeCloseTo(Math.atan2(35, 400), 12);
    expect(end.lengthCm).toBeCloseTo(Math.hypot(400, 35), 12);
    expect(drawnSectionEnd(origin, { x: 5, y: 0 }, [{ x: 4, y: 0 }], 10, true).lengthCm).toBe(10);
  });
});

describe("drawnSectionStart", () => {
  it("starts on the nearest end within 30 cm, else at the pointer", () => {
    const ends = [
      { x: 100, y: 0 },
      { x: 120, y: 0 },
    ];
    expect(drawnSectionStart({ x: 112, y: 5 }, ends)).toEqual({ x: 120, y: 0 });
    expect(drawnSectionStart({ x: 200, y: 0 }, ends)).toEqual({ x: 200, y: 0 });
  });
});

describe("translateSnap", () => {
  it("shifts the nearer end onto the nearest other end within 30 cm", () => {
    const own = [
      { x: 0, y: 0 },
      { x: 400, y: 0 },
    ];
    expect(
      translateSnap(own, [
        { x: 410, y: 12 },
        { x: -25, y: 0 },
      ]),
    ).toEqual({ x: 10, y: 12 });
    expect(translateSnap(own, [{ x: 440, y: 0 }])).toBeNull();
  });
});

describe("followJoint", () => {
  it("rebuilds each member from its fixed end to the moved joint", () => {
    const rebuilt = followJoint(
      [
        { fixed: { x: 0, y: 0 }, atStart: false },
        { fixed: { x: 400, y: 400 }, atStart: true },
      ],
      { x: 400, y: 100 },
      10,
    )!;
    expect(rebuilt[0]).toEqual({ x: 0, y: 0, rotation: Math.atan2(100, 400), lengthCm: Math.hypot(400, 100) });
    expect(rebuilt[1]!.x).toBe(400);
    expect(rebuilt[1]!.y).toBe(100);
    expect(deg(rebuilt[1]!.rotation)).toBe(90);
    expect(rebuilt[1]!.lengthCm).toBe(300);
  });

  it("refuses a joint brought within the minimum length of a far end", () => {
    expect(followJoint([{ fixed: { x: 0, y: 0 }, atStart: false }], { x: 9, y: 0 }, 10)).toBeNull();
  });
});
