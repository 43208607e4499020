// The Danger zone: the owner deletes the workspace after typing its exact name.
import { useEffect, useState, type FormEvent } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { Button } from "@/components/primitives/Button/Button";
import { Input } from "@/components/primitives/Input/Input";
import { Modal } from "@/components/primitives/Modal";
import { useActiveWorkspace } from "../data/WorkspaceProvider";
import { useDeleteWorkspace, useWorkspaceProjectCount } from "../data/workspaceAdmin";
import { projectCountText } from "../model/rosterModel";
import type { Workspace } from "../model/workspaceModel";
import { Placeholder, SectionHeading, SettingsCard } from "./SettingsCard";

function DeleteWorkspaceConfirm({
  workspace,
  open,
  onOpenChange,
  onDeleted,
}: {
  workspace: Workspace;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onDeleted: () => void;
}) {
  const [typed, setTyped] = useState("");
  const remove = useDeleteWorkspace();
  useEffect(() => {
    if (open) setTyped("");
  }, [open]);
  const canDelete = typed.trim() === workspace.name && !remove.isPending;
  const submit = (event?: FormEvent) => {
    event?.preventDefault();
    if (!canDelete) return;
    remove.mutate(workspace.id, {
      onSuccess: () => {
        onOpenChange(false);
        onDeleted();
      },
    });
  };
  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="sm"
        title="Delete this workspace?"
        description="This cannot be undone after the 30 day recovery window. Members lose access immediately."
        footer={
          <>
            <Button variant="secondary" onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button variant="destructive" disabled={!canDelete} loading={remove.isPending} onClick={() => submit()}>
              Delete workspace
            </Button>
          </>
        }
      >
        <form onSubmit={submit}>
          <Input
            label={`Type "${workspace.name}" to confirm`}
            placeholder={workspace.name}
            autoFocus
            value={typed}
            onChange={(event) => setTyped(event.target.value)}
          />
        </form>
      </Modal.Content>
    </Modal>
  );
}

export function WorkspaceDangerZone({ onDeleted }: { onDeleted: () => void }) {
  const { currentWorkspace } = useActiveWorkspace();
  const userId = useAuth().user?.id;
  const count = useWorkspaceProjectCount(currentWorkspace?.id);
  const [confirming, setConfirming] = useState(false);
  if (!currentWorkspace) {
    return (
      <div className="flex flex-col" style={{ gap: 16 }}>
        <SectionHeading title="Danger zone" line="Delete this workspace" />
        <Placeholder height={160} />
      </div>
    );
  }
  const isOwner = currentWorkspace.owner_id === userId;
  return (
    <div className="flex flex-col" style={{ gap: 16 }}>
      <SectionHeading title="Danger zone" line="Deleting a workspace removes it for every member." />
      <SettingsCard icon="triangle-alert" title="Delete workspace" tone="danger">
        {isOwner ? (
          <>
            <p style={{ fontSize: 13, color: "var(--text-sec)" }}>
              This deletes <strong>{currentWorkspace.name}</strong> and everything in it
              {count === null ? "" : projectCountText(count)}. Everyone with access loses it immediately. You can recover it from the
              workspace switcher for 30 days, after which it is permanently deleted.
            </p>
            <div>
              <Button variant="destructive" onClick={() => setConfirming(true)}>
                Delete workspace
              </Button>
            </div>
            <DeleteWorkspaceConfirm workspace={currentWorkspace} open={confirming} onOpenChange={setConfirming} onDeleted={onDeleted} />
          </>
        ) : (
          <p style={{ fontSize: 13, color: "var(--text-sec)" }}>Only the workspace owner can delete this workspace.</p>
        )}
      </SettingsCard>
    </div>
  );
}
