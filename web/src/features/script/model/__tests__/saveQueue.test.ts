import { describe, expect, it } from "vitest";

import { createSaveQueue, retryDelay, type PendingSave } from "../saveQueue";

// A queue whose writes wait for the test to settle them and whose timers the test fires.
function harness(retryable = true) {
  const writes: { save: PendingSave; settle: (ok: boolean) => void }[] = [];
  const timers: { fn: () => void; delay: number; cancelled: boolean }[] = [];
  const events: string[] = [];
  const queue = createSaveQueue({
    write: (save) =>
      new Promise<string>((resolve, reject) => {
        writes.push({ save, settle: (ok) => (ok ? resolve(save.targetId ?? "new-id") : reject(new Error("network down"))) });
      }),
    onSaved: (id) => events.push(`saved ${id}`),
    onFailed: (error) => events.push(`failed ${(error as Error).message}`),
    isRetryable: () => retryable,
    onRunningChange: (running) => events.push(running ? "running" : "idle"),
    schedule: (fn, delay) => {
      const timer = { fn, delay, cancelled: false };
      timers.push(timer);
      return () => {
        timer.cancelled = true;
      };
    },
  });
  const settle = async (ok: boolean) => {
    const write = writes.find((w) => !("done" in w));
    if (!write) throw new Error("no write in flight");
    Object.assign(write, { done: true });
    write.settle(ok);
    await new Promise((resolve) => setTimeout(resolve, 0));
  };
  const fire = async () => {
    const timer = timers.find((t) => !t.cancelled && !("fired" in t));
    if (!timer) throw new Error("no timer pending");
    Object.assign(timer, { fired: true });
    timer.fn();
    await new Promise((resolve) => setTimeout(resolve, 0));
  };
  const written = () => writes.map((w) => `${w.save.content}@${w.save.targetId ?? "?"}`);
  return { queue, settle, fire, written, events, timers };
}

type Step = ["save", string, string | null] | ["ok"] | ["fail"] | ["retry"];

describe("the script save queue", () => {
  it.each<[string, Step[], string[], string | null]>([
    ["writes one text", [["save", "A", "s1"], ["ok"]], ["A@s1"], null],
    [
      "collapses a burst during a write into its newest text",
      [["save", "A", "s1"], ["save", "B", "s1"], ["save", "C", "s1"], ["ok"], ["ok"]],
      ["A@s1", "C@s1"],
      null,
    ],
    [
      "keeps a failed text and writes it again after the back-off",
      [["save", "A", "s1"], ["fail"], ["retry"], ["ok"]],
      ["A@s1", "A@s1"],
      null,
    ],
    ["leaves a failed text pending until its retry", [["save", "A", "s1"], ["fail"]], ["A@s1"], "A"],
    [
      "writes a newer text at once when the write before it fails",
      [["save", "A", "s1"], ["save", "B", "s1"], ["fail"], ["ok"]],
      ["A@s1", "B@s1"],
      null,
    ],
    [
      "a save after a failure replaces the failed text and goes at once",
      [["save", "A", "s1"], ["fail"], ["save", "B", "s1"], ["ok"]],
      ["A@s1", "B@s1"],
      null,
    ],
    [
      "a first text without a target goes to the script the first write found",
      [["save", "A", null], ["save", "B", null], ["ok"], ["ok"]],
      ["A@?", "B@new-id"],
      null,
    ],
  ])("%s", async (_name, steps, expectedWrites, expectedPending) => {
    const h = harness();
    for (const step of steps) {
      if (step[0] === "save") h.queue.save({ content: step[1], targetId: step[2] });
      else if (step[0] === "ok") await h.settle(true);
      else if (step[0] === "fail") await h.settle(false);
      else await h.fire();
    }
    expect(h.written()).toEqual(expectedWrites);
    expect(h.queue.pending()?.content ?? null).toBe(expectedPending);
    expect(h.queue.hasUnsavedText()).toBe(expectedPending !== null);
  });

  it("backs off 1 s, doubling to at most 30 s, and cancels the retry when a new save comes", async () => {
    const h = harness();
    h.queue.save({ content: "A", targetId: "s1" });
    for (let i = 0; i < 6; i += 1) {
      await h.settle(false);
      if (i < 5) await h.fire();
    }
    expect(h.timers.map((t) => t.delay)).toEqual([1000, 2000, 4000, 8000, 16000, 30000]);
    h.queue.save({ content: "B", targetId: "s1" });
    expect(h.timers.at(-1)?.cancelled).toBe(true);
    expect(retryDelay(12)).toBe(30000);
  });

  it("does not retry a refusal, but keeps its text for the next save", async () => {
    const h = harness(false);
    h.queue.save({ content: "A", targetId: "s1" });
    await h.settle(false);
    expect(h.timers).toEqual([]);
    expect(h.queue.pending()).toEqual({ content: "A", targetId: "s1" });
    expect(h.events).toEqual(["running", "failed network down", "idle"]);
  });
});
