import { describe, expect, it } from "vitest";

import { compressImageForUpload, fitWithin, prepareCanvasImageRenditions, scaleToLongest } from "../compressImage";

describe("image sizes", () => {
  it.each([
    [4000, 3000, 1920, { width: 1920, height: 1440 }],
    [1000, 800, 1920, { width: 1000, height: 800 }],
    [10000, 1, 1920, { width: 1920, height: 1 }],
  ])("%i x %i within %i", (width, height, maxDim, expected) => {
    expect(fitWithin(width, height, maxDim)).toEqual(expected);
  });

  it.each([
    [8192, 4096, 4096, { width: 4096, height: 2048 }],
    [600, 300, 640, { width: 600, height: 300 }],
    [3000, 2, 640, { width: 640, height: 1 }],
  ])("%i x %i to a longest side of %i", (width, height, longest, expected) => {
    expect(scaleToLongest(width, height, longest)).toEqual(expected);
  });
});

describe("files that are never re-encoded", () => {
  const bytes = (size: number) => new Uint8Array(size);
  it.each([
    ["a 150 KiB JPEG", new File([bytes(150 * 1024)], "a.jpg", { type: "image/jpeg" })],
    ["a large GIF", new File([bytes(3_000_000)], "a.gif", { type: "image/gif" })],
    ["a PDF", new File([bytes(3_000_000)], "a.pdf", { type: "application/pdf" })],
  ])("%s passes unchanged", async (_name, file) => {
    expect(await compressImageForUpload(file)).toBe(file);
  });

  it("keeps a GIF as it is for canvases, without preview", async () => {
    const gif = new File([bytes(10)], "a.gif", { type: "image/gif" });
    expect(await prepareCanvasImageRenditions(gif)).toEqual({ original: gif, preview: null });
  });
});
