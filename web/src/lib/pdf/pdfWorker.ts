// The PDF reader's worker file ships with the page build (the desktop shell serves it with the
// rest of the page), so reading a PDF never reaches out to another host.
import { GlobalWorkerOptions } from "pdfjs-dist";
import workerUrl from "pdfjs-dist/build/pdf.worker.min.mjs?url";

export function installPdfWorker(): void {
  GlobalWorkerOptions.workerSrc = workerUrl;
}
