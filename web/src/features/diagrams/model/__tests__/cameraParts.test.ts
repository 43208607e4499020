import { describe, expect, it } from "vitest";

import { cameraParts } from "../cameraParts";
import { anchorPoint } from "../spriteMounts";

describe("a camera's parts", () => {
  it("draw the stand under the body, its column tip on the camera anchor", () => {
    const { parts } = cameraParts("dslr", "tripod-small", false);
    expect(parts.map((part) => part.alt)).toEqual(["Stand", "Camera"]);
    const tip = anchorPoint(parts[0]!.asset, "column-tip")!;
    expect(tip.x).toBeCloseTo(0, 9);
    expect(tip.y).toBeCloseTo(9.841, 3);
  });

  it.each([
    ["without a stand", "none", false],
    ["on a dolly, whose tripod holds it", "tripod", true],
    ["with a stand it cannot mount", "tripod-small", false],
  ] as const)("draw the body alone %s", (_what, support, onDolly) => {
    const { parts, bounds } = cameraParts("cinema", support, onDolly);
    expect(parts.map((part) => part.alt)).toEqual(["Camera"]);
    expect(bounds.width).toBeCloseTo(30.058, 3);
    expect(bounds.height).toBeCloseTo(51.638, 3);
  });
});
