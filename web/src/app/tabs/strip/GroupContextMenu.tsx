// The right-click menu of a group: open it, show a dashboard document beside the current page,
// swap or toggle the project's split, or close the group.
import type { ReactNode } from "react";

import {
  ContextMenu,
  ContextMenuContent,
  ContextMenuItem,
  ContextMenuSeparator,
  ContextMenuShortcut,
  ContextMenuSub,
  ContextMenuSubContent,
  ContextMenuSubTrigger,
  ContextMenuTrigger,
} from "@/components/primitives/ContextMenu";
import { usePlatform } from "../../providers/platform";
import { useDesktopTabs } from "../DesktopTabsProvider";
import { lastTabOf } from "../model/state";
import { workspaceDocKey } from "../model/tabKeys";
import { splitShortcutLabel } from "./splitShortcutLabel";
import { NO_PROJECT_FOR_DOCUMENT } from "./splitTexts";
import type { TabGroupRef } from "./tabSplitInfo";

export interface GroupMenuProps {
  group: TabGroupRef;
  id: string;
  title: string;
  collapsed: boolean;
  onOpen: () => void;
  onCloseGroup: () => void;
  children: ReactNode;
}

export function GroupContextMenu({ group, id, title, collapsed, onOpen, onCloseGroup, children }: GroupMenuProps) {
  const tabs = useDesktopTabs();
  const platform = usePlatform();
  const active = tabs.activeProjectId;
  const projectId = group.kind === "project" ? group.projectId : null;
  const split = projectId !== null ? tabs.splitFor(projectId) : undefined;

  const toggleSplit = () => {
    if (projectId === null) return;
    if (projectId !== active) onOpen();
    tabs.toggleSplit(projectId);
  };

  return (
    <ContextMenu>
      <ContextMenuTrigger asChild>{children}</ContextMenuTrigger>
      <ContextMenuContent>
        {collapsed ? (
          <ContextMenuItem data-testid={`group-menu-open-${id}`} onSelect={onOpen}>
            Open {title}
          </ContextMenuItem>
        ) : null}
        {group.kind === "workspace" ? (
          <ContextMenuSub>
            <ContextMenuSubTrigger data-testid="group-menu-workspace-split">Show in split</ContextMenuSubTrigger>
            <ContextMenuSubContent>
              {active === null ? (
                <ContextMenuItem data-testid="group-menu-workspace-split-refusal" disabled>
                  {NO_PROJECT_FOR_DOCUMENT}
                </ContextMenuItem>
              ) : (
                tabs.workspaceOrder.map((docId) => (
                  <ContextMenuItem
                    key={docId}
                    data-testid={`group-menu-workspace-split-${docId}`}
                    onSelect={() => tabs.openSplitSides(active, lastTabOf(tabs.snapshot(), active), workspaceDocKey(docId), "right")}
                  >
                    {tabs.workspaceDocs[docId]?.title || "Document"}
                  </ContextMenuItem>
                ))
              )}
            </ContextMenuSubContent>
          </ContextMenuSub>
        ) : null}
        {projectId !== null && split ? (
          <ContextMenuItem data-testid={`group-menu-swap-${id}`} onSelect={() => tabs.swapSplitPanes(projectId)}>
            Swap panes
          </ContextMenuItem>
        ) : null}
        {projectId !== null ? (
          <ContextMenuItem data-testid={`group-menu-split-${id}`} onSelect={toggleSplit}>
            {split ? "Exit split view" : "Split view"}
            <ContextMenuShortcut>{splitShortcutLabel(platform)}</ContextMenuShortcut>
          </ContextMenuItem>
        ) : null}
        <ContextMenuSeparator />
        <ContextMenuItem data-testid={`group-menu-close-${id}`} className="text-[var(--text-destructive)]" onSelect={onCloseGroup}>
          Close {title}
        </ContextMenuItem>
      </ContextMenuContent>
    </ContextMenu>
  );
}
