// The PDF reader's worker, set up once for the page's life. The worker file ships with the page
// build; nothing is loaded from elsewhere. Once it has failed, every later PDF import fails at
// once and says so, instead of trying again with a reader that cannot start.
import { importFailure } from "./importErrors";

type WorkerState = { status: "unset" } | { status: "ready" } | { status: "failed"; cause: unknown };

export interface PdfWorkerGate {
  /** Sets the worker up on first use; throws the pdf_worker failure when it cannot start. */
  ensure(): void;
  /** Records that the worker failed to start while reading; returns the failure to raise. */
  fail(cause: unknown): Error;
}

export function createPdfWorkerGate(setUp: () => void): PdfWorkerGate {
  let state: WorkerState = { status: "unset" };
  const fail = (cause: unknown) => {
    state = { status: "failed", cause };
    return importFailure("pdfWorkerUnavailable", cause);
  };
  return {
    ensure() {
      if (state.status === "failed") throw importFailure("pdfWorkerFailedBefore", state.cause);
      if (state.status === "ready") return;
      try {
        setUp();
        state = { status: "ready" };
      } catch (error) {
        throw fail(error);
      }
    },
    fail,
  };
}

// The reader's own words when its worker (or the in-page stand-in it falls back to) would not load.
const WORKER_FAILURE = /worker/i;

export function isWorkerFailure(error: unknown): boolean {
  return error instanceof Error && WORKER_FAILURE.test(error.message);
}
