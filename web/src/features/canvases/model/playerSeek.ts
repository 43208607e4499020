// Seeking a video from the player's seek bar. While the bar is dragged the first position seeks
// at once and later ones at most once per interval, the newest winning, so a long drag never
// queues more decoding work than the browser can show.

export const SEEK_INTERVAL_MS = 80;

export interface SeekThrottle {
  /** Seeks to `time` now, or when the running interval ends if it has not ended yet. */
  request(time: number): void;
  /** Drops a waiting seek; the release seeks exactly on its own. */
  cancel(): void;
}

export function createSeekThrottle(seek: (time: number) => void, intervalMs = SEEK_INTERVAL_MS): SeekThrottle {
  let timer: ReturnType<typeof setTimeout> | null = null;
  let waiting: number | null = null;
  const run = (time: number) => {
    seek(time);
    timer = setTimeout(() => {
      timer = null;
      if (waiting === null) return;
      const next = waiting;
      waiting = null;
      run(next);
    }, intervalMs);
  };
  return {
    request(time) {
      if (timer) waiting = time;
      else run(time);
    },
    cancel() {
      if (timer) clearTimeout(timer);
      timer = null;
      waiting = null;
    },
  };
}

/** The time under a point `offset` pixels into a bar `width` wide; 0 while the length is unknown. */
export function seekTimeAt(offset: number, width: number, duration: number): number {
  if (!Number.isFinite(duration) || duration <= 0 || width <= 0) return 0;
  return (Math.min(width, Math.max(0, offset)) / width) * duration;
}

/** How far along the bar a time lies, 0..1; 0 while the length is unknown. */
export function seekShare(time: number, duration: number): number {
  if (!Number.isFinite(duration) || duration <= 0 || !Number.isFinite(time)) return 0;
  return Math.min(1, Math.max(0, time / duration));
}
