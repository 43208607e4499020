// The application menu's "Export as PDF…": opens the Share popover on its Export tab when the
// current page offers an export; on other pages the pick does nothing.
import { offersExport } from "@/features/hub/model/exportActions";
import { useSharePopover } from "@/features/collaboration/share/components/SharePopoverHost";
import { useShareActions } from "@/features/collaboration/share/shareActions";
import { useMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";

export function useExportMenuAction(): void {
  const { actions, shareScopeActive } = useShareActions();
  const { openAt } = useSharePopover();
  useMenuAction("export-pdf", () => {
    // The popover opens beside the Share button, which the top bar shows only while sharing is on.
    if (shareScopeActive && offersExport(actions)) openAt("export", "share");
  });
}
