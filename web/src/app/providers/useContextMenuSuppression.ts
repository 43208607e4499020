// In a browser the page keeps the browser's own context menu to text fields and editable content;
// inside the desktop shell the shell decides, so nothing is installed.
import { useEffect } from "react";

import { isDesktop } from "../../lib/host";

export function keepsBrowserMenu(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  if (target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement) return true;
  if (target instanceof HTMLElement && target.isContentEditable) return true;
  return target.closest('[contenteditable="true"], .ProseMirror') !== null;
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
