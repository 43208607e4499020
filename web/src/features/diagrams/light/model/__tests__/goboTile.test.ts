import { describe, expect, it } from "vitest";

import { goboTileAlpha } from "../goboTile";

const n = 96;
const at = (alpha: Uint8ClampedArray, x: number, y: number) => alpha[y * n + x]!;
const mean = (alpha: Uint8ClampedArray) => alpha.reduce((s, a) => s + a, 0) / alpha.length;

describe("goboTileAlpha", () => {
  it("stripes blinds with four horizontal slat shadows", () => {
    const alpha = goboTileAlpha("blinds");
    const column = Array.from({ length: n }, (_, y) => at(alpha, 10, y));
    // Every row is one value across.
    for (let y = 0; y < n; y++) expect(new Set(Array.from({ length: n }, (_, x) => at(alpha, x, y))).size).toBe(1);
    const dark = column.map((a) => a < 128);
    const shadows = dark.filter((d, y) => d && !dark[(y + n - 1) % n]).length;
    expect(shadows).toBe(4);
    expect(at(alpha, 0, 0)).toBeLessThan(at(alpha, 0, 12));
  });

  it("grids a window two by two, dark on the frame and light in the panes", () => {
    const alpha = goboTileAlpha("window");
    expect(at(alpha, 24, 24)).toBeGreaterThan(190);
    expect(at(alpha, 48, 24)).toBeLessThan(40);
    expect(at(alpha, 24, 0)).toBeLessThan(40);
    expect(at(alpha, 24, 24)).toBe(at(alpha, 72, 72));
  });

  it.each(["blinds", "window"] as const)("centres the contrast of %s on half opacity and wraps its blur", (kind) => {
    const alpha = goboTileAlpha(kind);
    expect(mean(alpha)).toBeCloseTo(127.5, 0);
    // The tile repeats seamlessly: the first and last rows mirror each other.
    for (let x = 0; x < n; x++) expect(at(alpha, x, 0)).toBe(at(alpha, x, n - 1));
  });
});
