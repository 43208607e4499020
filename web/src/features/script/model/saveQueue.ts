// The save queue of a script's text. Guarantees:
// - at most one write is in flight; texts saved meanwhile collapse into the newest, which is
//   written next (only the newest text of a burst is written);
// - a failed text is never dropped: it stays pending (unless a newer text replaced it) and is
//   written again after a back-off (1 s, doubling, at most 30 s), or at once on the next save;
//   a failure that a retry cannot mend (a refusal) waits for the next save instead;
// - the queue says when it holds text the backend does not have yet, so a load of the server's
//   text can leave that text alone.
// Time comes from the schedule function it is given, so tests hold the clock.

export interface PendingSave {
  content: string;
  /** The script to write, or null while its id is still unknown. */
  targetId: string | null;
}

export interface SaveQueueDeps {
  /** Writes the text; resolves with the id of the script written. */
  write: (save: PendingSave) => Promise<string>;
  onSaved: (scriptId: string) => void;
  onFailed: (error: unknown) => void;
  /** Whether writing the same text again may succeed (not for a refusal). */
  isRetryable: (error: unknown) => boolean;
  onRunningChange: (running: boolean) => void;
  /** Runs fn after delayMs; returns its cancel. */
  schedule: (fn: () => void, delayMs: number) => () => void;
}

export interface SaveQueue {
  /** Makes this text the pending one and starts writing. */
  save: (save: PendingSave) => void;
  /** The pending text, or null. */
  pending: () => PendingSave | null;
  /** True while a write runs or a text waits (also for its retry). */
  hasUnsavedText: () => boolean;
  /** The id to write a pending text with no target of its own to. */
  rememberTarget: (scriptId: string) => void;
  dispose: () => void;
}

export const FIRST_RETRY_MS = 1000;
export const MAX_RETRY_MS = 30_000;

export function retryDelay(failures: number): number {
  return Math.min(MAX_RETRY_MS, FIRST_RETRY_MS * 2 ** Math.max(0, failures - 1));
}

export function createSaveQueue(deps: SaveQueueDeps): SaveQueue {
  let pending: PendingSave | null = null;
  let running = false;
  let failures = 0;
  let cancelRetry: (() => void) | null = null;
  let disposed = false;
  let knownTarget: string | null = null;

  const stopRetry = () => {
    cancelRetry?.();
    cancelRetry = null;
  };

  async function run(): Promise<void> {
    if (running || disposed) return;
    running = true;
    deps.onRunningChange(true);
    try {
      while (pending && !disposed) {
        const current: PendingSave = { content: pending.content, targetId: pending.targetId ?? knownTarget };
        pending = null;
        try {
          const id = await deps.write(current);
          knownTarget = id;
          failures = 0;
          deps.onSaved(id);
        } catch (error) {
          failures += 1;
          deps.onFailed(error);
          // A newer text that came meanwhile supersedes the failed one and is written at once;
          // else the failed one waits for its retry.
          if (pending) continue;
          pending = current;
          if (!disposed && deps.isRetryable(error)) {
            stopRetry();
            cancelRetry = deps.schedule(() => {
              cancelRetry = null;
              void run();
            }, retryDelay(failures));
          }
          break;
        }
      }
    } finally {
      running = false;
      deps.onRunningChange(false);
    }
  }

  return {
    save(save) {
      pending = { ...save };
      if (save.targetId) knownTarget = save.targetId;
      stopRetry();
      void run();
    },
    pending: () => pending,
    hasUnsavedText: () => running || pending !== null,
    rememberTarget(scriptId) {
      knownTarget = scriptId;
    },
    dispose() {
      disposed = true;
      stopRetry();
    },
  };
}
