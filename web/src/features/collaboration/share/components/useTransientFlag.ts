// A flag that turns itself off again after a while, for "copied" labels on buttons.
import { useCallback, useEffect, useRef, useState } from "react";

export const COPIED_LABEL_MS = 1_800;

export function useTransientFlag(durationMs: number = COPIED_LABEL_MS): [boolean, () => void] {
  const [on, setOn] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (timer.current) clearTimeout(timer.current);
    },
    [],
  );
  const raise = useCallback(() => {
    if (timer.current) clearTimeout(timer.current);
    setOn(true);
    timer.current = setTimeout(() => setOn(false), durationMs);
  }, [durationMs]);
  return [on, raise];
}
