// Resource timing: every resource while the verbose window is open, afterwards only failed or
// slow ones.
import { describeForLog, describeUrlForLog } from "./describe";
import { guarded, logLine, pageClock, releaseLogState } from "./state";

export const VERBOSE_RESOURCE_WINDOW_MS = 30_000;
const SLOW_RESOURCE_MS = 5_000;

type ResourceEntry = PerformanceResourceTiming & { responseStatus?: number };

export function openVerboseResourceWindow(ms: number): void {
  releaseLogState.verboseResourcesUntil = Math.max(releaseLogState.verboseResourcesUntil, pageClock() + ms);
}

export function watchResources(): void {
  if (typeof PerformanceObserver === "undefined") {
    logLine("info", "[resources] PerformanceObserver unavailable");
    return;
  }
  openVerboseResourceWindow(VERBOSE_RESOURCE_WINDOW_MS);
  try {
    const observer = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) guarded(() => logResource(entry as ResourceEntry));
    });
    observer.observe({ type: "resource", buffered: true });
  } catch (error) {
    guarded(() => logLine("warn", `[resources] observer failed: ${describeForLog(error)}`));
  }
}

function logResource(entry: ResourceEntry): void {
  const status = entry.responseStatus;
  const failed = status !== undefined && (status === 0 || status >= 400);
  const slow = entry.duration > SLOW_RESOURCE_MS;
  if (!failed && !slow && pageClock() > releaseLogState.verboseResourcesUntil) return;
  const text =
    `[resource] ${entry.initiatorType} ${describeUrlForLog(entry.name)} status=${status ?? "n/a"} ` +
    `dur=${Math.round(entry.duration)}ms size=${entry.transferSize ?? "n/a"} decoded=${entry.decodedBodySize ?? "n/a"}`;
  logLine(failed ? "warn" : "info", text);
}
