// The right-click menu of a tab: show it in the split's left or right pane, close the split, or
// close the tab. A tab that cannot join the active project's split says why instead.
import type { ReactNode } from "react";
import { toast } from "sonner";

import {
  ContextMenu,
  ContextMenuContent,
  ContextMenuItem,
  ContextMenuSeparator,
  ContextMenuShortcut,
  ContextMenuTrigger,
} from "@/components/primitives/ContextMenu";
import { usePlatform } from "../../providers/platform";
import { useDesktopTabs } from "../DesktopTabsProvider";
import type { SplitSide } from "../model/state";
import { splitShortcutLabel } from "./splitShortcutLabel";
import { NO_SPLIT_PARTNER } from "./splitTexts";
import { splitPartnerFor, tabSplitInfo, type TabGroupRef } from "./tabSplitInfo";

export function TabContextMenu({
  group,
  tabKey,
  onClose,
  children,
}: {
  group: TabGroupRef;
  tabKey: string;
  onClose: () => void;
  children: ReactNode;
}) {
  const tabs = useDesktopTabs();
  const platform = usePlatform();
  const state = tabs.snapshot();
  const info = tabSplitInfo(state, group, tabKey, tabs.activeProjectId);
  // A refused tab stays refused with a split open too: another project's page never joins it.
  const disabled = info.refusal !== null;

  const showOn = (side: SplitSide) => {
    const partner = splitPartnerFor(state, info, side);
    if (info.refusal !== null || info.projectId === null || partner === null) return;
    const opened =
      side === "left"
        ? tabs.openSplitSides(info.projectId, info.paneKey, partner, "left")
        : tabs.openSplitSides(info.projectId, partner, info.paneKey, "right");
    if (!opened) toast.info(NO_SPLIT_PARTNER);
  };

  return (
    <ContextMenu>
      <ContextMenuTrigger asChild>
        <span style={{ display: "inline-flex" }}>{children}</span>
      </ContextMenuTrigger>
      <ContextMenuContent>
        <ContextMenuItem data-testid={`tab-menu-split-left-${tabKey}`} disabled={disabled} onSelect={() => showOn("left")}>
          {info.splitOpen ? "Show in left pane" : "Open in split, left"}
        </ContextMenuItem>
        <ContextMenuItem data-testid={`tab-menu-split-right-${tabKey}`} disabled={disabled} onSelect={() => showOn("right")}>
          {info.splitOpen ? "Show in right pane" : "Open in split, right"}
        </ContextMenuItem>
        {info.refusal !== null ? (
          <ContextMenuItem data-testid={`tab-menu-refusal-${tabKey}`} disabled>
            {info.refusal}
          </ContextMenuItem>
        ) : null}
        {info.splitOpen && info.projectId !== null ? (
          <ContextMenuItem
            data-testid={`tab-menu-close-split-${tabKey}`}
            onSelect={() => info.projectId !== null && tabs.closeSplit(info.projectId)}
          >
            Close split
            <ContextMenuShortcut>{splitShortcutLabel(platform)}</ContextMenuShortcut>
          </ContextMenuItem>
        ) : null}
        <ContextMenuSeparator />
        <ContextMenuItem data-testid={`tab-menu-close-${tabKey}`} className="text-[var(--text-destructive)]" onSelect={onClose}>
          Close {info.label}
        </ContextMenuItem>
      </ContextMenuContent>
    </ContextMenu>
  );
}
