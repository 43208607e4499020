// In a browser the page keeps the browser's own context menu to text fields and editable content
// (the project's context menu leaves the same targets alone); inside the desktop shell the shell
// decides, so nothing is installed.
import { useEffect } from "react";

import { isDesktop } from "@/lib/host/host";

/** Text fields, selects, comboboxes and editable content (unless switched off) keep the browser's menu. */
export function keepsBrowserMenu(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  if (target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement || target instanceof HTMLSelectElement) return true;
  if (target.closest('[role="combobox"]') !== null) return true;
  if (target instanceof HTMLElement && target.isContentEditable) return true;
  const editable = target.closest("[contenteditable], .ProseMirror");
  return editable !== null && editable.getAttribute("contenteditable") !== "false";
}

export function useContextMenuSuppression(): void {
  useEffect(() => {
    if (isDesktop()) return;
    const onContextMenu = (event: MouseEvent) => {
      if (!keepsBrowserMenu(event.target)) event.preventDefault();
    };
    document.addEventListener("contextmenu", onContextMenu);
    return () => document.removeEventListener("contextmenu", onContextMenu);
  }, []);
}
