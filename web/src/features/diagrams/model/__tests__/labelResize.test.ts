import { describe, expect, it } from "vitest";

import { resizeLabel } from "../labelResize";

const start = { w: 240, scale: 1, layoutWidth: 240, layoutHeight: 42 };

describe("resizeLabel", () => {
  it.each([
    // handle, scaleX, scaleY → w, h, offset of the top-left corner
    ["bottom_right doubling the height scales by 2 and keeps the wrap width", "bottom_right", 1.2, 2, 240, 84, { x: 0, y: 0 }],
    ["the right edge to 100 wraps at the minimum width", "right", 100 / 240, 1, 144, 42, { x: 0, y: 0 }],
    ["the left edge keeps the right edge in place", "left", 0.75, 1, 180, 42, { x: 60, y: 0 }],
    ["the right edge dragged over the left edge mirrors to the left of it", "right", -1, 1, 240, 42, { x: -240, y: 0 }],
    ["the top handle keeps the bottom and the horizontal centre", "top", 1, 2, 240, 84, { x: -120, y: -42 }],
    ["a corner scaled beyond the limit stops at 4", "top_left", 10, 3, 240, 168, { x: -720, y: -126 }],
    ["a corner scaled below the limit stops at 0.5", "bottom_left", 0.1, 0.2, 240, 21, { x: 120, y: 0 }],
    ["the bottom handle dragged over the top mirrors above it", "bottom", 1, -1, 240, 42, { x: 0, y: -42 }],
  ] as const)("%s", (_, handle, scaleX, scaleY, w, h, offset) => {
    const result = resizeLabel(start, handle, scaleX, scaleY);
    expect(result.w).toBeCloseTo(w, 9);
    expect(result.h).toBeCloseTo(h, 9);
    expect(result.offset.x).toBeCloseTo(offset.x, 9);
    expect(result.offset.y).toBeCloseTo(offset.y, 9);
  });

  it("scales by a side handle while a multi-shape selection is scaled", () => {
    expect(resizeLabel(start, "right", 2, 1, false)).toEqual({ w: 240, h: 84, offset: { x: 0, y: -21 } });
  });

  it("keeps the scale when only the wrap width changes", () => {
    expect(resizeLabel({ ...start, scale: 2 }, "right", 1.5, 1)).toEqual({ w: 360, h: 84, offset: { x: 0, y: 0 } });
  });
});
