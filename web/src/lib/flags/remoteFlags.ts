// The remote flags' loading state for the whole page. Flags settle once: loaded from the
// analytics service, or, when that service is unconfigured, unreachable or silent for
// FLAGS_SETTLE_MS, at their release defaults, so no gated page waits for ever.
import { analyticsFlags, isAnalyticsConfigured, startAnalytics } from "../analytics/analytics";
import { isFlagOnByPolicy, type FlagState } from "./flagPolicy";

export const FLAGS_SETTLE_MS = 5_000;

// "refused": analytics may not run here (no consent, a public share page): every flag is off.
export type RemoteFlagsStatus = "loading" | "loaded" | "defaults" | "refused";

let status: RemoteFlagsStatus = "loading";
let watching = false;
// Counts notifications, so hooks can tell that some flag's answer may have changed.
let version = 0;
const listeners = new Set<() => void>();

function notify(): void {
  version += 1;
  for (const listener of listeners) listener();
}

function settle(next: RemoteFlagsStatus): void {
  if (status === next) return;
  status = next;
  notify();
}

function watch(): void {
  if (watching || typeof window === "undefined") return;
  watching = true;
  if (!startAnalytics()) {
    settle(isAnalyticsConfigured() ? "refused" : "defaults");
    return;
  }
  const timer = setTimeout(() => {
    if (status === "loading") settle("defaults");
  }, FLAGS_SETTLE_MS);
  analyticsFlags.subscribe((errorsLoading) => {
    if (!errorsLoading || analyticsFlags.heldCount() > 0) settle("loaded");
    else if (status === "loading") settle("defaults");
    if (status !== "loading") clearTimeout(timer);
    notify();
  });
}

export function remoteFlagsStatus(): RemoteFlagsStatus {
  return status;
}

export function subscribeRemoteFlags(listener: () => void): () => void {
  watch();
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

export function remoteFlagState(flag: string): FlagState {
  if (status === "refused") return "off";
  if (status === "defaults") return isFlagOnByPolicy(flag, "loading") ? "on" : "off";
  const answer = analyticsFlags.answer(flag);
  if (answer === true) return "on";
  if (answer === false) return "off";
  return status === "loaded" || analyticsFlags.heldCount() > 0 ? "off" : "loading";
}

export function remoteFlagsVersion(): number {
  return version;
}
