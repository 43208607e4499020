// The application menu's "Export as PDF…": opens the Share popover on its Export tab when the
// current page offers an export, from the menu or its key; elsewhere the menu says why.
import { offersExport } from "@/features/hub/model/exportActions";
import { useSharePopover } from "@/features/collaboration/share/components/SharePopoverHost";
import { useShareActions } from "@/features/collaboration/share/shareActions";
import { useMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { useShortcutAction } from "@/lib/shortcuts/shortcutAction";

export function useExportMenuAction(): void {
  const { actions, shareScopeActive } = useShareActions();
  const { openAt } = useSharePopover();
  const openExport = () => {
    // The popover opens beside the Share button, which the top bar shows only while sharing is on.
    if (!shareScopeActive || !offersExport(actions)) return false;
    openAt("export", "share");
    return true;
  };
  useMenuAction("export-pdf", openExport);
  // The key the menu shows beside the item.
  useShortcutAction("export-pdf", openExport);
}
