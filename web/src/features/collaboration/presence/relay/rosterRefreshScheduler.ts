// Coalesces "the roster may be stale" requests: a token not asked about before earns a refresh
// 250 ms after the last one, a repeated ask only one 3 s after it, and never more than one pending.

export const NEW_TOKEN_REFRESH_GAP_MS = 250;
export const REPEAT_REFRESH_GAP_MS = 3_000;

export interface RosterRefreshScheduler {
  request(tokens: Iterable<string>, callback: () => void): void;
  /** Forgets requested tokens outside `tokens`, so they count as new when asked about again. */
  retain(tokens: Iterable<string>): void;
  dispose(): void;
}

export function rosterRefreshScheduler(): RosterRefreshScheduler {
  const requested = new Set<string>();
  let lastRefresh = Number.NEGATIVE_INFINITY;
  let callback: (() => void) | null = null;
  let pending: { due: number; timer: ReturnType<typeof setTimeout> } | null = null;

  function fire(): void {
    pending = null;
    lastRefresh = Date.now();
    callback?.();
  }

  return {
    request(tokens, next) {
      const asked = [...tokens];
      if (asked.length === 0) return;
      callback = next;
      let added = false;
      for (const token of asked) {
        if (requested.has(token)) continue;
        requested.add(token);
        added = true;
      }
      const due = lastRefresh + (added ? NEW_TOKEN_REFRESH_GAP_MS : REPEAT_REFRESH_GAP_MS);
      if (pending && pending.due <= due) return;
      if (pending) clearTimeout(pending.timer);
      pending = { due, timer: setTimeout(fire, Math.max(0, due - Date.now())) };
    },
    retain(tokens) {
      const kept = new Set(tokens);
      for (const token of [...requested]) if (!kept.has(token)) requested.delete(token);
    },
    dispose() {
      if (pending) clearTimeout(pending.timer);
      pending = null;
      callback = null;
    },
  };
}
