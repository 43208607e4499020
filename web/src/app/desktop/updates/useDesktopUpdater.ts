// Offers new versions of the desktop program: a quiet check a few seconds after start, and one
// whenever the application menu's "Check for Updates…" is picked. Renders nothing; does nothing
// outside the desktop shell.
import { useEffect } from "react";

import { isDesktop } from "@/lib/host/host";
import { desktopBridge } from "@/lib/desktop/desktopBridge";
import { onMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { createDesktopUpdater } from "./desktopUpdater";
import { STARTUP_CHECK_DELAY_MS } from "./updateSettings";

export function useDesktopUpdater(): void {
  useEffect(() => {
    const bridge = isDesktop() ? desktopBridge() : null;
    if (!bridge) return;
    const updater = createDesktopUpdater(bridge);
    const timer = setTimeout(() => void updater.startupCheck(), STARTUP_CHECK_DELAY_MS);
    const stopListening = onMenuAction("check-for-updates", () => void updater.manualCheck());
    return () => {
      clearTimeout(timer);
      stopListening();
    };
  }, []);
}
