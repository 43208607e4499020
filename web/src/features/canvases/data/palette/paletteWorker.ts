// The palette worker: rebuilds the pixel views it was handed and runs the extraction off the
// page's main thread.
import { extractPalette } from "../../model/palette/extractPalette";
import type { PaletteRequest, PaletteView } from "./paletteMessages";

const scope = self as unknown as { postMessage(message: unknown): void; onmessage: ((event: MessageEvent<PaletteRequest>) => void) | null };

const pixels = (view: PaletteView) => ({
  data: new Uint8Array(view.buffer, view.byteOffset, view.byteLength),
  width: view.width,
  height: view.height,
});

scope.onmessage = ({ data: request }) => {
  try {
    const palette = extractPalette({ sample: pixels(request.sample), source: pixels(request.source) });
    scope.postMessage({ type: "result", id: request.id, palette });
  } catch (error) {
    const message = error instanceof Error && error.message ? error.message : "Palette extraction failed.";
    scope.postMessage({ type: "error", id: request.id, message });
  }
};

scope.postMessage({ type: "ready" });
