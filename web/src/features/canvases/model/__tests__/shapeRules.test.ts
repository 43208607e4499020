import { describe, expect, it } from "vitest";

import { keepArrowLength } from "../arrowLength";
import { cornerHandleOffset, radiusFromHandle } from "../cornerRadius";
import { readableTextOn } from "../colour";
import { featherOf } from "../feather";

describe("keepArrowLength", () => {
  const other = { x: 10, y: 10 };
  it.each([
    ["far enough: unchanged", { x: 12, y: 10 }, { x: 20, y: 10 }, "end", { x: 12, y: 10 }],
    ["onto the other end: half a unit along the old direction", { x: 10, y: 10 }, { x: 10, y: 30 }, "end", { x: 10, y: 10.5 }],
    ["just inside: pulled out to the minimum", { x: 10.2, y: 10 }, { x: 5, y: 10 }, "start", { x: 9.5, y: 10 }],
    ["zero-length end handle: +x", { x: 10, y: 10 }, { x: 10, y: 10 }, "end", { x: 10.5, y: 10 }],
    ["zero-length start handle: -x", { x: 10.1, y: 10 }, { x: 10, y: 10 }, "start", { x: 9.5, y: 10 }],
  ] as const)("%s", (_name, dragged, before, handle, expected) => {
    const kept = keepArrowLength(dragged, other, before, handle);
    expect(kept.x).toBeCloseTo(expected.x);
    expect(kept.y).toBeCloseTo(expected.y);
  });
});

describe("corner radius handle", () => {
  it("sits at the drawn radius, at least the hit size, within half the shorter side", () => {
    expect(cornerHandleOffset(40, 200, 100, 1, false)).toBe(40);
    expect(cornerHandleOffset(0, 200, 100, 1, false)).toBe(16);
    expect(cornerHandleOffset(0, 200, 100, 1, true)).toBe(30);
    expect(cornerHandleOffset(500, 200, 100, 1, false)).toBe(50);
  });

  it("is absent when its hit area no longer fits: a 20 x 20 square at zoom 0.5", () => {
    expect(cornerHandleOffset(50, 20, 20, 0.5, false)).toBeNull();
    expect(cornerHandleOffset(50, 20, 20, 2, false)).toBe(10);
  });

  it("turns a drag into the mean of the handle's coordinates, clamped", () => {
    expect(radiusFromHandle(10, 20, 200, 100)).toBe(15);
    expect(radiusFromHandle(-5, -9, 200, 100)).toBe(0);
    expect(radiusFromHandle(90, 90, 200, 100)).toBe(50);
  });
});

describe("featherOf", () => {
  it.each([
    [{ feather: 4 }, 4],
    [{ feather: 0 }, 0],
    [{ feather: -2 }, 0],
    [{ feather: Number.NaN }, 0],
    [{ feather: "3" }, 0],
    [{}, 0],
  ])("%j -> %d", (meta, feather) => expect(featherOf(meta)).toBe(feather));
});

describe("readableTextOn", () => {
  it.each([
    ["#f4d35e", "#1d1d1d"],
    ["#ffffff", "#1d1d1d"],
    ["#fff", "#1d1d1d"],
    ["#2b2622", "#f8f9fa"],
    ["#1971c2", "#f8f9fa"],
  ])("%s -> %s", (background, text) => expect(readableTextOn(background)).toBe(text));
});
