// Renames a project or a document: Rename (or Enter) takes a trimmed name that is new.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";

export interface RenameDialogProps {
  title: string;
  name: string | null;
  onRename(name: string): void;
  onClose(): void;
}

function RenameForm({ title, name, onRename, onClose }: RenameDialogProps & { name: string }) {
  const [text, setText] = useState(name);
  const next = text.trim();
  const changed = next !== "" && next !== name.trim();
  const submit = () => {
    if (!changed) return;
    onRename(next);
    onClose();
  };
  return (
    <Modal.Content
      size="sm"
      title={title}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            Cancel
          </Button>
          <Button disabled={!changed} onClick={submit}>
            Rename
          </Button>
        </>
      }
    >
      <Input
        label="Name"
        autoFocus
        onFocus={(event) => event.currentTarget.select()}
        value={text}
        onChange={(event) => setText(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === "Enter") submit();
        }}
      />
    </Modal.Content>
  );
}

export function RenameDialog(props: RenameDialogProps) {
  return (
    <Modal open={props.name !== null} onOpenChange={(open) => (open ? undefined : props.onClose())}>
      {props.name !== null ? <RenameForm {...props} name={props.name} /> : null}
    </Modal>
  );
}
