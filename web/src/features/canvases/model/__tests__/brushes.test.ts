import { describe, expect, it } from "vitest";

import { brushThicknessToScale, eraserRadiusPx, inkOutline, ringDiameters, thicknessPx, type RingInput } from "../brushes";

describe("brush sizes", () => {
  it.each([
    [0, 1, 0.1, 4],
    [0.01, 1, 0.129, 4.24],
    [0.25, 4, 0.825, 10],
    [0.5, 8, 1.55, 16],
    [1, 16, 3, 28],
    [2, 32, 3, 28],
  ])("thickness %s shows %spx, scales ink by %s and gives the eraser radius %s", (thickness, px, scale, radius) => {
    expect(thicknessPx(thickness)).toBe(px);
    expect(brushThicknessToScale(thickness)).toBeCloseTo(scale);
    expect(eraserRadiusPx(thickness)).toBeCloseTo(radius);
  });

  it.each([
    ["a highlight", { type: "highlight", isPen: false }, { size: 1 + 16 * 1.5 * 1.12, streamline: 0.5, simulatePressure: false }],
    [
      "a pen in the draw style",
      { type: "draw", dash: "draw", isPen: true, scale: 2 },
      { size: 1 + 1.2 * 9, streamline: 0.62, simulatePressure: false },
    ],
    ["a drawn mouse stroke", { type: "draw", dash: "draw", isPen: false }, { size: 4.5, streamline: 0.64, simulatePressure: true }],
    [
      "a wide solid stroke",
      { type: "draw", dash: "solid", size: "xl", isPen: false, scale: 1 },
      { size: 11, streamline: 0.64 + 0.1 * (2 / 7), simulatePressure: false },
    ],
  ] as const)("outline of %s", (_name, style, expected) => {
    const outline = inkOutline(style);
    expect(outline.size).toBeCloseTo(expected.size);
    expect(outline.streamline).toBeCloseTo(expected.streamline);
    expect(outline.simulatePressure).toBe(expected.simulatePressure);
  });
});

describe("ringDiameters", () => {
  const base: RingInput = {
    tool: "draw",
    subTool: "pencil",
    zoom: 2,
    stylus: false,
    fontSize: 16,
    strokeWidth: 2,
    thickness: { pencil: 0.25, marker: 0.5, highlight: 0.75, eraser: 0.5 },
    feather: { pencil: 0, marker: 4, highlight: 0 },
  };

  it.each([
    ["the eraser, at any zoom", { tool: "vector-eraser" }, 32, null],
    ["the pencil", {}, 4.5 * 0.825 * 2, null],
    ["the feathered marker", { subTool: "marker" }, 4.5 * 1.55 * 2, 4.5 * 1.55 * 2 + 2 * 2.2 * 4 * 2],
    ["the highlighter", { tool: "highlight", subTool: "highlight" }, 16 * 1.5 * 1.12 * (0.1 + 0.75 * 2.9) * 2, null],
  ] as const)("%s", (_name, change, diameter, feather) => {
    const rings = ringDiameters({ ...base, ...change });
    expect(rings.diameter).toBeCloseTo(diameter);
    if (feather === null) expect(rings.feather).toBeNull();
    else expect(rings.feather).toBeCloseTo(feather);
  });

  it("draws a pencil used with a stylus at its pressure-scaled width", () => {
    const d = 4.5 * 0.825;
    const pressure = 0.65 * 0.81 + 0.35 * Math.sin((0.81 * Math.PI) / 2);
    expect(ringDiameters({ ...base, stylus: true }).diameter).toBeCloseTo(2 * (1 + 1.2 * d) * pressure * 2);
  });
});
