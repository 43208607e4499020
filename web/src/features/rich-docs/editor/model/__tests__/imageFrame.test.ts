import { describe, expect, it } from "vitest";

import { draggedFrame, imageHeightPx, keyedFrame } from "../imageFrame";

describe("draggedFrame", () => {
  it.each([
    // start, delta, editor width, zoom, expected
    [{ width: 400, height: 300 }, { dx: 100, dy: 50 }, 1000, 1, { widthPct: 50, heightPx: 350 }],
    [{ width: 400, height: 300 }, { dx: -1000, dy: -1000 }, 1000, 1, { widthPct: 20, heightPx: 80 }],
    [{ width: 900, height: 300 }, { dx: 500, dy: 0 }, 1000, 1, { widthPct: 100, heightPx: 300 }],
    [{ width: 600, height: 300 }, { dx: 0, dy: -500 }, 1200, 1.5, { widthPct: 50, heightPx: 80 }],
    [{ width: 600, height: 300 }, { dx: 0, dy: 0 }, 1200, 1.5, { widthPct: 50, heightPx: 200 }],
  ])("from %o by %o in %d px at zoom %d", (start, delta, editorWidth, zoom, expected) => {
    expect(draggedFrame(start, delta, editorWidth, zoom)).toEqual(expected);
  });
});

describe("keyedFrame", () => {
  const rendered = { width: 500, height: 250 };
  it.each([
    ["ArrowDown", false, { widthPct: 50, heightPx: 0 }, { widthPct: 50, heightPx: 252 }],
    ["ArrowUp", true, { widthPct: 50, heightPx: 120 }, { widthPct: 50, heightPx: 110 }],
    ["ArrowUp", true, { widthPct: 50, heightPx: 85 }, { widthPct: 50, heightPx: 80 }],
    ["ArrowRight", false, { widthPct: 50, heightPx: 120 }, { widthPct: 50.2, heightPx: 120 }],
    ["ArrowLeft", true, { widthPct: 50, heightPx: 0 }, { widthPct: 49, heightPx: 250 }],
  ])("%s (shift %s) on %o", (key, shift, frame, expected) => {
    expect(keyedFrame(key, shift, frame, rendered, 1000, 1)).toEqual(expected);
  });

  it("ignores other keys", () => {
    expect(keyedFrame("Enter", false, { widthPct: 50, heightPx: 0 }, rendered, 1000, 1)).toBeNull();
  });
});

describe("imageHeightPx", () => {
  it.each([
    [240, 240],
    [0, 0],
    [-5, 0],
    ["300", 0],
    [Number.NaN, 0],
  ])("%o reads as %d", (value, expected) => {
    expect(imageHeightPx(value)).toBe(expected);
  });
});
