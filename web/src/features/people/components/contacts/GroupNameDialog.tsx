// "New group" and "Rename group": one name field; the action is offered only for a name that is
// not blank (and, when renaming, changed).
import { useEffect, useState, type FormEvent } from "react";

import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";

export interface GroupNameDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  mode: "create" | "rename";
  initialName?: string;
  onSubmit: (name: string) => void;
}

export function GroupNameDialog({ open, onOpenChange, mode, initialName = "", onSubmit }: GroupNameDialogProps) {
  const [name, setName] = useState(initialName);
  useEffect(() => {
    if (open) setName(initialName);
  }, [open, initialName]);
  const trimmed = name.trim();
  const ready = trimmed !== "" && (mode === "create" || trimmed !== initialName.trim());
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (!ready) return;
    onSubmit(trimmed);
    onOpenChange(false);
  };
  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="sm"
        title={mode === "create" ? "New group" : "Rename group"}
        description={mode === "create" ? "Name the contact group" : undefined}
        footer={
          <>
            <Button variant="secondary" onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button variant="primary" type="submit" form="contact-group-form" disabled={mode === "create" ? trimmed === "" : !ready}>
              {mode === "create" ? "Create" : "Save"}
            </Button>
          </>
        }
      >
        <form id="contact-group-form" onSubmit={submit}>
          <Input
            label="Name"
            placeholder={mode === "create" ? "e.g. Camera team" : undefined}
            autoFocus
            value={name}
            onChange={(event) => setName(event.target.value)}
          />
        </form>
      </Modal.Content>
    </Modal>
  );
}
