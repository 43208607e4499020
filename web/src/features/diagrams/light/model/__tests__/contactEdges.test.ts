import { describe, expect, it } from "vitest";

import { CONTACT_ROW_TEXELS, packContactEdges } from "../contactEdges";

describe("packContactEdges", () => {
  it("packs one edge per texel, nearest first, in rows of 256", () => {
    const edges = Array.from({ length: CONTACT_ROW_TEXELS + 1 }, (_, i) => ({
      a: { x: i, y: 1000 - i },
      b: { x: i + 1, y: 1001 - i },
    }));
    const packed = packContactEdges(edges);
    expect(packed).toMatchObject({ width: 256, rows: 2, count: 257 });
    expect(packed.data.length).toBe(2 * 256 * 4);
    expect([...packed.data.slice(0, 4)]).toEqual([256, 744, 257, 745]);
    expect([...packed.data.slice(256 * 4, 256 * 4 + 4)]).toEqual([0, 1000, 1, 1001]);
  });
});
