import "fake-indexeddb/auto";
import { openDB } from "idb";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { flushAvailability, type FlushDeps } from "../availabilityFlush";
import { createAvailabilityStore, retryDelayMs, type QueuedAvailabilityWrite } from "../availabilityStore";

let users = 0;

function setup(open?: (name: string) => ReturnType<typeof openDB>) {
  const clock = { now: 1_000_000 };
  const session: { userId: string | null } = { userId: `avail-${++users}-${Date.now()}` };
  const store = createAvailabilityStore({ currentUserId: async () => session.userId, now: () => clock.now, open });
  return { clock, session, store };
}

function cell(person: string, status: QueuedAvailabilityWrite["target_status"], project = "P") {
  return { type: "cast_availability" as const, project_id: project, person_id: person, shoot_day_id: "D1", target_status: status };
}

function flushDeps(store: FlushDeps["store"], clock: { now: number }, apply: FlushDeps["apply"]) {
  const invalidated: string[] = [];
  const failedNotices: number[] = [];
  const deps: FlushDeps = {
    store,
    apply,
    invalidateProject: (project) => invalidated.push(project),
    isNetworkError: (error) => error instanceof TypeError,
    notifyFailed: (count) => failedNotices.push(count),
    now: () => clock.now,
  };
  return { deps, invalidated, failedNotices };
}

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
});

describe("availability queue", () => {
  it("keeps one record per cell holding the later status", async () => {
    const { clock, store } = setup();
    await store.enqueueAvailability(cell("a", "available"));
    clock.now += 5;
    await store.enqueueAvailability(cell("a", "tentative"));
    expect(await store.listQueuedAvailability()).toEqual([
      expect.objectContaining({ key: "cast_availability:P:a:D1", target_status: "tentative", retryCount: 0, ts: clock.now }),
    ]);
  });

  it("keeps each user's queued edits apart", async () => {
    const { session, store } = setup();
    await store.enqueueAvailability(cell("a", "available"));
    session.userId = `${session.userId}-other`;
    expect(await store.listQueuedAvailability()).toEqual([]);
  });

  it("applies what it can, counts a refused write, and refreshes only the projects it wrote", async () => {
    const { clock, store } = setup();
    await store.enqueueAvailability(cell("a", "available", "P"));
    await store.enqueueAvailability(cell("b", "unavailable", "Q"));
    const { deps, invalidated } = flushDeps(store, clock, async (record) => {
      if (record.project_id === "Q") throw { code: "23503", message: "no such crew member" };
    });
    await flushAvailability(deps);
    expect(invalidated).toEqual(["P"]);
    expect(await store.listQueuedAvailability()).toEqual([
      expect.objectContaining({ project_id: "Q", retryCount: 1, nextAttemptAt: clock.now + retryDelayMs(1) }),
    ]);
  });

  it("spaces retries, spends none on a lost network, and reports a record once it failed for good", async () => {
    const { clock, store } = setup();
    await store.enqueueAvailability(cell("a", "available"));
    let network = false;
    const apply = vi.fn(async () => {
      throw network ? new TypeError("Failed to fetch") : new Error("refused");
    });
    const { deps, failedNotices } = flushDeps(store, clock, apply);

    network = true;
    for (let minute = 0; minute < 10; minute += 1) {
      clock.now += 60_000;
      await flushAvailability(deps);
    }
    expect((await store.listQueuedAvailability())[0]?.retryCount).toBe(0);

    network = false;
    await flushAvailability(deps);
    await flushAvailability(deps);
    expect(apply).toHaveBeenCalledTimes(11);
    expect(retryDelayMs(1)).toBeLessThan(retryDelayMs(4));

    for (let attempt = 2; attempt <= 5; attempt += 1) {
      clock.now += retryDelayMs(attempt - 1);
      await flushAvailability(deps);
    }
    expect(failedNotices).toEqual([1]);
    const [kept] = await store.listQueuedAvailability();
    expect(kept?.retryCount).toBe(5);

    clock.now += retryDelayMs(5);
    await flushAvailability(deps);
    expect(apply).toHaveBeenCalledTimes(15);
    expect(await store.listQueuedAvailability()).toHaveLength(1);
  });

  it("keeps a newer edit of a cell made while the older one was being written", async () => {
    const { clock, store } = setup();
    await store.enqueueAvailability(cell("a", "available"));
    const { deps } = flushDeps(store, clock, async () => {
      clock.now += 1;
      await store.enqueueAvailability(cell("a", "unset"));
    });
    await flushAvailability(deps);
    expect(await store.listQueuedAvailability()).toEqual([expect.objectContaining({ target_status: "unset", retryCount: 0 })]);
  });

  it("counts overlapping failed opens as one burst and gives up after the third", async () => {
    const failure = new DOMException("disk I/O error", "UnknownError");
    const open = vi.fn(() => Promise.reject(failure));
    const { store } = setup(open);
    const burst = () => Promise.allSettled([store.listQueuedAvailability(), store.listQueuedAvailability()]);
    await burst();
    await burst();
    expect(store.isAvailabilityQueueDisabled()).toBe(false);
    await burst();
    expect(store.isAvailabilityQueueDisabled()).toBe(true);
    expect(open).toHaveBeenCalledTimes(6);
    await expect(store.enqueueAvailability(cell("a", "available"))).rejects.toBe(failure);
    expect(open).toHaveBeenCalledTimes(6);
  });
});
