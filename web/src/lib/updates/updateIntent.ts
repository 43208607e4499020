// Session keys that connect a module-load failure to the deployment that caused it.
import { readKey, removeKey, writeKey } from "../auth/authStorage";

export const CHUNK_RELOAD_KEY = "reelmark-chunk-reload";
export const UPDATE_INTENT_KEY = "reelmark-update-intent";
export const RELOAD_GUARD_MS = 10_000;
export const UPDATE_INTENT_LIFETIME_MS = 120_000;

export function markUpdateIntent(now = Date.now()): void {
  writeKey("session", UPDATE_INTENT_KEY, String(now));
}

export function hasFreshUpdateIntent(now = Date.now()): boolean {
  const raw = readKey("session", UPDATE_INTENT_KEY);
  if (raw === null) return false;
  const at = Number(raw);
  if (Number.isFinite(at) && now - at >= 0 && now - at < UPDATE_INTENT_LIFETIME_MS) return true;
  removeKey("session", UPDATE_INTENT_KEY);
  return false;
}

// Sets the reload guard; false when it stands already or cannot be written.
export function claimAutomaticReload(now = Date.now()): boolean {
  if (readKey("session", CHUNK_RELOAD_KEY) !== null) return false;
  return writeKey("session", CHUNK_RELOAD_KEY, String(now));
}

// A successful load clears a guard that is at least ten seconds old.
export function settleReloadGuard(now = Date.now()): void {
  const raw = readKey("session", CHUNK_RELOAD_KEY);
  if (raw === null) return;
  const at = Number(raw);
  if (!Number.isFinite(at) || now - at >= RELOAD_GUARD_MS) removeKey("session", CHUNK_RELOAD_KEY);
}

let retryCount = 0;

export function withRetryParam(address: string): string {
  retryCount += 1;
  return `${address}${address.includes("?") ? "&" : "?"}rk_retry=${retryCount}`;
}
