// The phone header's workspace switcher: the current workspace's mark and name, and a popover of
// every workspace, the current one tinted and checked, ending with the creation of a new one.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { triggerHaptic } from "@/lib/native/haptics";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import { NewWorkspaceDialog } from "@/features/workspaces/components/NewWorkspaceDialog";
import { WorkspaceMark } from "./WorkspaceMark";

export function MobileWorkspaceSwitcher() {
  const { workspaces, currentWorkspace, setActiveWorkspace } = useActiveWorkspace();
  const [open, setOpen] = useState(false);
  const [creating, setCreating] = useState(false);
  return (
    <>
      <Popover open={open} onOpenChange={setOpen}>
        <PopoverTrigger asChild>
          <button
            type="button"
            aria-label="Switch workspace"
            className="flex min-w-0 items-center"
            style={{ height: 40, gap: 8, color: "var(--text-pri)" }}
          >
            <WorkspaceMark workspace={currentWorkspace} size={26} />
            <span className="truncate" style={{ fontSize: 15, fontWeight: 600 }}>
              {currentWorkspace?.name ?? "Workspace"}
            </span>
            <Icon name="chevrons-up-down" size="sm" />
          </button>
        </PopoverTrigger>
        <PopoverContent
          side="bottom"
          align="start"
          aria-label="Workspaces"
          style={{ width: 252, minWidth: 252, padding: 6, maxHeight: "60vh", overflowY: "auto" }}
        >
          <h2 style={{ fontSize: 10, fontWeight: 700, textTransform: "uppercase", color: "var(--text-ter)", margin: "4px 8px 6px" }}>
            Workspaces
          </h2>
          {workspaces.map((workspace) => {
            const current = workspace.id === currentWorkspace?.id;
            return (
              <button
                key={workspace.id}
                type="button"
                aria-current={current || undefined}
                onClick={() => {
                  triggerHaptic("selection");
                  setActiveWorkspace(workspace.id);
                  setOpen(false);
                }}
                className="flex w-full items-center text-left"
                style={{
                  gap: 10,
                  padding: "8px",
                  borderRadius: 8,
                  fontSize: 14,
                  background: current ? "color-mix(in srgb, var(--accent) 12%, transparent)" : "transparent",
                }}
              >
                <WorkspaceMark workspace={workspace} />
                <span className="truncate" style={{ flex: 1 }}>
                  {workspace.name}
                </span>
                {current ? <Icon name="check" size="sm" /> : null}
              </button>
            );
          })}
          <button
            type="button"
            onClick={() => {
              setOpen(false);
              setCreating(true);
            }}
            className="flex w-full items-center text-left"
            style={{ gap: 10, padding: "8px", borderRadius: 8, fontSize: 14, color: "var(--text-sec)" }}
          >
            <Icon name="plus" size="sm" />
            New workspace
          </button>
        </PopoverContent>
      </Popover>
      <NewWorkspaceDialog open={creating} onOpenChange={setCreating} />
    </>
  );
}
