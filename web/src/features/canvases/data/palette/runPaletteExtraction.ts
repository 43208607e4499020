// Runs the palette extraction in its own worker, handing the pixel buffers over instead of
// copying them; without a worker (or one that never says it is ready) it runs on the page.
import { extractPalette, type Palette, type PixelBuffer } from "../../model/palette/extractPalette";
import type { PaletteReply, PaletteRequest, PaletteView } from "./paletteMessages";

const READY_MS = 4_000;
const EXTRACTION_MS = 30_000;

let lastRequestId = 0;

function createPaletteWorker(): Worker | null {
  if (typeof Worker === "undefined") return null;
  try {
    return new Worker(new URL("./paletteWorker.ts", import.meta.url), { type: "module" });
  } catch {
    return null;
  }
}

function waitUntilReady(worker: Worker): Promise<boolean> {
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(false), READY_MS);
    worker.onerror = () => {
      clearTimeout(timer);
      resolve(false);
    };
    worker.onmessage = (event: MessageEvent<PaletteReply>) => {
      if (event.data?.type !== "ready") return;
      clearTimeout(timer);
      resolve(true);
    };
  });
}

const viewOf = ({ data, width, height }: PixelBuffer): PaletteView => ({
  buffer: data.buffer as ArrayBuffer,
  byteOffset: data.byteOffset,
  byteLength: data.byteLength,
  width,
  height,
});

function request(worker: Worker, input: { sample: PixelBuffer; source: PixelBuffer }): Promise<Palette> {
  const message: PaletteRequest = { id: ++lastRequestId, sample: viewOf(input.sample), source: viewOf(input.source) };
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("Timed out reading that image.")), EXTRACTION_MS);
    worker.onerror = (event) => {
      event.preventDefault();
      clearTimeout(timer);
      reject(new Error("The palette worker failed."));
    };
    worker.onmessage = (event: MessageEvent<PaletteReply>) => {
      const reply = event.data;
      if (reply?.type === "ready" || reply?.id !== message.id) return;
      clearTimeout(timer);
      if (reply.type === "result") resolve(reply.palette);
      else reject(new Error(reply.message));
    };
    worker.postMessage(message, [...new Set([message.sample.buffer, message.source.buffer])]);
  });
}

export async function runPaletteExtraction(input: { sample: PixelBuffer; source: PixelBuffer }): Promise<Palette> {
  const worker = createPaletteWorker();
  if (!worker) return extractPalette(input);
  try {
    if (!(await waitUntilReady(worker))) return extractPalette(input);
    return await request(worker, input);
  } finally {
    worker.terminate();
  }
}
