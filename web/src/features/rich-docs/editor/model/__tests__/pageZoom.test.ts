import { describe, expect, it } from "vitest";

import { canZoomIn, canZoomOut, effectiveZoom, fitZoom, pageWidth, wheelZoom, zoomInStep, zoomOutStep } from "../pageZoom";

describe("page zoom", () => {
  it.each([
    [1300, 1.5, 816],
    [1000, 1.1, 816],
    [700, 1, 700],
    [null, 1, 816],
  ])("a %s px pane fits at %s with a %s px page", (available, zoom, width) => {
    expect(fitZoom("page", available)).toBe(zoom);
    expect(pageWidth("page", available)).toBe(width);
  });

  it("zooms by steps and stops at each mode's lowest zoom", () => {
    expect(zoomInStep(1)).toBe(1.1);
    expect(zoomInStep(1.05)).toBe(1.1);
    expect(zoomOutStep(1.1)).toBe(1);
    expect(canZoomIn(2)).toBe(false);
    expect(canZoomOut(0.5, "page")).toBe(false);
    expect(canZoomOut(1, "full")).toBe(false);
    expect(canZoomOut(1, "page")).toBe(true);
    expect(effectiveZoom(0.5, "full", 900)).toBe(1);
    expect(effectiveZoom(Number.NaN, "page", 900)).toBe(1);
    expect(fitZoom("full", 1300)).toBe(1);
  });

  it("turns wheel travel into a bounded zoom", () => {
    expect(wheelZoom(1, -100, "page")).toBeCloseTo(Math.exp(0.5));
    expect(wheelZoom(1, 10_000, "page")).toBe(0.5);
    expect(wheelZoom(1, 10_000, "full")).toBe(1);
  });
});
