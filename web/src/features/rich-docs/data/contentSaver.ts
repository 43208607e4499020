// Saves a document's content for its editor: at once, or after a pause in typing (the newest
// content wins), the debounced and flushed saves with a fresh thumbnail. A thumbnail that cannot
// be made or stored never fails the save.
export const SAVE_FAILED_TOAST = "Could not save changes.";

export interface ContentSaverDeps {
  save(content: unknown): Promise<unknown>;
  thumbnail(): Promise<Blob | null>;
  storeThumbnail(blob: Blob): Promise<unknown>;
  notifyFailure(message: string): void;
  onSaving(saving: boolean, savedAt: Date | null): void;
  now(): Date;
}

export function createContentSaver(deps: ContentSaverDeps) {
  let pending: { content: unknown } | null = null;
  let timer: ReturnType<typeof setTimeout> | undefined;

  async function write(content: unknown, withThumbnail: boolean): Promise<void> {
    deps.onSaving(true, null);
    try {
      await deps.save(content);
      deps.onSaving(false, deps.now());
    } catch (error) {
      deps.onSaving(false, null);
      throw error;
    }
    if (!withThumbnail) return;
    try {
      const blob = await deps.thumbnail();
      if (blob) await deps.storeThumbnail(blob);
    } catch {
      // A missing thumbnail is redrawn on the next save.
    }
  }

  const quietly = (content: unknown) => write(content, true).catch(() => deps.notifyFailure(SAVE_FAILED_TOAST));

  return {
    async saveImmediate(content: unknown): Promise<void> {
      clearTimeout(timer);
      pending = null;
      try {
        await write(content, false);
      } catch {
        deps.notifyFailure(SAVE_FAILED_TOAST);
        throw new Error("Save failed");
      }
    },
    saveDebounced(content: unknown, delayMs = 1000): void {
      pending = { content };
      clearTimeout(timer);
      timer = setTimeout(() => {
        const due = pending;
        pending = null;
        if (due) void quietly(due.content);
      }, delayMs);
    },
    async flushDebouncedSave(): Promise<void> {
      clearTimeout(timer);
      const due = pending;
      pending = null;
      if (due) await quietly(due.content);
    },
    dispose(): void {
      clearTimeout(timer);
    },
  };
}
