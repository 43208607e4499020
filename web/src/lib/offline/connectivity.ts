// The page-wide connectivity monitor: probes decide, browser events only prompt a probe.
import { useSyncExternalStore } from "react";
import { BACKEND_ORIGIN } from "../deployment/buildSettings";
import { localAppOrigins } from "../host/host";

export const PROBE_TIMEOUT_MS = 4_000;
export const REPROBE_PERIOD_MS = 30_000;
export const FIRST_RECHECK_MS = 3_000;

type Listener = () => void;

let online = true;
let generation = 0;
let reprobe: ReturnType<typeof setInterval> | null = null;
let recheck: ReturnType<typeof setTimeout> | null = null;
let recheckDelay = FIRST_RECHECK_MS;
const listeners = new Set<Listener>();

// What must answer for the page to work: its own origin (unless a host shell serves it locally,
// which always answers) and the backend that holds every record.
export function probeTargets(pageOrigin: string, backendOrigin: string | null): string[] {
  const targets: string[] = [];
  if (!localAppOrigins.has(pageOrigin)) targets.push(`${pageOrigin}/`);
  if (backendOrigin && backendOrigin !== pageOrigin) targets.push(`${backendOrigin}/`);
  if (targets.length === 0) targets.push(`${pageOrigin}/`);
  return targets;
}

async function answers(url: string, pageOrigin: string): Promise<boolean> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), PROBE_TIMEOUT_MS);
  try {
    // Any answer counts, whatever its status; another origin is asked without reading its reply.
    await fetch(url, {
      method: "HEAD",
      cache: "no-store",
      mode: url.startsWith(`${pageOrigin}/`) ? "same-origin" : "no-cors",
      credentials: "omit",
      signal: controller.signal,
    });
    return true;
  } catch {
    return false;
  } finally {
    clearTimeout(timer);
  }
}

async function probe(): Promise<boolean> {
  if (typeof window === "undefined") return true;
  const origin = window.location.origin;
  const results = await Promise.all(probeTargets(origin, BACKEND_ORIGIN).map((url) => answers(url, origin)));
  return results.every(Boolean);
}

function apply(next: boolean): void {
  if (next) {
    if (reprobe !== null) clearInterval(reprobe);
    reprobe = null;
  } else if (reprobe === null) {
    reprobe = setInterval(() => void probeConnectivityNow(), REPROBE_PERIOD_MS);
  }
  if (next === online) return;
  online = next;
  for (const listener of [...listeners]) listener();
}

export function isOnlineNow(): boolean {
  return online;
}

function stopRechecks(): void {
  if (recheck !== null) clearTimeout(recheck);
  recheck = null;
  recheckDelay = FIRST_RECHECK_MS;
}

// The browser may say offline a moment before the network is really gone, while a first probe
// still gets through. As long as it keeps saying so and the probes keep answering, look again,
// soon at first and then less often, so that going offline shows within seconds.
function recheckWhileBrowserOffline(): void {
  if (recheck !== null || typeof navigator === "undefined" || navigator.onLine !== false) return;
  recheck = setTimeout(() => {
    recheck = null;
    if (navigator.onLine === false) void probeConnectivityNow();
  }, recheckDelay);
  recheckDelay = Math.min(recheckDelay * 2, REPROBE_PERIOD_MS);
}

export async function probeConnectivityNow(): Promise<boolean> {
  const mine = ++generation;
  const reachable = await probe();
  if (mine !== generation) return reachable;
  apply(reachable);
  if (reachable) recheckWhileBrowserOffline();
  else stopRechecks();
  return reachable;
}

export function subscribeOnlineStatus(listener: Listener): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

export function useOnlineStatus(): boolean {
  return useSyncExternalStore(subscribeOnlineStatus, isOnlineNow, () => true);
}

let started = false;

// Registered once while the main module loads.
export function startConnectivityMonitor(): void {
  if (started || typeof window === "undefined") return;
  started = true;
  window.addEventListener("online", () => {
    generation += 1;
    stopRechecks();
    apply(true);
  });
  window.addEventListener("offline", () => void probeConnectivityNow());
  if (navigator.onLine === false) void probeConnectivityNow();
}
