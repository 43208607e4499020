// When the light preview paints with the zoom-size foliage: from a change of zoom until a moment
// later, and up to a little longer while the resting-size textures are still being made, so the
// end of a gesture does not stall on making them on the page's thread.
export const ZOOM_SETTLE_MS = 120;
export const ZOOM_WAIT_MS = 500;
export const ZOOM_RECHECK_MS = 16;

export interface ZoomPhase {
  inProgress: boolean;
  // Milliseconds until the answer may change; null once settled.
  checkIn: number | null;
}

const SETTLED: ZoomPhase = { inProgress: false, checkIn: null };

// `changedAt`: when the zoom last changed (null when it has not), on the same clock as `now`.
export function zoomPhase(changedAt: number | null, now: number, restingReady: boolean): ZoomPhase {
  if (changedAt === null) return SETTLED;
  const elapsed = Math.max(0, now - changedAt);
  if (elapsed < ZOOM_SETTLE_MS) return { inProgress: true, checkIn: ZOOM_SETTLE_MS - elapsed };
  if (!restingReady && elapsed < ZOOM_WAIT_MS) return { inProgress: true, checkIn: Math.min(ZOOM_RECHECK_MS, ZOOM_WAIT_MS - elapsed) };
  return SETTLED;
}

export interface ZoomClock {
  now(): number;
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

export interface ZoomGesture {
  zoomChanged(): void;
  readonly inProgress: boolean;
  dispose(): void;
}

// Follows the zoom changes it is told of on `clock`; `onChange` hears each turn of `inProgress`.
export function createZoomGesture(clock: ZoomClock, restingReady: () => boolean, onChange: (inProgress: boolean) => void): ZoomGesture {
  let changedAt: number | null = null;
  let inProgress = false;
  let timer: unknown = null;

  function settle(phase: ZoomPhase) {
    if (phase.inProgress !== inProgress) {
      inProgress = phase.inProgress;
      onChange(inProgress);
    }
    if (phase.checkIn === null) changedAt = null;
    else timer = clock.setTimeout(check, phase.checkIn);
  }

  function check() {
    timer = null;
    settle(zoomPhase(changedAt, clock.now(), restingReady()));
  }

  function stop() {
    if (timer !== null) clock.clearTimeout(timer);
    timer = null;
  }

  return {
    zoomChanged() {
      stop();
      changedAt = clock.now();
      settle(zoomPhase(changedAt, changedAt, restingReady()));
    },
    get inProgress() {
      return inProgress;
    },
    dispose: stop,
  };
}
