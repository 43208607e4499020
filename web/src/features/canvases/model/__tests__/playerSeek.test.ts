import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { createSeekThrottle, seekShare, seekTimeAt } from "../playerSeek";

type Step = [at: number, request: number | "cancel"];

// Runs the steps on a clock the test holds and returns each seek as [when, time].
function seeksFor(steps: Step[], settleMs = 500): [number, number][] {
  const start = Date.now();
  const seeks: [number, number][] = [];
  const throttle = createSeekThrottle((time) => seeks.push([Date.now() - start, time]));
  for (const [at, request] of steps) {
    vi.advanceTimersByTime(at - (Date.now() - start));
    if (request === "cancel") throttle.cancel();
    else throttle.request(request);
  }
  vi.advanceTimersByTime(settleMs);
  return seeks;
}

describe("seek throttle", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it.each<[string, Step[], [number, number][]]>([
    ["one position seeks at once", [[0, 1]], [[0, 1]]],
    [
      "a burst seeks first at once and its newest position when the interval ends",
      [
        [0, 1],
        [10, 2],
        [20, 3],
        [30, 4],
      ],
      [
        [0, 1],
        [80, 4],
      ],
    ],
    [
      "a position after a quiet interval seeks at once",
      [
        [0, 1],
        [100, 2],
      ],
      [
        [0, 1],
        [100, 2],
      ],
    ],
    [
      "a steady drag seeks once per interval",
      [
        [0, 1],
        [50, 2],
        [120, 3],
        [170, 4],
      ],
      [
        [0, 1],
        [80, 2],
        [160, 3],
        [240, 4],
      ],
    ],
    [
      "a cancelled wait never seeks, and the next position seeks at once",
      [
        [0, 1],
        [30, 2],
        [40, "cancel"],
        [50, 5],
      ],
      [
        [0, 1],
        [50, 5],
      ],
    ],
  ])("%s", (_name, steps, expected) => {
    expect(seeksFor(steps)).toEqual(expected);
  });
});

describe("seek bar positions", () => {
  it.each([
    [0, 188, 10, 0],
    [94, 188, 10, 5],
    [188, 188, 10, 10],
    [-20, 188, 10, 0],
    [400, 188, 10, 10],
    [94, 188, Number.NaN, 0],
    [94, 188, Number.POSITIVE_INFINITY, 0],
    [94, 0, 10, 0],
  ])("a point %d px into a %d px bar of a %d s video is at %d s", (offset, width, duration, time) => {
    expect(seekTimeAt(offset, width, duration)).toBe(time);
  });

  it.each([
    [5, 10, 0.5],
    [12, 10, 1],
    [-1, 10, 0],
    [5, Number.NaN, 0],
    [Number.NaN, 10, 0],
  ])("%d s of %d s fills %d of the bar", (time, duration, share) => {
    expect(seekShare(time, duration)).toBe(share);
  });
});
