// Saves a debounced script text at once when the page is hidden, unloaded or left.
import { useEffect, useRef, type MutableRefObject } from "react";

export function useFlushPendingScriptSave(
  textRef: MutableRefObject<string>,
  scriptIdRef: MutableRefObject<string | null | undefined>,
  timerRef: MutableRefObject<ReturnType<typeof setTimeout> | null | undefined>,
  flushSave: (content?: string, scriptId?: string | null) => void,
  onUnmount?: () => void,
): void {
  const latest = useRef({ flushSave, onUnmount });
  latest.current = { flushSave, onUnmount };

  useEffect(() => {
    const flushPending = () => {
      if (timerRef.current == null) return;
      clearTimeout(timerRef.current);
      timerRef.current = null;
      latest.current.flushSave(textRef.current, scriptIdRef.current ?? null);
    };
    const onHidden = () => {
      if (document.visibilityState === "hidden") flushPending();
    };
    window.addEventListener("beforeunload", flushPending);
    document.addEventListener("visibilitychange", onHidden);
    return () => {
      window.removeEventListener("beforeunload", flushPending);
      document.removeEventListener("visibilitychange", onHidden);
      flushPending();
      latest.current.onUnmount?.();
    };
    // Registered once; the refs carry the current text, id and timer.
  }, [textRef, scriptIdRef, timerRef]);
}
