// Whether Shift is held, tracked on the window so a drag that began without it can refine.
import { useEffect, useRef } from "react";

export function useShiftHeld() {
  const held = useRef(false);
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      held.current = event.shiftKey;
    };
    const onBlur = () => {
      held.current = false;
    };
    window.addEventListener("keydown", onKey);
    window.addEventListener("keyup", onKey);
    window.addEventListener("blur", onBlur);
    return () => {
      window.removeEventListener("keydown", onKey);
      window.removeEventListener("keyup", onKey);
      window.removeEventListener("blur", onBlur);
    };
  }, []);
  return held;
}
