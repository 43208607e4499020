// Cmd or Ctrl+A selects all (in steps) and Escape clears the selection, except while typing or
// inside a dialog.
import { useEffect, useRef } from "react";

function typingOrInDialog(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  if (target.isContentEditable || ["INPUT", "TEXTAREA", "SELECT"].includes(target.tagName)) return true;
  return target.closest('[role="dialog"], [role="alertdialog"]') !== null;
}

export function useSelectionShortcuts(enabled: boolean, selectAll: () => void, clear: () => void): void {
  const latest = useRef({ selectAll, clear });
  latest.current = { selectAll, clear };
  useEffect(() => {
    if (!enabled) return;
    const onKey = (event: KeyboardEvent) => {
      if (typingOrInDialog(event.target)) return;
      if ((event.metaKey || event.ctrlKey) && !event.altKey && event.key.toLowerCase() === "a") {
        event.preventDefault();
        latest.current.selectAll();
      } else if (event.key === "Escape") latest.current.clear();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [enabled]);
}
