// Writes the JSON snapshot of a rich document's blocks to its row: five seconds after the last
// own change, or at once on a flush. Saves run one after another, so an older snapshot can never
// land after a newer one; an unchanged document is not written again, and a failed save is
// retried by the next flush.
export const SNAPSHOT_DEBOUNCE_MS = 5000;
export const SNAPSHOT_SAVE_FAILED = "Could not save document.";

export interface SnapshotSaverDeps {
  /** The document's blocks as JSON text, as of now. */
  serialise(): string;
  write(serialised: string, at: Date): Promise<void>;
  onSaveStatusChange(saving: boolean, savedAt: Date | null): void;
  notifyFailure(message: string): void;
  now(): Date;
  setTimer(run: () => void, ms: number): unknown;
  clearTimer(timer: unknown): void;
}

export interface SnapshotSaver {
  /** A change was made: (re)starts the timer. */
  changed(): void;
  /** Saves now unless nothing changed since the last save; resolves once written. */
  flush(): Promise<void>;
  destroy(): void;
}

export function createSnapshotSaver(deps: SnapshotSaverDeps): SnapshotSaver {
  let timer: unknown = null;
  let lastSaved: string | null = null;
  let destroyed = false;
  let queue: Promise<void> = Promise.resolve();

  const save = async () => {
    const text = deps.serialise();
    if (text === lastSaved) return;
    lastSaved = text;
    deps.onSaveStatusChange(true, null);
    const at = deps.now();
    try {
      await deps.write(text, at);
      deps.onSaveStatusChange(false, at);
    } catch {
      if (lastSaved === text) lastSaved = null;
      deps.notifyFailure(SNAPSHOT_SAVE_FAILED);
    } finally {
      deps.onSaveStatusChange(false, null);
    }
  };

  const flush = () => {
    if (destroyed) return queue;
    if (timer !== null) {
      deps.clearTimer(timer);
      timer = null;
    }
    // Each flush reads the blocks when its turn comes, after every earlier save has finished.
    queue = queue.then(save);
    return queue;
  };

  return {
    changed() {
      if (destroyed) return;
      if (timer !== null) deps.clearTimer(timer);
      timer = deps.setTimer(() => {
        timer = null;
        void flush();
      }, SNAPSHOT_DEBOUNCE_MS);
    },
    flush,
    destroy() {
      destroyed = true;
      if (timer !== null) deps.clearTimer(timer);
      timer = null;
    },
  };
}
