// "Recently deleted": the user's deleted workspaces with the days left to recover each.
import { Button } from "@/components/primitives/Button/Button";
import { Icon } from "@/components/icons/Icon";
import { Modal } from "@/components/primitives/Modal";
import { useDeletedWorkspaces } from "../data/workspaceAdmin";
import { daysLeftText, daysLeftToRecover } from "../model/rosterModel";

export function RecentlyDeletedWorkspacesDialog({ open, onOpenChange }: { open: boolean; onOpenChange: (open: boolean) => void }) {
  const { deleted, isLoading, recover, isRecovering } = useDeletedWorkspaces();
  const now = Date.now();
  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="sm"
        title="Recently deleted"
        description="Recover a deleted workspace within 30 days. After that it is permanently removed."
      >
        {isLoading ? (
          <p>Loading…</p>
        ) : deleted.length === 0 ? (
          <p>No recently deleted workspaces.</p>
        ) : (
          <ul className="flex flex-col" style={{ gap: 8 }}>
            {deleted.map((workspace) => (
              <li key={workspace.id} className="flex items-center" style={{ gap: 12 }}>
                <span className="flex min-w-0 flex-1 flex-col">
                  <span className="truncate" style={{ fontWeight: 600, color: "var(--text-pri)" }}>
                    {workspace.name}
                  </span>
                  <span style={{ fontSize: 12, color: "var(--text-ter)" }}>
                    {daysLeftText(daysLeftToRecover(workspace.deleted_at, now))}
                  </span>
                </span>
                <Button
                  size="sm"
                  variant="secondary"
                  leadingIcon={<Icon name="rotate-ccw" size="sm" />}
                  disabled={isRecovering}
                  onClick={() => recover(workspace.id)}
                >
                  Recover
                </Button>
              </li>
            ))}
          </ul>
        )}
      </Modal.Content>
    </Modal>
  );
}
