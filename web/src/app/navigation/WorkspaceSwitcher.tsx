// The sidebar's workspace switcher: the current workspace, and a menu of every workspace the user
// belongs to, the current one first; choosing one makes it active. Below them the menu opens the
// workspace dialogs: creation, management (organisation workspaces) and recovery.
import { useState } from "react";

import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuLabel,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";
import { Icon } from "@/components/icons/Icon";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import { currentFirst, type Workspace } from "@/features/workspaces/model/workspaceModel";
import { ManageWorkspaceDialog } from "@/features/workspaces/components/ManageWorkspaceDialog";
import { NewWorkspaceDialog } from "@/features/workspaces/components/NewWorkspaceDialog";
import { RecentlyDeletedWorkspacesDialog } from "@/features/workspaces/components/RecentlyDeletedWorkspacesDialog";
import { useDeletedWorkspaces } from "@/features/workspaces/data/workspaceAdmin";
import { WorkspaceMark } from "./WorkspaceMark";

export const WORKSPACE_KIND: Readonly<Record<Workspace["type"], { label: string; icon: string }>> = {
  organisation: { label: "Organisation", icon: "building-2" },
  personal: { label: "Personal", icon: "user" },
};

export function WorkspaceSwitcher({ collapsed }: { collapsed: boolean }) {
  const { workspaces, currentWorkspace, setActiveWorkspace } = useActiveWorkspace();
  const name = currentWorkspace?.name ?? "My Workspace";
  const { deleted } = useDeletedWorkspaces();
  const [dialog, setDialog] = useState<"new" | "manage" | "deleted" | null>(null);
  const closeUnless = (which: typeof dialog) => (open: boolean) => setDialog(open ? which : null);
  const trigger = (
    <DropdownMenuTrigger asChild>
      <button
        type="button"
        aria-label="Switch workspace"
        className="flex items-center text-left hover:bg-[var(--bg-hover)]"
        style={{
          height: 40,
          width: collapsed ? 40 : 240,
          padding: collapsed ? 8 : "0 8px",
          gap: 8,
          borderRadius: 8,
          color: "var(--text-pri)",
        }}
      >
        <WorkspaceMark workspace={currentWorkspace} />
        {collapsed ? null : (
          <>
            <span className="truncate" style={{ flex: 1, fontSize: 14, fontWeight: 600 }}>
              {name}
            </span>
            <Icon name="chevrons-up-down" size="sm" />
          </>
        )}
      </button>
    </DropdownMenuTrigger>
  );
  return (
    <>
      <DropdownMenu>
        {collapsed ? (
          <LabeledTooltip label={name} side="right">
            {trigger}
          </LabeledTooltip>
        ) : (
          trigger
        )}
        <DropdownMenuContent side={collapsed ? "right" : "bottom"} align="start" style={{ minWidth: 200 }}>
          <DropdownMenuLabel>Workspaces</DropdownMenuLabel>
          {currentFirst(workspaces, currentWorkspace?.id).map((workspace) => {
            const current = workspace.id === currentWorkspace?.id;
            const kind = WORKSPACE_KIND[workspace.type];
            return (
              <DropdownMenuItem key={workspace.id} onSelect={() => setActiveWorkspace(workspace.id)} aria-current={current || undefined}>
                <span className="flex w-full items-center" style={{ gap: 8 }}>
                  <WorkspaceMark workspace={workspace} />
                  <span className="flex min-w-0 flex-1 flex-col">
                    <span className="truncate" style={{ fontWeight: current ? 600 : 400 }}>
                      {workspace.name}
                    </span>
                    <span className="flex items-center" style={{ gap: 4, fontSize: 12, color: "var(--text-ter)" }}>
                      <Icon name={kind.icon} size="xs" />
                      {kind.label}
                    </span>
                  </span>
                  {current ? <Icon name="check" size="sm" /> : null}
                </span>
              </DropdownMenuItem>
            );
          })}
          <DropdownMenuSeparator />
          <DropdownMenuItem onSelect={() => setDialog("new")}>New Workspace</DropdownMenuItem>
          {currentWorkspace?.type === "organisation" ? (
            <DropdownMenuItem onSelect={() => setDialog("manage")}>Manage Workspace</DropdownMenuItem>
          ) : null}
          {deleted.length > 0 ? (
            <DropdownMenuItem onSelect={() => setDialog("deleted")}>{`Recently deleted (${deleted.length})`}</DropdownMenuItem>
          ) : null}
        </DropdownMenuContent>
      </DropdownMenu>
      <NewWorkspaceDialog open={dialog === "new"} onOpenChange={closeUnless("new")} />
      <ManageWorkspaceDialog open={dialog === "manage"} onOpenChange={closeUnless("manage")} />
      <RecentlyDeletedWorkspacesDialog open={dialog === "deleted"} onOpenChange={closeUnless("deleted")} />
    </>
  );
}
