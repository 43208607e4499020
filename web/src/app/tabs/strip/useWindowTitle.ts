// While the strip is up, the window's title names what the user is looking at: the focused split
// pane's document, else the active project.
import { useEffect } from "react";

import { desktopBridge } from "@/lib/desktop/desktopBridge";

const SET_TITLE = "plugin:window|set_title";

function windowTitle(focused: string | null): string {
  return focused ? `Reelmark: ${focused}` : "Reelmark";
}

export function useWindowTitle(focused: string | null): void {
  const title = windowTitle(focused);
  useEffect(() => {
    desktopBridge()
      ?.invoke(SET_TITLE, { title })
      .catch(() => undefined);
  }, [title]);
}
