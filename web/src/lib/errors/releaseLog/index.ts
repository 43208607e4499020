// The release log: inside the desktop shell the page copies what matters for diagnosis into the
// shell's log file, redacted, capped, folded and within a budget. Elsewhere every call is a no-op.
import { redactForLog } from "../redact";
import { openVerboseResourceWindow, VERBOSE_RESOURCE_WINDOW_MS } from "./resourceWatch";
import { guarded, logLine, releaseLogState } from "./state";
import type { ReleaseLogLevel } from "./stream";

export { redactForLog } from "../redact";
export { describeForLog, describeUrlForLog } from "./describe";
export { installReleaseLog } from "./install";
export { watchFrames } from "./watchFrames";
export type { ReleaseLogLevel } from "./stream";

function logRedacted(level: ReleaseLogLevel) {
  return (text: string): void =>
    guarded(() => {
      if (releaseLogState.active) logLine(level, redactForLog(text));
    });
}

/** Lines of other parts of the page, by convention tagged: "[canvas <name>] mounted". */
export const releaseLog = {
  info: logRedacted("info"),
  warn: logRedacted("warn"),
  error: logRedacted("error"),
};

export function isReleaseLogActive(): boolean {
  return releaseLogState.active;
}

/** Logs every loaded resource for another `ms` from now, unless the window already lasts longer. */
export function extendResourceLogging(ms = VERBOSE_RESOURCE_WINDOW_MS): void {
  if (releaseLogState.active) openVerboseResourceWindow(ms);
}
