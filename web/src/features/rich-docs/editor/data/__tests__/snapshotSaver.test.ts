import { describe, expect, it, vi } from "vitest";

import { createSnapshotSaver, SNAPSHOT_DEBOUNCE_MS, SNAPSHOT_SAVE_FAILED, type SnapshotSaverDeps } from "../snapshotSaver";

function harness() {
  let text = "a";
  const writes: { text: string; resolve(): void; reject(error: Error): void }[] = [];
  const timers: (() => void)[] = [];
  const deps: SnapshotSaverDeps = {
    serialise: () => text,
    write: (serialised) => new Promise<void>((resolve, reject) => writes.push({ text: serialised, resolve, reject })),
    onSaveStatusChange: vi.fn(),
    notifyFailure: vi.fn(),
    now: () => new Date("2026-01-02T03:04:05Z"),
    setTimer: (run, ms) => {
      expect(ms).toBe(SNAPSHOT_DEBOUNCE_MS);
      timers.push(run);
      return timers.length - 1;
    },
    clearTimer: (id) => {
      timers[id as number] = () => undefined;
    },
  };
  return { saver: createSnapshotSaver(deps), deps, writes, timers, setText: (next: string) => (text = next) };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("createSnapshotSaver", () => {
  it("starts a save only after the one before it has finished, with the blocks of its own turn", async () => {
    const { saver, writes, setText } = harness();
    const first = saver.flush();
    await settle();
    setText("b");
    const second = saver.flush();
    await settle();
    expect(writes.map((w) => w.text)).toEqual(["a"]);
    writes[0]!.resolve();
    await first;
    await settle();
    expect(writes.map((w) => w.text)).toEqual(["a", "b"]);
    writes[1]!.resolve();
    await second;
  });

  it("skips unchanged text, forgets a failed save so the next flush retries, and reports both", async () => {
    const { saver, deps, writes } = harness();
    const failed = saver.flush();
    await settle();
    writes[0]!.reject(new Error("offline"));
    await failed;
    expect(deps.notifyFailure).toHaveBeenCalledWith(SNAPSHOT_SAVE_FAILED);
    const retried = saver.flush();
    await settle();
    writes[1]!.resolve();
    await retried;
    await saver.flush();
    expect(writes).toHaveLength(2);
    expect(deps.onSaveStatusChange).toHaveBeenCalledWith(false, new Date("2026-01-02T03:04:05Z"));
  });

  it("debounces changes into one save and does nothing once destroyed", async () => {
    const { saver, writes, timers } = harness();
    saver.changed();
    saver.changed();
    timers.forEach((run) => run());
    await settle();
    expect(writes).toHaveLength(1);
    writes[0]!.resolve();
    saver.destroy();
    await saver.flush();
    saver.changed();
    expect(writes).toHaveLength(1);
  });
});
