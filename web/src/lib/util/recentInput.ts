// Whether the user has used the page lately: true at first and after any pointer, key, wheel or
// touch input, false once `quietMs` pass without one. Motion that only decorates runs while it
// holds, so a window left alone draws nothing (in software rendering an endless animation keeps
// whole cores busy).
import { useEffect, useState } from "react";

const INPUT_EVENTS = ["pointermove", "pointerdown", "keydown", "wheel", "touchstart"] as const;

export function useRecentInput(quietMs: number): boolean {
  const [recent, setRecent] = useState(true);
  useEffect(() => {
    let timer = window.setTimeout(() => setRecent(false), quietMs);
    const onInput = () => {
      window.clearTimeout(timer);
      setRecent(true);
      timer = window.setTimeout(() => setRecent(false), quietMs);
    };
    const options = { capture: true, passive: true };
    for (const type of INPUT_EVENTS) window.addEventListener(type, onInput, options);
    return () => {
      window.clearTimeout(timer);
      for (const type of INPUT_EVENTS) window.removeEventListener(type, onInput, options);
    };
  }, [quietMs]);
  return recent;
}
