import { readFileSync } from "node:fs";
import { resolve } from "node:path";

import { decode } from "fast-png";
import { describe, expect, it } from "vitest";

import { extractPalette, type PixelBuffer } from "../extractPalette";
import { labDistance, oklab } from "../oklab";
import { fitLongestSide, sourceSize } from "../pixelSizes";

function fixture(name: string): PixelBuffer {
  const png = decode(readFileSync(resolve(__dirname, "fixtures", name)));
  expect(png.channels).toBe(4);
  return { data: new Uint8Array(png.data), width: png.width, height: png.height };
}

function painted(width: number, height: number, paint: (x: number, y: number) => [number, number, number, number]): PixelBuffer {
  const data = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y += 1) for (let x = 0; x < width; x += 1) data.set(paint(x, y), (y * width + x) * 4);
  return { data, width, height };
}

const rgbOf = (hex: string) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)) as [number, number, number];

// Blocks of five known colours, 40 x 30, with a transparent 4 x 4 corner in the red block.
const blocks = fixture("blocks.png");
const opaque = 40 * 30 - 16;

describe("palette extraction", () => {
  it.each([
    [
      "five colour blocks",
      blocks,
      [
        ["#d03030", 464 / opaque],
        ["#2050c0", 360 / opaque],
        ["#f0c020", 240 / opaque],
        ["#30a050", 60 / opaque],
        ["#202020", 60 / opaque],
      ],
    ],
    ["one flat colour", painted(12, 8, () => [18, 140, 200, 255]), [["#128cc8", 1]]],
    ["a fully transparent picture", painted(12, 8, () => [200, 40, 40, 0]), []],
    [
      "half-transparent pixels count as absent",
      painted(10, 10, (x) => (x < 5 ? [240, 240, 240, 127] : [90, 20, 140, 128])),
      [["#5a148c", 1]],
    ],
  ])("%s", (_case, image, expected) => {
    const palette = extractPalette({ sample: image, source: image });
    expect(palette.algorithmVersion).toBe(2);
    expect(palette.workingColorSpace).toBe("srgb");
    const got = palette.swatches.map((swatch) => [swatch.hex, swatch.coverage]);
    expect(new Set(got.map(([hex]) => hex))).toEqual(new Set(expected.map(([hex]) => hex)));
    for (const [hex, coverage] of expected) expect(got.find(([h]) => h === hex)?.[1]).toBeCloseTo(coverage as number, 6);
  });

  it("places each swatch on a pixel of its colour in the source", () => {
    for (const swatch of extractPalette({ sample: blocks, source: blocks }).swatches) {
      const x = Math.round(swatch.x * 39);
      const y = Math.round(swatch.y * 29);
      const o = (y * 40 + x) * 4;
      expect([...blocks.data.subarray(o, o + 3)]).toEqual(rgbOf(swatch.hex));
      expect(swatch.confidence).toBeGreaterThan(0);
      expect(swatch.confidence).toBeLessThanOrEqual(1);
    }
  });

  it("puts the dense colourful block first", () => {
    expect(extractPalette({ sample: blocks, source: blocks }).swatches[0]!.hex).toBe("#d03030");
  });

  it("keeps five colours of a smooth picture at least 0.1 apart", () => {
    // Eight hues across, three lights from top to bottom, in patches of 20 x 30.
    const channel = (t: number, light: number) => Math.round((128 + 127 * Math.cos(t)) * light);
    const landscape = painted(160, 90, (x, y) => {
      const t = (Math.floor(x / 20) / 8) * 2 * Math.PI;
      const light = 1 - Math.floor(y / 30) * 0.3;
      return [channel(t, light), channel(t - 2.09, light), channel(t + 2.09, light), 255];
    });
    const swatches = extractPalette({ sample: landscape, source: landscape }).swatches;
    expect(swatches).toHaveLength(5);
    for (const [i, a] of swatches.entries())
      for (const b of swatches.slice(i + 1))
        expect(labDistance(oklab(...rgbOf(a.hex)), oklab(...rgbOf(b.hex)))).toBeGreaterThanOrEqual(0.1);
  });

  it("skips a colour too rare in the source, unless no share is required", () => {
    const sample = painted(10, 10, (x) => (x < 5 ? [200, 30, 30, 255] : [30, 30, 200, 255]));
    const source = painted(100, 100, (x, y) => (x === 0 && y === 0 ? [30, 30, 200, 255] : [200, 30, 30, 255]));
    expect(extractPalette({ sample, source }).swatches.map((swatch) => swatch.hex)).toEqual(["#c81e1e"]);
    expect(
      extractPalette({ sample, source }, { realnessMinShare: 0 })
        .swatches.map((swatch) => swatch.hex)
        .sort(),
    ).toEqual(["#1e1ec8", "#c81e1e"]);
  });
});

describe("read sizes", () => {
  it.each([
    [
      { width: 6000, height: 4000 },
      { width: 320, height: 213 },
      { width: 3546, height: 2364 },
    ],
    [
      { width: 200, height: 100 },
      { width: 200, height: 100 },
      { width: 200, height: 100 },
    ],
    [
      { width: 1, height: 5000 },
      { width: 1, height: 320 },
      { width: 1, height: 4096 },
    ],
    [
      { width: 4000, height: 4000 },
      { width: 320, height: 320 },
      { width: 2896, height: 2896 },
    ],
  ])("%j is sampled at %j and read at %j", (size, sample, source) => {
    expect(fitLongestSide(size, 320)).toEqual(sample);
    expect(sourceSize(size)).toEqual(source);
  });
});
