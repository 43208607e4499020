// The window event through which matched shortcuts reach components deep inside a page.
import { useEffect, useRef } from "react";

export const SHORTCUT_ACTION_EVENT = "shortcut-action";

export function announceShortcutAction(action: string): void {
  window.dispatchEvent(new CustomEvent<string>(SHORTCUT_ACTION_EVENT, { detail: action }));
}

/** Calls the handler whenever the shortcut with this action is announced. */
export function useShortcutAction(action: string, handler: () => void): void {
  const latest = useRef(handler);
  useEffect(() => {
    latest.current = handler;
  });
  useEffect(() => {
    const listener = (event: Event) => {
      if ((event as CustomEvent<unknown>).detail === action) latest.current();
    };
    window.addEventListener(SHORTCUT_ACTION_EVENT, listener);
    return () => window.removeEventListener(SHORTCUT_ACTION_EVENT, listener);
  }, [action]);
}
