// A dialog of one name field that makes something or renames it: the action is offered only for
// a name that is not blank, and a rename to the same name changes nothing.
import { useEffect, useState, type FormEvent } from "react";

import { Button } from "./Button";
import { Input } from "./Input";
import { Modal } from "./Modal";

export interface NameDialogTexts {
  createTitle: string;
  renameTitle: string;
  createDescription: string;
  createPlaceholder: string;
  formId: string;
}

export interface NameDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  mode: "create" | "rename";
  initialName?: string;
  onSubmit: (name: string) => void;
}

interface NameDialogOwnProps extends NameDialogProps {
  texts: NameDialogTexts;
  /** Whether Save is offered for an unchanged name (it then only closes the dialog). */
  offersUnchangedRename: boolean;
}

export function NameDialog({ open, onOpenChange, mode, initialName = "", onSubmit, texts, offersUnchangedRename }: NameDialogOwnProps) {
  const [name, setName] = useState(initialName);
  useEffect(() => {
    if (open) setName(initialName);
  }, [open, initialName]);
  const trimmed = name.trim();
  const unchanged = mode === "rename" && trimmed === initialName.trim();
  const offered = trimmed !== "" && (offersUnchangedRename || !unchanged);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (!offered) return;
    if (!unchanged) onSubmit(trimmed);
    onOpenChange(false);
  };
  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="sm"
        title={mode === "create" ? texts.createTitle : texts.renameTitle}
        description={mode === "create" ? texts.createDescription : undefined}
        footer={
          <>
            <Button variant="secondary" onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button variant="primary" type="submit" form={texts.formId} disabled={!offered}>
              {mode === "create" ? "Create" : "Save"}
            </Button>
          </>
        }
      >
        <form id={texts.formId} onSubmit={submit}>
          <Input
            label="Name"
            placeholder={mode === "create" ? texts.createPlaceholder : undefined}
            autoFocus
            value={name}
            onChange={(event) => setName(event.target.value)}
          />
        </form>
      </Modal.Content>
    </Modal>
  );
}
