import { describe, expect, it } from "vitest";

import { mergeToolbarLayout, resolveIslandKind, TOOLBAR_SEPARATOR_ID } from "../activeIsland";
import { hexToHsv, hsvToHex, parseHex6, splitAlpha, withAlpha } from "../colour";
import { fitName } from "../cursorName";
import { gridLevels, gridPlacement, gridTile, MOVING_GRID_MAX_PIXELS } from "../gridLevels";
import { effectiveCornerRadius, maxCornerRadius, stepCornerRadius } from "../cornerRadius";
import { fitScale } from "../fitToViewport";
import { largestShapes } from "../thumbnailShapes";

describe("resolveIslandKind", () => {
  it.each([
    [{ toolId: "highlight", editing: null, selected: [] }, "draw"],
    [{ toolId: "line", editing: null, selected: [] }, "shape"],
    [{ toolId: "laser", editing: null, selected: [] }, "rest"],
    [{ toolId: "select", editing: { type: "note" }, selected: [] }, "note"],
    [{ toolId: "select", editing: null, selected: [{ type: "reelmark-media", props: { url: "u", kind: "video" } }] }, "media-player"],
    [{ toolId: "select", editing: null, selected: [{ type: "reelmark-media", props: { url: "", kind: "video" } }] }, "media-empty"],
    [{ toolId: "select", editing: null, selected: [{ type: "mystery" }] }, "selection"],
    [{ toolId: "select", editing: null, selected: [{ type: "geo" }, { type: "text" }] }, "selection"],
    [{ toolId: "hand", editing: null, selected: [] }, "rest"],
  ])("%j -> %s", (state, kind) => expect(resolveIslandKind(state)).toBe(kind));
});

describe("mergeToolbarLayout", () => {
  const item = (id: string) => ({ id, label: id, icon: id });
  const separator = (id: string) => ({ id, label: "" });
  const builtIn = [item("draw"), item("text"), item("note")];

  it("keeps own items, takes built-in ones by id, skips unknown ids and stray separators", () => {
    const own = item("text");
    const merged = mergeToolbarLayout(
      builtIn,
      [TOOLBAR_SEPARATOR_ID, "draw", TOOLBAR_SEPARATOR_ID, TOOLBAR_SEPARATOR_ID, "nope", own, "text", "note", TOOLBAR_SEPARATOR_ID],
      separator,
    );
    expect(merged.map((entry) => entry.id)).toEqual(["draw", "divider-2", "text", "note"]);
    expect(merged[2]).toBe(own);
  });
});

describe("colours", () => {
  it.each([
    ["12ab", null],
    ["12ab3c", "#12ab3c"],
    ["#12AB3C", "#12ab3c"],
    ["#12ab3c0", null],
  ])("hex field text %s sets %s", (text, expected) => expect(parseHex6(text)).toBe(expected));

  it("keeps an alpha of 40 % in the last two digits and reads it back", () => {
    expect(withAlpha("#6c8ebf", 40)).toBe("#6c8ebf66");
    expect(splitAlpha("#6c8ebf66")).toEqual({ hex: "#6c8ebf", alpha: 40 });
    expect(withAlpha("#6c8ebf", 100)).toBe("#6c8ebf");
  });

  it("turns hex into hue, saturation and value and back", () => {
    for (const hex of ["#e2864a", "#000000", "#ffffff", "#5c8a5a"]) expect(hsvToHex(hexToHsv(hex))).toBe(hex);
    expect(hexToHsv("nonsense")).toEqual({ h: 0, s: 0, v: 0 });
  });
});

describe("fitName", () => {
  it("cuts a long name to the longest prefix that fits with an ellipsis", () => {
    const measure = (text: string) => text.length * 5;
    const name = "Bartholomew Featherstonehaugh-Cholmondeley";
    const fitted = fitName(name, 120, "12px sans", measure);
    expect(fitted).toBe(`${name.slice(0, 23)}…`);
    expect(measure(fitted)).toBeLessThanOrEqual(120);
    expect(fitName("Ann", 120, "12px sans", measure)).toBe("Ann");
  });
});

describe("grid levels", () => {
  it("draw only the 64- and 16-unit levels at zoom 0.1, the second one faded", () => {
    const levels = gridLevels(0, 0, 0.1, 1);
    expect(levels.map((level) => level.step)).toEqual([64, 16]);
    expect(levels[1]!.opacity).toBeCloseTo((0.1 - 0.05) / (0.375 - 0.05));
  });

  it("draw every level fully at zoom 3", () => expect(gridLevels(0, 0, 3, 1).map((level) => level.opacity)).toEqual([1, 1, 1, 1]));

  it("tiles a small pitch with many dots per side", () => expect(gridTile(4)).toEqual({ perSide: 32, tile: 128, scale: 1 }));
});

