// The page-wide release-log record. It lives in memory only: a page reload starts afresh.
import { createReleaseLogStream, logText, type ReleaseLogLevel, type ReleaseLogStream } from "./stream";
import { sendToShellLog } from "./shellSink";

export interface ReleaseLogState {
  installed: boolean;
  active: boolean;
  stream: ReleaseLogStream;
  /** Page-clock time until which every loaded resource is logged. */
  verboseResourcesUntil: number;
  /** Kept alive so its context-loss events keep arriving. */
  webglProbe: HTMLCanvasElement | null;
}

// Line times count from the moment the main module loaded this file.
const loadedAt = performance.now();

export function pageClock(): number {
  return performance.now();
}

export const releaseLogState: ReleaseLogState = {
  installed: false,
  active: false,
  stream: createReleaseLogStream(sendToShellLog, () => pageClock() - loadedAt),
  verboseResourcesUntil: 0,
  webglProbe: null,
};

/** Logs an already redacted text when forwarding is on. */
export function logLine(level: ReleaseLogLevel, text: string): void {
  if (releaseLogState.active) logText(releaseLogState.stream, level, text);
}

/**
 * Runs a hook body so that nothing it throws reaches the page's own code. A failure is not
 * reported anywhere: reporting it through the console would come straight back here.
 */
export function guarded(body: () => void): void {
  try {
    body();
  } catch {
    // Diagnostics must never break the page they describe.
  }
}
