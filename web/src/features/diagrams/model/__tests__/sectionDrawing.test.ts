import { describe, expect, it } from "vitest";

import { drawnSectionEnd, drawnSectionStart, followJoint, translateSnap } from "../sectionDrawing";

const deg = (r: number) => Math.round(((r * 180) / Math.PI) * 1000) / 1000;
const origin = { x: 0, y: 0 };

const r3 = (v: number) => Math.round(v * 1000) / 1000 + 0;
const sectionFrom = (start: { x: number; y: number }, end: { x: number; y: number }) => ({
  start,
  end,
  lengthCm: Math.hypot(end.x - start.x, end.y - start.y),
});
const endsOf = (sections: { start: { x: number; y: number }; end: { x: number; y: number } }[]) =>
  sections.flatMap((s) => [s.start, s.end]);

describe("drawnSectionEnd", () => {
  it.each([
    ["snaps a nearly level pointer to 0°", { x: 300, y: 20 }, false, 0, 300],
    ["keeps the exact direction with Ctrl held", { x: 300, y: 20 }, true, deg(Math.atan2(20, 300)), Math.hypot(300, 20)],
    ["snaps near a diagonal to 45°", { x: 200, y: 190 }, false, 45, (200 + 190) / Math.SQRT2],
    ["never draws shorter than the minimum", { x: 3, y: 0 }, false, 0, 10],
  ])("%s", (_, pointer, precise, angle, length) => {
    const end = drawnSectionEnd(origin, pointer, [], [], 10, 8, precise);
    expect(deg(end.rotation)).toBe(angle);
    expect(end.lengthCm).toBeCloseTo(length, 9);
    expect([end.guides, end.match]).toEqual([[], null]);
  });

  it("ends exactly on an existing end within 30 cm, whatever the direction", () => {
    const end = drawnSectionEnd(origin, { x: 390, y: 20 }, [{ x: 400, y: 35 }], [], 10, 8, false);
    expect(end.rotation).toBeCloseTo(Math.atan2(35, 400), 12);
    expect(end.lengthCm).toBeCloseTo(Math.hypot(400, 35), 12);
    expect(drawnSectionEnd(origin, { x: 5, y: 0 }, [{ x: 4, y: 0 }], [], 10, 8, false).lengthCm).toBe(10);
  });

  // Existing walls: one standing at x = 300 from y = 200 to 500, and a far 250 cm one.
  const standing = sectionFrom({ x: 300, y: 200 }, { x: 300, y: 500 });
  const far = sectionFrom({ x: 1000, y: 1000 }, { x: 1250, y: 1000 });
  const page = [standing, far];
  it.each([
    [
      "a level wall stops on the x of an aligned end (and matches the standing wall)",
      { x: 304, y: 20 },
      0,
      300,
      [["x", { x: 300, y: 200 }]],
      0,
    ],
    ["a diagonal wall stops where its end meets an aligned x", { x: 305, y: 297 }, 45, 300 * Math.SQRT2, [["x", { x: 300, y: 200 }]], null],
    [
      "a free direction moves its end onto the aligned x",
      { x: 296, y: 90 },
      r3(deg(Math.atan2(90, 300))),
      Math.hypot(300, 90),
      [["x", { x: 300, y: 200 }]],
      null,
    ],
    ["without an aligned end it takes an existing length within reach", { x: 246, y: -3 }, 0, 250, [], 1],
    ["a length equal to an existing one is a match", { x: -2, y: -300 }, -90, 300, [], 0],
  ])("%s", (_, pointer, angle, length, guides, match) => {
    const end = drawnSectionEnd(origin, pointer, endsOf(page), page, 10, 8, false);
    expect(r3(deg(end.rotation))).toBe(angle);
    expect(end.lengthCm).toBeCloseTo(length, 9);
    expect(end.guides.map((g) => [g.axis, g.source])).toEqual(guides);
    expect(end.match).toBe(match);
  });

  it("draws with Ctrl held without alignment, same length or guides", () => {
    const end = drawnSectionEnd(origin, { x: 304, y: 0 }, endsOf(page), page, 10, 8, true);
    expect([end.lengthCm, end.guides, end.match]).toEqual([304, [], null]);
  });
});

describe("drawnSectionStart", () => {
  const ends = [
    { x: 100, y: 0 },
    { x: 120, y: 0 },
    { x: 0, y: 252 },
  ];
  it.each([
    ["starts on the nearest end within 30 cm, guided by the end level with it", { x: 112, y: 5 }, false, { x: 120, y: 0 }, ["y"]],
    ["lines the start up with ends aligned within the tolerance", { x: 103, y: 247 }, false, { x: 100, y: 252 }, ["x", "y"]],
    ["takes the pointer itself with Ctrl held", { x: 103, y: 247 }, true, { x: 103, y: 247 }, []],
    ["takes the pointer where nothing is aligned", { x: 200, y: 100 }, false, { x: 200, y: 100 }, []],
  ])("%s", (_, pointer, precise, point, axes) => {
    const start = drawnSectionStart(pointer, ends, 8, precise);
    expect(start.point).toEqual(point);
    expect(start.guides.map((g) => g.axis)).toEqual(axes);
  });

  it("aligns to the nearer of two ends, then to the one nearer the pointer", () => {
    expect(drawnSectionStart({ x: 110, y: 80 }, ends, 8, false).point.x).toBe(110);
    expect(drawnSectionStart({ x: 104, y: 80 }, ends, 8, false).point.x).toBe(100);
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
