import { describe, expect, it } from "vitest";

import { cutStroke, hitSpan, type InkPoint, type StrokeCut } from "../cutStroke";

// A straight stroke whose smoothed points are its inputs, so the cuts can be read off the numbers.
function line(xs: number[], y = 0): InkPoint[] {
  return xs.map((x) => ({ x, y, z: 0.5 }));
}

function cutOf(inputs: InkPoint[], a: [number, number], b: [number, number], extra: Partial<StrokeCut> = {}) {
  return cutStroke({
    inputs,
    strokePoints: inputs.map((input, index) => ({ point: { x: input.x, y: input.y }, input, index })),
    a: { x: a[0], y: a[1] },
    b: { x: b[0], y: b[1] },
    radius: 5,
    minLength: 2,
    size: 4,
    streamline: 0.5,
    ...extra,
  });
}

const xsOf = (result: ReturnType<typeof cutStroke>) =>
  result === "untouched" ? result : result.map((piece) => piece.map((p) => Math.round(p.x * 100) / 100));

describe("cutStroke", () => {
  const stroke = line([0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100]);

  it.each([
    ["an eraser that passes far away", stroke, [50, 40], [60, 40], "untouched"],
    ["a stroke with no points", [], [0, 0], [0, 0], "untouched"],
    ["a dot within the radius", line([10]), [13, 3], [13, 3], []],
    ["a dot outside the radius", line([10]), [20, 20], [20, 20], "untouched"],
    ["a dot the eraser's path passes", line([10], 0), [0, -3], [30, -3], []],
    ["a sweep along the whole stroke", stroke, [-10, 0], [110, 0], []],
  ] as const)("%s", (_name, inputs, a, b, expected) => {
    expect(xsOf(cutOf([...inputs], [...a], [...b]))).toEqual(expected);
  });

  it("splits a stroke crossed in its middle into two pieces and drops the part under the eraser", () => {
    const pieces = cutOf(stroke, [50, -20], [50, 20]);
    if (pieces === "untouched") throw new Error("the stroke should have been cut");
    expect(pieces).toHaveLength(2);
    const [left = [], right = []] = pieces;
    expect(left[0]?.x).toBe(0);
    expect(left.at(-1)?.x).toBeCloseTo(45);
    expect(right[0]?.x).toBeCloseTo(55);
    expect(right.at(-1)?.x).toBe(100);
    for (const piece of pieces) for (const p of piece) expect(Math.abs(p.x - 50)).toBeGreaterThanOrEqual(5 - 1e-6);
  });

  it("cuts the end of a stroke off, keeping one piece", () => {
    expect(xsOf(cutOf(stroke, [100, -20], [100, 20]))).toEqual([[0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95]]);
  });

  it("deletes a stroke whose remaining pieces are all shorter than its width", () => {
    const short = line([0, 10, 20]);
    expect(cutOf(short, [10, -20], [10, 20], { minLength: 6 })).toEqual([]);
    expect(xsOf(cutOf(short, [10, -20], [10, 20], { minLength: 5 }))).toEqual([
      [0, 5],
      [15, 20],
    ]);
  });

  it("keeps the pressure of the erased stroke at the cut", () => {
    const inputs = [
      { x: 0, y: 0, z: 0.2 },
      { x: 100, y: 0, z: 0.6 },
    ];
    const pieces = cutOf(inputs, [50, -20], [50, 20]);
    if (pieces === "untouched") throw new Error("the stroke should have been cut");
    expect(pieces[0]?.[1]?.z).toBeCloseTo(0.38);
    expect(pieces[1]?.[0]?.z).toBeCloseTo(0.42);
  });
});

describe("hitSpan", () => {
  const root3 = Math.sqrt(3);
  it.each([
    ["the disc around the eraser's point", [0, 0], [10, 0], [5, 1], [5, 1], [0.5 - root3 / 10, 0.5 + root3 / 10]],
    ["a zero-length stroke segment inside the disc", [3, 3], [3, 3], [3, 4], [3, 4], [0, 1]],
    ["the band and both discs of a moving eraser", [0, 0], [10, 0], [2, -1], [8, -1], [0.2 - root3 / 10, 0.8 + root3 / 10]],
    ["a band reaching past the segment's ends", [0, 0], [10, 0], [-5, 1], [15, 1], [0, 1]],
    ["a parallel segment out of reach", [0, 0], [10, 0], [0, 5], [10, 5], null],
  ] as const)("%s", (_name, p0, p1, a, b, expected) => {
    const pt = ([x, y]: readonly [number, number]) => ({ x, y });
    const span = hitSpan(pt(p0), pt(p1), pt(a), pt(b), 2);
    if (expected === null) return expect(span).toBeNull();
    expect(span?.[0]).toBeCloseTo(expected[0]);
    expect(span?.[1]).toBeCloseTo(expected[1]);
  });
});
