// The foliage raster off the main thread: one message at a time, on an offscreen canvas.
import { answerFoliage, type FoliageMessage } from "./foliageMessages";
import { createFoliageRaster } from "./foliageRaster";

const raster = createFoliageRaster(() => {
  const context = typeof OffscreenCanvas === "undefined" ? null : new OffscreenCanvas(1, 1).getContext("2d", { willReadFrequently: true });
  if (!context) throw new Error("Foliage worker canvas unavailable");
  return context;
});

self.onmessage = (event: MessageEvent<FoliageMessage>) => {
  const { reply, transfer } = answerFoliage(event.data, raster);
  self.postMessage(reply, { transfer });
};