describe("grid placement", () => {
  const positive = (value: number, by: number) => ((value % by) + by) % by;
  const viewport = { w: 1440, h: 900 };

  // The moved canvas must show every level's dots where drawing it for the camera would.
  it.each([
    [0, 0, 1, 10],
    [-12.25, 6.5, 1, 10],
    [123_456.7, -98_765.4, 1, 10],
    [-3_000, 41, 0.1, 10],
    [77.7, -0.3, 0.37, 8],
    [5, 5, 2, 10],
  ])("at camera (%s, %s) zoom %s, grid size %s, moves the canvas onto the camera's dots", (x, y, z, size) => {
    const placement = gridPlacement({ x, y, z, size, viewport, ratio: 1, zooming: false });
    const drawn = gridLevels(placement.drawX, placement.drawY, z, size);
    expect(placement.margin).toBeGreaterThan(0);
    expect(placement.offsetX).toBeLessThanOrEqual(0);
    expect(placement.offsetX + placement.margin).toBeGreaterThanOrEqual(0);
    expect(placement.offsetY).toBeLessThanOrEqual(0);
    expect(placement.offsetY + placement.margin).toBeGreaterThanOrEqual(0);
    gridLevels(x, y, z, size).forEach((level, index) => {
      const shownX = positive(drawn[index]!.phaseX + placement.offsetX, level.pitch);
      const shownY = positive(drawn[index]!.phaseY + placement.offsetY, level.pitch);
      // Distance on the circle of one pitch, so 0 and a hair under the pitch count as equal.
      const apart = (a: number, b: number) => Math.min(Math.abs(a - b), level.pitch - Math.abs(a - b));
      expect(apart(shownX, level.phaseX)).toBeLessThan(1e-6);
      expect(apart(shownY, level.phaseY)).toBeLessThan(1e-6);
    });
  });

  it("draws a canvas the viewport's size for the camera itself while zooming, or when a moving one would be too large", () => {
    const still = { drawX: -40.5, drawY: 12, margin: 0, offsetX: 0, offsetY: 0 };
    expect((viewport.w + 64 * 10 * 8) * (viewport.h + 64 * 10 * 8)).toBeGreaterThan(MOVING_GRID_MAX_PIXELS);
    expect(gridPlacement({ x: -40.5, y: 12, z: 8, size: 10, viewport, ratio: 1, zooming: false })).toEqual(still);
    expect(gridPlacement({ x: -40.5, y: 12, z: 1, size: 10, viewport, ratio: 1, zooming: true })).toEqual(still);
  });

  it("counts device pixels on dense screens", () => {
    const view = { x: 0, y: 0, z: 1, size: 10, viewport, zooming: false };
    expect(gridPlacement({ ...view, ratio: 1 }).margin).toBe(640);
    expect(gridPlacement({ ...view, ratio: 2 }).margin).toBe(0);
  });
});

describe("largestShapes", () => {
  it("keeps the largest in their own order, later ones first among equals", () => {
    const shapes = [1, 5, 3, 5, 2].map((area, index) => ({ index, area }));
    expect(largestShapes(shapes, (shape) => shape.area, 3).map((shape) => shape.index)).toEqual([1, 2, 3]);
  });
});

describe("fitScale", () => {
  it.each([
    [2000, 1000, 1000, 800, 0.36],
    [100, 100, 1000, 800, 1],
    [0, 100, 1000, 800, 1],
  ])("a %dx%d picture in a %dx%d view scales by %f", (w, h, viewW, viewH, expected) =>
    expect(fitScale(w, h, viewW, viewH)).toBeCloseTo(expected),
  );
});

describe("corner radius", () => {
  it.each([
    [50, 20, 20, 10],
    [8, 100, 30, 8],
    [-3, 100, 30, 0],
    [Number.NaN, 100, 30, 0],
    ["6", 100, 30, 0],
  ])("a stored %s on %dx%d draws %d", (stored, w, h, expected) => expect(effectiveCornerRadius(stored, w, h)).toBe(expected));

  it("limits a 100 x 30 rectangle to 15 and steps within 0..limit", () => {
    expect(maxCornerRadius(100, 30)).toBe(15);
    expect(stepCornerRadius(14.6, 1, 15)).toBe(15);
    expect(stepCornerRadius(15, 1, 15)).toBe(15);
    expect(stepCornerRadius(0, -1, 15)).toBe(0);
  });
});
