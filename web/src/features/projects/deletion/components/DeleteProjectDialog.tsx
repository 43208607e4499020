// Asks for the project's title before deleting it for good. Delete forever (or Enter) only acts
// on the exact title; both buttons wait while the deletion runs and a failure keeps it open.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";
import type { Project } from "../../model/project";
import { useDeleteProjectForever } from "../data/useDeleteProjectForever";

export interface DeleteProjectDialogProps {
  project: Project | null;
  onClose(): void;
}

export function DeleteProjectDialog({ project, onClose }: DeleteProjectDialogProps) {
  const deleteForever = useDeleteProjectForever();
  const [typed, setTyped] = useState("");
  const [deleting, setDeleting] = useState(false);
  const title = project?.title ?? "";
  const matches = project !== null && typed === title;

  const close = () => {
    setTyped("");
    onClose();
  };
  const confirm = async () => {
    if (!project || !matches || deleting) return;
    setDeleting(true);
    const deleted = await deleteForever(project);
    setDeleting(false);
    if (deleted) close();
  };

  return (
    <Modal open={project !== null} onOpenChange={(open) => (open || deleting ? undefined : close())}>
      <Modal.Content
        size="sm"
        title="Delete project permanently?"
        description={
          <>
            This cannot be undone. All the contents of <strong>{title}</strong> will be Permanently Deleted.
          </>
        }
        footer={
          <>
            <Button variant="secondary" disabled={deleting} onClick={close}>
              Cancel
            </Button>
            <Button variant="destructive" disabled={!matches} loading={deleting} onClick={() => void confirm()}>
              Delete forever
            </Button>
          </>
        }
      >
        <Input
          label={`Please type "${title}" below to proceed`}
          placeholder={title}
          autoFocus
          value={typed}
          disabled={deleting}
          onChange={(event) => setTyped(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === "Enter") void confirm();
          }}
        />
      </Modal.Content>
    </Modal>
  );
}
