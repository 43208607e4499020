import { describe, expect, it } from "vitest";

import type { Point } from "../../../model/vec";
import { buildShadowFrame } from "../shadowFrame";
import { foliageInputs, type ShadowView, zoomInputsFit } from "../shadowScene";

const rectangle = (minX: number, minY: number, maxX: number, maxY: number): Point[] => [
  { x: minX, y: minY },
  { x: maxX, y: minY },
  { x: maxX, y: maxY },
  { x: minX, y: maxY },
];
const frame = (id: string, foliage: boolean) =>
  buildShadowFrame(
    { x: 0, y: 0 },
    10,
    { id, footprint: rectangle(-100, 200, 100, 260), transmission: foliage ? 0.5 : 0, foliage, bounce: 0 },
    [],
    id,
  )!;
const viewOf = (width: number, height: number): ShadowView[] => [
  {
    scene: {
      axisStart: { x: 0, y: 0 },
      axisEnd: { x: 0, y: 600 },
      colour: "#FFFFFF",
      intensity: 1,
      shadows: [frame("hedge", true), frame("crate", false)],
    },
    view: { x: -width / 2, y: 0, width, height },
  },
];

describe("foliageInputs", () => {
  it("asks for each hedge in view at the largest size and at the current scale", () => {
    const inputs = foliageInputs(viewOf(600, 600), 0.5, 8192)!;
    expect(inputs.zoom.map((j) => j.request.id)).toEqual(["hedge"]);
    expect(inputs.resting.map((j) => j.request.scale)).toEqual([0.5]);
    expect(Math.max(inputs.zoom[0]!.request.width, inputs.zoom[0]!.request.height)).toBe(4096);
    expect(zoomInputsFit(viewOf(600, 600), 8192)).toBe(true);
  });

  it("prepares nothing when a hedge's pattern spans more leaf cells than are safe", () => {
    expect(foliageInputs(viewOf(200_000, 200_000), 0.5, 8192)).toBeNull();
    expect(zoomInputsFit(viewOf(200_000, 200_000), 8192)).toBe(false);
  });
});
