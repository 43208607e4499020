import { describe, expect, it } from "vitest";

import { claimSnapOwner, emptySnapTarget, nextSnapSeq, releaseSnapOwner, snapTargetOf } from "../snapTarget";

describe("snapTargetOf", () => {
  it.each([
    [{ left: 1234.3, top: 0, width: 46, height: 44 }, 1.5, { x: 1851, y: 0, width: 69, height: 66 }],
    [{ left: 10.4, top: 0.6, width: 46, height: 44 }, 1, { x: 10, y: 1, width: 46, height: 44 }],
    [{ left: 100, top: 0, width: 46, height: 44 }, 0, { x: 100, y: 0, width: 46, height: 44 }],
    [{ left: 100, top: 0, width: 46, height: 44 }, Number.NaN, { x: 100, y: 0, width: 46, height: 44 }],
    [{ left: 100.25, top: 0, width: 46.25, height: 44 }, 2, { x: 201, y: 0, width: 93, height: 88 }],
  ])("scales %j by %d and rounds each number", (rect, ratio, expected) => {
    expect(snapTargetOf(rect, ratio, 7)).toEqual({ ...expected, seq: 7 });
  });

  it("numbers requests strictly rising, the empty target included", () => {
    const first = nextSnapSeq();
    const empty = emptySnapTarget(nextSnapSeq());
    expect(empty).toEqual({ x: 0, y: 0, width: 0, height: 0, seq: first + 1 });
  });
});

describe("snap target ownership", () => {
  it("lets only the latest owner clear the overlay", () => {
    const earlier = claimSnapOwner();
    const later = claimSnapOwner();
    expect(releaseSnapOwner(earlier)).toBe(false);
    expect(releaseSnapOwner(later)).toBe(true);
    expect(releaseSnapOwner(later)).toBe(false);
  });
});
