import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { createContentSaver, SAVE_FAILED_TOAST } from "../contentSaver";

function harness(overrides: { save?: (content: unknown) => Promise<unknown>; thumbnail?: () => Promise<Blob | null> } = {}) {
  const saved: unknown[] = [];
  const thumbnails: Blob[] = [];
  const failures: string[] = [];
  const saver = createContentSaver({
    save: overrides.save ?? (async (content) => saved.push(content)),
    thumbnail: overrides.thumbnail ?? (async () => new Blob(["png"])),
    storeThumbnail: async (blob) => thumbnails.push(blob),
    notifyFailure: (message) => failures.push(message),
    onSaving: () => undefined,
    now: () => new Date(0),
  });
  return { saver, saved, thumbnails, failures };
}

describe("content saver", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("writes two debounced saves within the pause once, with the newer content and a thumbnail", async () => {
    const { saver, saved, thumbnails } = harness();
    saver.saveDebounced({ v: 1 });
    await vi.advanceTimersByTimeAsync(600);
    saver.saveDebounced({ v: 2 });
    await vi.advanceTimersByTimeAsync(999);
    expect(saved).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(saved).toEqual([{ v: 2 }]);
    expect(thumbnails).toHaveLength(1);
  });

  it("flushes what is pending at once and does nothing when nothing is", async () => {
    const { saver, saved } = harness();
    await saver.flushDebouncedSave();
    expect(saved).toEqual([]);
    saver.saveDebounced({ v: 3 });
    await saver.flushDebouncedSave();
    expect(saved).toEqual([{ v: 3 }]);
    await vi.advanceTimersByTimeAsync(2000);
    expect(saved).toEqual([{ v: 3 }]);
  });

  it("drops pending content on an immediate save, which takes no thumbnail", async () => {
    const { saver, saved, thumbnails } = harness();
    saver.saveDebounced({ v: "old" });
    await saver.saveImmediate({ v: "now" });
    await vi.advanceTimersByTimeAsync(2000);
    expect(saved).toEqual([{ v: "now" }]);
    expect(thumbnails).toEqual([]);
  });

  it("reports a failed save, and never fails a save for its thumbnail", async () => {
    const failing = harness({ save: async () => Promise.reject(new Error("offline")) });
    await expect(failing.saver.saveImmediate({})).rejects.toThrow("Save failed");
    failing.saver.saveDebounced({});
    await vi.advanceTimersByTimeAsync(1000);
    expect(failing.failures).toEqual([SAVE_FAILED_TOAST, SAVE_FAILED_TOAST]);

    const blank = harness({ thumbnail: async () => Promise.reject(new Error("detached")) });
    blank.saver.saveDebounced({ v: 4 });
    await vi.advanceTimersByTimeAsync(1000);
    expect([blank.saved, blank.failures]).toEqual([[{ v: 4 }], []]);
  });
});
