// "New workspace": names an organisation workspace, creates it and makes it the active one.
import { useEffect, useState, type FormEvent } from "react";

import { Button } from "@/components/primitives/Button/Button";
import { Input } from "@/components/primitives/Input/Input";
import { Modal } from "@/components/primitives/Modal";
import { useCreateOrganisationWorkspace } from "../data/workspaceAdmin";

export function NewWorkspaceDialog({ open, onOpenChange }: { open: boolean; onOpenChange: (open: boolean) => void }) {
  const [name, setName] = useState("");
  const create = useCreateOrganisationWorkspace();
  useEffect(() => {
    if (open) setName("");
  }, [open]);
  const canSubmit = name.trim() !== "" && !create.isPending;
  const submit = (event?: FormEvent) => {
    event?.preventDefault();
    if (!canSubmit) return;
    create.mutate(name, { onSuccess: () => onOpenChange(false) });
  };
  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="sm"
        title="New workspace"
        description="Create an organisation workspace to collaborate with your team."
        footer={
          <>
            <Button variant="secondary" onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button onClick={() => submit()} disabled={!canSubmit} loading={create.isPending}>
              Create workspace
            </Button>
          </>
        }
      >
        <form onSubmit={submit}>
          <Input
            label="Workspace name"
            placeholder="e.g. Acme Productions"
            maxLength={80}
            autoFocus
            value={name}
            onChange={(event) => setName(event.target.value)}
          />
        </form>
      </Modal.Content>
    </Modal>
  );
}
