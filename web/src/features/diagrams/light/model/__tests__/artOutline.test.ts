import { describe, expect, it } from "vitest";

import { sampleOutline } from "../artOutline";
import { elementPathData } from "../artPathData";
import { computeOutlineForShape } from "../sceneryOutline";
import { rectElement } from "./fixtures/rectElement";

// Art 256 units wide, so samples are about 1 unit apart.
const extent = { left: 0, top: 0, right: 256, bottom: 128 };

describe("sampleOutline", () => {
  // Two overlapping squares: where each runs inside the other, its edge is not on the outline.
  const pieces = sampleOutline([rectElement(0, 0, 128, 128), rectElement(64, 32, 128, 64)], extent);

  it("keeps only the edges on the outside of the art, with normals pointing out", () => {
    for (const { samples } of pieces) {
      for (const s of samples) {
        const outside = { x: s.midpoint.x + s.normal.x * 2, y: s.midpoint.y + s.normal.y * 2 };
        const inside = { x: s.midpoint.x - s.normal.x * 2, y: s.midpoint.y - s.normal.y * 2 };
        const filled = (p: { x: number; y: number }) =>
          (p.x > 0 && p.x < 128 && p.y > 0 && p.y < 128) || (p.x > 64 && p.x < 192 && p.y > 32 && p.y < 96);
        expect([filled(outside), filled(inside)]).toEqual([false, true]);
      }
    }
    // The second square's left side, from (64, 96) up to (64, 32), lies inside the first.
    expect(pieces[1]!.samples.some((s) => s.midpoint.x === 64)).toBe(false);
    expect(pieces[1]!.samples.some((s) => s.midpoint.x === 192)).toBe(true);
  });

  it("gives each sample its stretch of the element's path", () => {
    const first = pieces[0]!.samples;
    // 512 units of path in 512 segments; the first square keeps its top and left sides whole.
    expect(first[0]).toMatchObject({ start: 0, end: 1 / 512, a: { x: 0, y: 0 }, midpoint: { x: 0.5, y: 0 }, normal: { x: 0, y: -1 } });
    expect(first.filter((s) => s.midpoint.y === 0)).toHaveLength(128);
    expect(first.filter((s) => s.midpoint.x === 0)).toHaveLength(128);
  });
});

describe("outlineForShape", () => {
  const [piece] = sampleOutline([rectElement(0, 0, 256, 128)], extent);
  // Stretched to a 512 × 128 cm shape, turned a quarter and moved to (1000, 0).
  const outline = computeOutlineForShape(
    { id: "shape:t", kind: "table", w: 512, h: 128, pageTransform: { a: 0, b: 1, c: -1, d: 0, e: 1000, f: 0 } },
    { extent, pieces: [piece!] },
  );

  it("keeps the shape's area, perimeter and the larger stretch", () => {
    expect(outline.area).toBeCloseTo(512 * 128, 6);
    expect(outline.perimeter).toBeCloseTo(2 * (512 + 128), 6);
    expect(outline.strokeScale).toBe(2);
  });

  it("carries samples and unit normals into the page", () => {
    const top = outline.pieces[0]!.samples[0]!;
    // The art's top-left corner lands at the page origin of the shape, its top edge now facing +x.
    expect(top.a).toEqual({ x: 1000, y: 0 });
    expect(top.normal.x).toBeCloseTo(1, 12);
    expect(top.normal.y).toBeCloseTo(0, 12);
    const right = outline.pieces[0]!.samples.find((s) => s.midpoint.y > 511)!;
    expect(Math.hypot(right.normal.x, right.normal.y)).toBeCloseTo(1, 12);
  });
});

describe("elementPathData", () => {
  const attributes = (values: Record<string, string>) => (name: string) => values[name] ?? null;
  it.each<[string, Record<string, string>, string | null]>([
    ["rect", { x: "1", y: "2", width: "10", height: "4" }, "M1,2H11V6H1Z"],
    ["rect", { width: "10", height: "4", rx: "3" }, "M3,0H7A3,2 0 0 1 10,2V2A3,2 0 0 1 7,4H3A3,2 0 0 1 0,2V2A3,2 0 0 1 3,0Z"],
    ["circle", { cx: "5", cy: "5", r: "2" }, "M3,5A2,2 0 1 0 7,5A2,2 0 1 0 3,5Z"],
    ["ellipse", { cx: "0", cy: "0", rx: "4", ry: "1" }, "M-4,0A4,1 0 1 0 4,0A4,1 0 1 0 -4,0Z"],
    ["polygon", { points: "0,0 10,0 5,8" }, "M0,0L10,0L5,8Z"],
    ["path", { d: "M0 0L1 1Z" }, "M0 0L1 1Z"],
    ["rect", { width: "0", height: "4" }, null],
    ["line", { x1: "0", y1: "0", x2: "1", y2: "1" }, null],
  ])("%s %o", (tag, values, expected) => {
    expect(elementPathData(tag, attributes(values))).toBe(expected);
  });
});
