// The dialog that names a folder: "New folder" creates one, "Rename folder" renames one. A blank
// name is never sent.
import { useState } from "react";

import { Button } from "@/components/primitives/Button/Button";
import { Modal } from "@/components/primitives/Modal";

export function FolderNameDialog({
  open,
  title,
  confirmLabel,
  initialName = "",
  busy = false,
  onOpenChange,
  onConfirm,
}: {
  open: boolean;
  title: string;
  confirmLabel: string;
  initialName?: string;
  busy?: boolean;
  onOpenChange(open: boolean): void;
  onConfirm(name: string): void;
}) {
  const [name, setName] = useState(initialName);
  const blank = name.trim() === "";
  const confirm = () => {
    if (!blank && !busy) onConfirm(name.trim());
  };
  return (
    <Modal open={open} onOpenChange={(next) => (next ? setName(initialName) : onOpenChange(false))}>
      <Modal.Content
        size="sm"
        title={title}
        footer={
          <>
            <Button variant="secondary" onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button onClick={confirm} disabled={blank || busy}>
              {confirmLabel}
            </Button>
          </>
        }
      >
        <input
          autoFocus
          aria-label="Folder name"
          placeholder="Folder name"
          value={name}
          onChange={(event) => setName(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === "Enter") confirm();
          }}
          className="w-full rounded-md border border-[var(--border)] bg-transparent px-3 py-2"
        />
      </Modal.Content>
    </Modal>
  );
}
