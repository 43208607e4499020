import { describe, expect, it } from "vitest";

import { createZoomGesture, type ZoomClock, zoomPhase } from "../zoomGesture";

describe("zoomPhase", () => {
  it.each([
    // changed at, now, resting ready, in progress, check again in
    [null, 1000, false, false, null],
    [1000, 1000, true, true, 120],
    [1000, 1119, true, true, 1],
    [1000, 1120, true, false, null],
    [1000, 1120, false, true, 16],
    [1000, 1300, false, true, 16],
    [1000, 1490, false, true, 10],
    [1000, 1500, false, false, null],
    [1000, 1300, true, false, null],
    [1000, 990, true, true, 120],
  ])("changed at %s, now %s, resting ready %s: in progress %s, check in %s", (changedAt, now, ready, inProgress, checkIn) => {
    expect(zoomPhase(changedAt, now, ready)).toEqual({ inProgress, checkIn });
  });
});

// A clock the test moves by hand, running what falls due.
function heldClock() {
  let now = 0;
  const timers = new Map<number, { at: number; run: () => void }>();
  let next = 1;
  const clock: ZoomClock = {
    now: () => now,
    setTimeout: (run, ms) => {
      timers.set(next, { at: now + ms, run });
      return next++;
    },
    clearTimeout: (handle) => timers.delete(handle as number),
  };
  const advanceTo = (time: number) => {
    for (;;) {
      const due = [...timers.entries()].filter(([, t]) => t.at <= time).sort((a, b) => a[1].at - b[1].at)[0];
      if (!due) break;
      timers.delete(due[0]);
      now = due[1].at;
      due[1].run();
    }
    now = time;
  };
  return { clock, advanceTo, pending: () => timers.size };
}

describe("createZoomGesture", () => {
  function gesture() {
    const held = heldClock();
    let ready = false;
    const turns: [number, boolean][] = [];
    const zoom = createZoomGesture(
      held.clock,
      () => ready,
      (inProgress) => turns.push([held.clock.now(), inProgress]),
    );
    return { ...held, zoom, turns, setReady: (value: boolean) => (ready = value) };
  }

  it("is in progress from a change until 120 ms after the last one when the resting inputs are ready", () => {
    const { zoom, turns, advanceTo, setReady, pending } = gesture();
    setReady(true);
    zoom.zoomChanged();
    advanceTo(100);
    zoom.zoomChanged();
    advanceTo(219);
    expect(zoom.inProgress).toBe(true);
    advanceTo(400);
    expect(turns).toEqual([
      [0, true],
      [220, false],
    ]);
    expect(pending()).toBe(0);
  });

  it("waits for the resting inputs up to 500 ms from the change, looking every 16 ms", () => {
    const { zoom, turns, advanceTo, setReady } = gesture();
    zoom.zoomChanged();
    advanceTo(200);
    setReady(true);
    advanceTo(215);
    expect(zoom.inProgress).toBe(true);
    advanceTo(300);
    // Looked at 120, 136, ... 200 (not yet ready), then 216.
    expect(turns).toEqual([
      [0, true],
      [216, false],
    ]);
  });

  it("settles at 500 ms while the resting inputs never become ready", () => {
    const { zoom, turns, advanceTo, pending } = gesture();
    zoom.zoomChanged();
    advanceTo(499);
    expect(zoom.inProgress).toBe(true);
    advanceTo(1000);
    expect(turns).toEqual([
      [0, true],
      [500, false],
    ]);
    expect(pending()).toBe(0);
  });

  it("stops looking once disposed", () => {
    const { zoom, turns, advanceTo, pending } = gesture();
    zoom.zoomChanged();
    zoom.dispose();
    advanceTo(1000);
    expect(turns).toEqual([[0, true]]);
    expect(pending()).toBe(0);
  });
});
