import { afterEach, describe, expect, it, vi } from "vitest";

import { answerFoliage } from "../foliageMessages";
import { createFoliageRaster, type FoliageRequest } from "../foliageRaster";
import type { Context2D } from "../leafDrawing";

const request: FoliageRequest = { id: "shape:hedge", bounds: { minX: 0, minY: 0, maxX: 40, maxY: 20 }, width: 4, height: 2, scale: 0.1 };

// A stand-in for a 2D context: this machine's test browser has no canvas. It records the drawing
// calls and reads back `pixels`.
function context(options: { lost?: boolean; pixels?: number }) {
  const calls: string[] = [];
  const record =
    (name: string) =>
    (...args: unknown[]) =>
      calls.push(`${name}(${args.filter((a) => typeof a === "number").join(",")})`);
  const fake = {
    canvas: { width: 0, height: 0 },
    isContextLost: () => options.lost ?? false,
    setTransform: record("setTransform"),
    clearRect: record("clearRect"),
    scale: record("scale"),
    translate: record("translate"),
    save: record("save"),
    restore: record("restore"),
    rotate: record("rotate"),
    fill: record("fill"),
    getImageData: (_x: number, _y: number, w: number, h: number) => ({
      data: new Uint8ClampedArray(options.pixels ?? w * h * 4).fill(255),
    }),
  };
  return { calls, fake: fake as unknown as Context2D };
}

afterEach(() => vi.unstubAllGlobals());

describe("createFoliageRaster", () => {
  it("answers every request with the error when no canvas can be made", () => {
    const raster = createFoliageRaster(() => {
      throw new Error("Foliage worker canvas unavailable");
    });
    for (const token of [1, 2]) {
      expect(answerFoliage({ token, request }, raster)).toEqual({
        reply: { token, error: "Foliage worker canvas unavailable" },
        transfer: [],
      });
    }
  });

  it("refuses to draw on a lost context", () => {
    const raster = createFoliageRaster(() => context({ lost: true }).fake);
    expect(() => raster(request)).toThrow("Foliage raster context lost before drawing");
  });

  it("refuses a readback of the wrong length", () => {
    vi.stubGlobal("Path2D", class {});
    const raster = createFoliageRaster(() => context({ pixels: 12 }).fake);
    expect(() => raster(request)).toThrow("Foliage raster readback unavailable");
  });

  it("sizes the canvas, frames the bounds and replies with a transferable table", () => {
    vi.stubGlobal("Path2D", class {});
    const { calls, fake } = context({});
    let made = 0;
    const raster = createFoliageRaster(() => {
      made += 1;
      return fake;
    });
    const { reply, transfer } = answerFoliage(
      { token: 7, request: { ...request, bounds: { minX: 120, minY: -60, maxX: 160, maxY: -40 } } },
      raster,
    );
    raster(request);
    expect(made).toBe(1);
    expect(fake.canvas).toMatchObject({ width: 4, height: 2 });
    expect(calls.slice(0, 4)).toEqual(["setTransform(1,0,0,1,0,0)", "clearRect(0,0,4,2)", "scale(0.1,0.1)", "translate(-120,60)"]);
    expect(reply).toMatchObject({ token: 7, width: 4, height: 2, mean: 1 });
    expect(transfer).toHaveLength(1);
  });
});
