// Collecting PDFs instead of saving them. A capture belongs to the task it runs: the task gets the
// capture and passes it to its exports (nested exporters pass it on), so an unrelated export the
// user starts meanwhile is saved as usual and never lands in the capture. One capture runs at a time.
import type { PdfCaptureTarget } from "../model/pdfRequest";

export const CAPTURE_IN_PROGRESS = "capturePdf: a PDF capture is already in progress";

let running = false;

/** Runs the task with a capture and resolves to the last PDF its exports produced, or null. */
export async function capturePdf(task: (capture: PdfCaptureTarget) => Promise<unknown>): Promise<Blob | null> {
  if (running) throw new Error(CAPTURE_IN_PROGRESS);
  running = true;
  let open = true;
  let last: Blob | null = null;
  const capture: PdfCaptureTarget = {
    receive(blob) {
      // An export that outlives its task belongs to nobody: its PDF is dropped.
      if (open) last = blob;
    },
  };
  try {
    await task(capture);
  } finally {
    open = false;
    running = false;
  }
  return last;
}
