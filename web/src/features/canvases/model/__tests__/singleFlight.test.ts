import { describe, expect, it, vi } from "vitest";

import { createSingleFlight } from "../singleFlight";

function deferred() {
  let resolve!: () => void;
  const promise = new Promise<void>((done) => (resolve = done));
  return { promise, resolve };
}

describe("createSingleFlight", () => {
  it("runs one task at a time and calls the follow-up once for work asked meanwhile", async () => {
    const runner = createSingleFlight();
    const first = deferred();
    const followUp = vi.fn();
    expect(runner.start(() => first.promise, followUp)).toBe(true);
    expect(runner.start(async () => {})).toBe(false);
    expect(runner.start(async () => {})).toBe(false);
    first.resolve();
    await runner.whenIdle();
    expect(followUp).toHaveBeenCalledTimes(1);
    expect(runner.isDirty()).toBe(false);
  });

  it("runs the queued final task after the running one, instead of the follow-up, also after a failure", async () => {
    const runner = createSingleFlight();
    const first = deferred();
    const order: string[] = [];
    const followUp = vi.fn();
    runner.start(() => first.promise.then(() => Promise.reject(new Error("render failed"))), followUp);
    runner.start(async () => {});
    runner.queueFinal(async () => void order.push("older final"));
    runner.queueFinal(async () => void order.push("final"));
    first.resolve();
    await vi.waitFor(() => expect(order).toEqual(["final"]));
    await runner.whenIdle();
    expect(followUp).not.toHaveBeenCalled();
  });
});
