import { describe, expect, it } from "vitest";

import { emptySummedAreaBuffers, summedAreaTable, summedAt } from "../summedArea";

// RGBA pixels from rows of alpha values.
const rgba = (rows: number[][]) => rows.flat().flatMap((alpha) => [0, 0, 0, alpha]);

describe("summedAreaTable", () => {
  const area = summedAreaTable(
    rgba([
      [255, 0, 10],
      [1, 2, 3],
    ]),
    3,
    2,
    emptySummedAreaBuffers(),
  );

  it.each([
    [0, 0, 0],
    [0, 3, 0],
    [2, 0, 0],
    [1, 1, 255],
    [1, 3, 265],
    [2, 1, 256],
    [2, 2, 258],
    [2, 3, 271],
  ])("entry (%i, %i) sums the alpha above and to the left: %i", (i, j, sum) => {
    expect(summedAt(area, i, j)).toBe(sum);
  });

  it("sizes the table (width + 1) x (height + 1) pairs and gives the mean cover", () => {
    expect(area.sat).toHaveLength(4 * 3 * 2);
    expect(area.mean).toBeCloseTo(271 / (6 * 255), 12);
  });

  it("keeps large sums exact as pairs of 32-bit floats", () => {
    const width = 300;
    const height = 300;
    const full = new Uint8ClampedArray(width * height * 4).fill(255);
    const big = summedAreaTable(full, width, height, emptySummedAreaBuffers());
    expect(summedAt(big, height, width)).toBe(255 * width * height);
    expect(big.sat[(height * (width + 1) + width) * 2 + 1]).toBeLessThan(4096);
    expect(big.mean).toBe(1);
  });

  it("reuses its buffers and hands out a table of its own", () => {
    const buffers = emptySummedAreaBuffers();
    const first = summedAreaTable(rgba([[9, 9, 9, 9]]), 4, 1, buffers);
    const kept = buffers.table;
    const second = summedAreaTable(rgba([[1]]), 1, 1, buffers);
    expect(buffers.table).toBe(kept);
    expect(summedAt(first, 1, 4)).toBe(36);
    expect(summedAt(second, 1, 1)).toBe(1);
    expect(second.sat).toHaveLength(8);
  });
});
