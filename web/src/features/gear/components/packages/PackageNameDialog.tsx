// "New package" and "Rename package": one name field; the action is offered only for a name that
// is not blank, and a rename of an unchanged name changes nothing.
import { useEffect, useState, type FormEvent } from "react";

import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";

export interface PackageNameDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  mode: "create" | "rename";
  initialName?: string;
  onSubmit: (name: string) => void;
}

export function PackageNameDialog({ open, onOpenChange, mode, initialName = "", onSubmit }: PackageNameDialogProps) {
  const [name, setName] = useState(initialName);
  useEffect(() => {
    if (open) setName(initialName);
  }, [open, initialName]);
  const trimmed = name.trim();
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (!trimmed) return;
    if (mode === "create" || trimmed !== initialName.trim()) onSubmit(trimmed);
    onOpenChange(false);
  };
  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="sm"
        title={mode === "create" ? "New package" : "Rename package"}
        description={mode === "create" ? "Name the reusable gear kit" : undefined}
        footer={
          <>
            <Button variant="secondary" onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button variant="primary" type="submit" form="package-name-form" disabled={!trimmed}>
              {mode === "create" ? "Create" : "Save"}
            </Button>
          </>
        }
      >
        <form id="package-name-form" onSubmit={submit}>
          <Input
            label="Name"
            placeholder={mode === "create" ? "e.g. A-cam kit" : undefined}
            autoFocus
            value={name}
            onChange={(event) => setName(event.target.value)}
          />
        </form>
      </Modal.Content>
    </Modal>
  );
}
