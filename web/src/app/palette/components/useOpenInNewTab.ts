// Opening a palette result beside the current page: a desktop tab where the tabs run, else a
// new browser window that cannot reach back into this one.
import { useCallback } from "react";

import { useDesktopTabs } from "../../tabs/DesktopTabsProvider";

export function useOpenInNewTab(): (route: string) => void {
  const { enabled, openTab } = useDesktopTabs();
  return useCallback(
    (route: string) => {
      if (enabled) openTab(route);
      else window.open(route, "_blank", "noopener,noreferrer");
    },
    [enabled, openTab],
  );
}
