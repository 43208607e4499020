// The write rhythm of the sheet's inline fields: a commit waits until typing has paused for
// 400 ms, leaving a field commits at once, and a field that goes away with typed text still
// waiting commits it then instead of dropping it.
import { useCallback, useEffect, useRef } from "react";

export const INLINE_COMMIT_DELAY_MS = 400;

export interface DebouncedCommit<T> {
  /** Restarts the timer; the value is committed when it runs out. */
  schedule(value: T): void;
  /** Commits the waiting value now, if there is one. */
  flush(): void;
  /** Forgets the waiting value. */
  cancel(): void;
}

export function useDebouncedCommit<T>(commit: (value: T) => void, delay = INLINE_COMMIT_DELAY_MS): DebouncedCommit<T> {
  const commitRef = useRef(commit);
  commitRef.current = commit;
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const pending = useRef<{ value: T } | null>(null);

  const cancel = useCallback(() => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
    pending.current = null;
  }, []);

  const flush = useCallback(() => {
    const waiting = pending.current;
    cancel();
    if (waiting) commitRef.current(waiting.value);
  }, [cancel]);

  const schedule = useCallback(
    (value: T) => {
      if (timer.current !== null) clearTimeout(timer.current);
      pending.current = { value };
      timer.current = setTimeout(flush, delay);
    },
    [delay, flush],
  );

  useEffect(() => flush, [flush]);

  return { schedule, flush, cancel };
}
