// The script panel on the right of the shot list: its drawer, and its open state remembered in
// the browser so a reload opens it as it was left.
import { useEffect, useRef, type ReactNode } from "react";

import { usePageDrawers } from "@/components/frame/PageDrawers";
import { useIsMobile } from "@/lib/host/useIsMobile";

export const SCRIPT_DOCK_OPEN_KEY = "reelmark-script-dock-open";
export const SCRIPT_DRAWER_ID = "shotlist-script";

function readStoredOpen(): boolean {
  try {
    return window.localStorage.getItem(SCRIPT_DOCK_OPEN_KEY) === "true";
  } catch {
    return false;
  }
}

function storeOpen(open: boolean): void {
  try {
    window.localStorage.setItem(SCRIPT_DOCK_OPEN_KEY, String(open));
  } catch {
    // The panel still opens and closes; only the next visit may start otherwise.
  }
}

export function useScriptPanel(content: ReactNode) {
  const phone = useIsMobile();
  const { setDrawers, rightOpen, setRightOpen, toggleRight } = usePageDrawers();
  const initialOpen = useRef(readStoredOpen());
  useEffect(() => {
    if (phone) return;
    setDrawers((current) => ({
      ...current,
      right: {
        id: SCRIPT_DRAWER_ID,
        toggleLabel: "Script",
        defaultOpen: initialOpen.current,
        hideEdgeToggle: true,
        resizable: true,
        defaultWidth: 420,
        minWidth: 320,
        maxWidth: 760,
        content,
      },
    }));
  }, [phone, content, setDrawers]);
  useEffect(
    () => () => {
      setDrawers((current) => ({ ...current, right: undefined }));
    },
    [setDrawers],
  );
  const mounted = useRef(false);
  useEffect(() => {
    if (!mounted.current) {
      mounted.current = true;
      return;
    }
    storeOpen(rightOpen);
    initialOpen.current = rightOpen;
  }, [rightOpen]);
  return { open: !phone && rightOpen, setOpen: setRightOpen, toggle: toggleRight };
}
