// The top bar's Share button: the page's extra controls, then the button that opens the share
// popover. It also answers the page-wide "open collaborators" request.
import { useEffect } from "react";

import { Icon } from "@/components/icons/Icon";
import { BarButton } from "@/components/primitives/Button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { useShellScope } from "@/components/primitives/layouts/ShellScope";
import { useOptionalProjects } from "@/features/projects/data/ProjectsProvider";
import { useShareActions } from "../shareActions";
import { SharePopover } from "./SharePopover";
import { useSharePopover } from "./SharePopoverHost";

export const SHARE_BUTTON_TOUR_ANCHOR = "callsheet-share-button";

export function ShareButton() {
  const { actions, registerOpenCollaborators } = useShareActions();
  const popover = useSharePopover();
  const scope = useShellScope();
  const projects = useOptionalProjects()?.projects;
  const projectId = scope.mode === "project" ? scope.projectId : undefined;
  // Only a project the user can see in the list gets the collaborators tab.
  const project = (projectId && projects?.find((candidate) => candidate.id === projectId)) || null;
  const { openAt } = popover;

  useEffect(() => {
    registerOpenCollaborators(() => openAt("collaborators"));
  }, [registerOpenCollaborators, openAt]);

  return (
    <>
      {actions.topbarExtras}
      <Popover open={popover.open} onOpenChange={(open) => (open ? openAt("export") : popover.close())}>
        <PopoverTrigger asChild>
          <BarButton icon={<Icon name="share-2" size="sm" />} label="Share" variant="ghost" data-tour={SHARE_BUTTON_TOUR_ANCHOR} />
        </PopoverTrigger>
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
    </>
  );
}
