import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { rosterRefreshScheduler } from "../relay/rosterRefreshScheduler";

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
});

describe("roster refresh scheduler", () => {
  it("refreshes at once at first, 250 ms after the last refresh for new tokens and 3 s for repeated ones", () => {
    const scheduler = rosterRefreshScheduler();
    const refresh = vi.fn();
    scheduler.request(["a"], refresh);
    vi.advanceTimersByTime(0);
    expect(refresh).toHaveBeenCalledTimes(1);

    scheduler.request(["a"], refresh);
    vi.advanceTimersByTime(2_999);
    expect(refresh).toHaveBeenCalledTimes(1);
    // A new token brings the pending refresh forward to 250 ms after the last one, which has passed.
    scheduler.request(["b"], refresh);
    vi.advanceTimersByTime(0);
    expect(refresh).toHaveBeenCalledTimes(2);

    scheduler.request(["b"], refresh);
    scheduler.request(["c"], refresh);
    vi.advanceTimersByTime(249);
    expect(refresh).toHaveBeenCalledTimes(2);
    vi.advanceTimersByTime(1);
    expect(refresh).toHaveBeenCalledTimes(3);
    vi.advanceTimersByTime(10_000);
    expect(refresh).toHaveBeenCalledTimes(3);
  });

  it("runs the last callback once, forgets tokens it no longer retains, and stops on dispose", () => {
    const scheduler = rosterRefreshScheduler();
    const first = vi.fn();
    const last = vi.fn();
    scheduler.request(["a"], first);
    scheduler.request(["b"], last);
    vi.advanceTimersByTime(0);
    expect([first.mock.calls.length, last.mock.calls.length]).toEqual([0, 1]);

    scheduler.retain(["b"]);
    scheduler.request(["a"], last);
    vi.advanceTimersByTime(250);
    expect(last).toHaveBeenCalledTimes(2);

    scheduler.request(["z"], last);
    scheduler.dispose();
    vi.advanceTimersByTime(10_000);
    expect(last).toHaveBeenCalledTimes(2);
  });
});
