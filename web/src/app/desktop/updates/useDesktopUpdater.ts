// Offers new versions of the desktop program: a quiet check a few seconds after start, and one
// whenever the application menu's "Check for Updates…" is picked. Renders nothing; does nothing
// outside the desktop shell.
import { useEffect } from "react";

import { isDesktop } from "../../../lib/host";
import { desktopBridge } from "../desktopBridge";
import { createDesktopUpdater } from "./desktopUpdater";
import { MENU_ACTION_EVENT } from "./menuActionEvent";
import { STARTUP_CHECK_DELAY_MS } from "./updateSettings";

export function useDesktopUpdater(): void {
  useEffect(() => {
    const bridge = isDesktop() ? desktopBridge() : null;
    if (!bridge) return;
    const updater = createDesktopUpdater(bridge);
    const timer = setTimeout(() => void updater.startupCheck(), STARTUP_CHECK_DELAY_MS);
    const onMenuAction = (event: Event) => {
      if (event instanceof CustomEvent && event.detail === "check-for-updates") void updater.manualCheck();
    };
    window.addEventListener(MENU_ACTION_EVENT, onMenuAction);
    return () => {
      clearTimeout(timer);
      window.removeEventListener(MENU_ACTION_EVENT, onMenuAction);
    };
  }, []);
}
