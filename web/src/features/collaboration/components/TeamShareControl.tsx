// The project top bar's team avatar stack with the share popover it opens on the collaborators
// tab, beside the stack.
import { useCallback } from "react";

import { PopoverAnchor } from "@/components/primitives/Popover";
import type { Project } from "@/features/projects/model/project";
import { SharePopoverPanel } from "../share/components/SharePopoverPanel";
import { useSharePopover } from "../share/components/SharePopoverHost";
import { TeamAvatarStack } from "./TeamAvatarStack";

export interface TeamShareControlProps {
  project: Pick<Project, "id" | "user_id" | "title">;
  topBarBg?: string;
}

export function TeamShareControl({ project, topBarBg }: TeamShareControlProps) {
  const { openAt } = useSharePopover();
  const openCollaborators = useCallback(() => openAt("collaborators", "team"), [openAt]);
  return (
    <SharePopoverPanel anchor="team" openingTab="collaborators">
      <PopoverAnchor asChild>
        <div className="flex items-center">
          <TeamAvatarStack project={project} projectId={project.id} topBarBg={topBarBg} onOpen={openCollaborators} />
        </div>
      </PopoverAnchor>
    </SharePopoverPanel>
  );
}
