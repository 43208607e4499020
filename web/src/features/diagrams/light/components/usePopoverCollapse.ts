// Folds the popover's lower rows away a moment after the pointer or focus leaves it, unless a
// gesture inside it is still going on or the keyboard is working in it.
import { useEffect, useRef } from "react";
import { useValue } from "tldraw";

import { POPOVER_FRAME } from "../model/popoverPlacement";
import { popoverBusyAtom, popoverExpandedAtom } from "./popoverState";

// Focus that arrives this soon after a pointer press came from the pointer.
const POINTER_FOCUS_MS = 400;

export function usePopoverCollapse() {
  const pointerInside = useRef(false);
  const focusInside = useRef(false);
  const keyboard = useRef(false);
  const lastPointerDown = useRef(0);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const busy = useValue("popover busy", () => popoverBusyAtom.get(), []);

  const schedule = () => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = setTimeout(() => {
      timer.current = null;
      const keyboardInside = focusInside.current && keyboard.current;
      if (!pointerInside.current && !keyboardInside && popoverBusyAtom.get() === 0) popoverExpandedAtom.set(false);
    }, POPOVER_FRAME.collapseDelayMs);
  };

  useEffect(() => {
    if (busy === 0 && popoverExpandedAtom.get() && !pointerInside.current) schedule();
  }, [busy]);

  useEffect(
    () => () => {
      if (timer.current !== null) clearTimeout(timer.current);
    },
    [],
  );

  return {
    onPointerEnter: () => {
      pointerInside.current = true;
    },
    onPointerLeave: () => {
      pointerInside.current = false;
      schedule();
    },
    onPointerDown: () => {
      lastPointerDown.current = performance.now();
      keyboard.current = false;
    },
    onKeyDown: () => {
      keyboard.current = true;
    },
    onFocus: (event: React.FocusEvent) => {
      focusInside.current = true;
      const target = event.target as HTMLElement;
      if (target.matches(":focus-visible") && performance.now() - lastPointerDown.current > POINTER_FOCUS_MS) keyboard.current = true;
    },
    onBlur: (event: React.FocusEvent) => {
      if (event.currentTarget.contains(event.relatedTarget as Node | null)) return;
      focusInside.current = false;
      schedule();
    },
  };
}
