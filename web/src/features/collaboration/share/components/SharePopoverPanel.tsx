// The share popover beside one of its openers. The open project reaches the collaborators tab
// only when it is in the user's loaded project list.
import type { ReactNode } from "react";

import { Popover, PopoverContent } from "@/components/primitives/Popover";
import { useShellScope } from "@/components/primitives/layouts/ShellScope";
import { useOptionalProjects } from "@/features/projects/data/ProjectsProvider";
import { SharePopover } from "./SharePopover";
import { useSharePopover, type SharePopoverAnchor } from "./SharePopoverHost";
import type { ShareTab } from "../model/shareTabs";

export interface SharePopoverPanelProps {
  anchor: SharePopoverAnchor;
  /** The tab the opener's own toggle asks for. */
  openingTab: ShareTab;
  /** The popover's trigger or anchor element. */
  children: ReactNode;
}

export function SharePopoverPanel({ anchor, openingTab, children }: SharePopoverPanelProps) {
  const popover = useSharePopover();
  const scope = useShellScope();
  const projects = useOptionalProjects()?.projects;
  const projectId = scope.mode === "project" ? scope.projectId : undefined;
  const project = (projectId && projects?.find((candidate) => candidate.id === projectId)) || null;
  return (
    <Popover
      open={popover.open && popover.anchor === anchor}
      onOpenChange={(open) => (open ? popover.openAt(openingTab, anchor) : popover.close())}
    >
      {children}
      <PopoverContent side="bottom" align="end" sideOffset={8} collisionPadding={12} style={{ width: 421, padding: 0 }}>
        <SharePopover
          tab={popover.tab}
          onTabChange={popover.setTab}
          onClose={popover.close}
          project={project}
          projectId={project ? project.id : null}
        />
      </PopoverContent>
    </Popover>
  );
}
