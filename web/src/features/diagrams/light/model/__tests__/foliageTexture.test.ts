import { describe, expect, it } from "vitest";

import { foliageBounds, foliageJob, foliageTextureSize } from "../foliageTexture";
import { buildShadowFrame } from "../shadowFrame";

const hedge = buildShadowFrame({ x: 0, y: 0 }, 10, {
  id: "hedge",
  footprint: [
    { x: -100, y: 200 },
    { x: 100, y: 200 },
    { x: 100, y: 260 },
    { x: -100, y: 260 },
  ],
  transmission: 0.5,
  foliage: true,
  bounce: 0,
})!;

describe("foliageBounds", () => {
  it("covers the region widened by half the widest blur, on a 256 cm grid around the object's centre", () => {
    // n = min(1024, 20 * (600 - 200) / 200) / 2 = 20; distance 230.
    expect(foliageBounds(hedge, { left: -150, right: 150, near: 200, far: 600 })).toEqual({
      minX: -256,
      maxX: 256,
      minY: -256,
      maxY: 512,
    });
  });

  it("keeps the same bounds for a small pan", () => {
    const a = foliageBounds(hedge, { left: -150, right: 150, near: 200, far: 600 });
    const b = foliageBounds(hedge, { left: -140, right: 160, near: 210, far: 610 });
    expect(b).toEqual(a);
  });
});

describe("foliageTextureSize", () => {
  const bounds = { minX: -256, maxX: 256, minY: -256, maxY: 512 };
  it.each([
    // scale, largest texture, width, height, scale used
    [2, 8192, 1024, 1536, 2],
    [Infinity, 8192, 2730, 4096, 4096 / 768],
    [Infinity, 1025, 682, 1024, 1024 / 768],
    [0.001, 8192, 1, 1, 0.001],
  ])("at scale %s with textures up to %i px: %i x %i", (scale, maxTexture, width, height, used) => {
    const size = foliageTextureSize(bounds, scale, maxTexture);
    expect(size).toMatchObject({ width, height, bytes: (width + 1) * (height + 1) * 8, supported: true });
    expect(size.scale).toBeCloseTo(used);
  });

  it("counts the 120 cm leaf cells the bounds touch and refuses more than 1024", () => {
    // Columns -3 to 2 (floor((-256 - 90) / 120) to floor((256 + 90) / 120)), rows -3 to 5.
    expect(foliageTextureSize(bounds, 1, 8192).cells).toBe(6 * 9);
    const wide = foliageTextureSize({ minX: 0, maxX: 120 * 1100, minY: 0, maxY: 256 }, 1, 8192);
    expect(wide.supported).toBe(false);
    expect(foliageTextureSize({ minX: 0, maxX: Infinity, minY: 0, maxY: 256 }, 1, 8192).supported).toBe(false);
  });

  it("names a texture by object, bounds and scale", () => {
    const size = foliageTextureSize(bounds, 2, 8192);
    expect(foliageJob("hedge", bounds, size)).toEqual({
      key: "hedge|-256,-256,256,512|2",
      bytes: size.bytes,
      request: { id: "hedge", bounds, width: 1024, height: 1536, scale: 2 },
    });
  });
});
