// The dialog that moves one person between cast and crew: what the move clears, what the other
// kind needs (a role and maybe a name, or a character name), and the move itself. It cannot be
// closed while the move runs.
import { useEffect, useState, type KeyboardEvent } from "react";

import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";

import {
  DUPLICATE_CHARACTER_TEXT,
  isExistingCharacter,
  lossHeading,
  moveLossList,
  type MoveInput,
  type MovePreview,
} from "../model/personMove";

export interface MovePersonDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** Null while the person's links are still being read. */
  preview: MovePreview | null;
  existingCharacterNames: readonly string[];
  contactDefaultRole: string | null;
  busy: boolean;
  onConfirm: (input: MoveInput) => void;
}

function LossList({ preview }: { preview: MovePreview }) {
  const losses = moveLossList(preview);
  if (losses.length === 0) return <p className="m-0 text-sm">Nothing will be cleared.</p>;
  return (
    <div
      role="group"
      aria-label={lossHeading(losses.length, preview.source.kind)}
      className="rounded-md p-3 text-sm"
      style={{
        border: "1px solid var(--color-red-7, #f87171)",
        background: "var(--color-red-3, #fef2f2)",
        color: "var(--color-red-11, #991b1b)",
      }}
    >
      <p className="m-0 font-semibold">{lossHeading(losses.length, preview.source.kind)}</p>
      <ul className="m-0 mt-1 list-disc pl-5">
        {losses.map((loss) => (
          <li key={loss.label}>{`${loss.label}: ${loss.value}`}</li>
        ))}
      </ul>
    </div>
  );
}

export function MovePersonDialog({
  open,
  onOpenChange,
  preview,
  existingCharacterNames,
  contactDefaultRole,
  busy,
  onConfirm,
}: MovePersonDialogProps) {
  const [role, setRole] = useState("");
  const [name, setName] = useState("");
  const [characterName, setCharacterName] = useState("");
  const previewId = preview?.source.row.id ?? null;

  // Each person starts from empty fields; the role from their contact's usual one.
  useEffect(() => {
    setRole(contactDefaultRole ?? "");
    setName("");
    setCharacterName("");
  }, [previewId, contactDefaultRole]);

  const toCrew = preview?.to === "crew";
  const needsName = toCrew && !String(preview?.source.row.actor_name ?? "").trim();
  const duplicate = !toCrew && isExistingCharacter(characterName, existingCharacterNames);
  const complete = toCrew ? role.trim() !== "" && (!needsName || name.trim() !== "") : characterName.trim() !== "" && !duplicate;

  const confirm = () => {
    if (!preview || !complete || busy) return;
    onConfirm(toCrew ? { to: "crew", role, ...(needsName ? { name } : {}) } : { to: "cast", characterName });
  };
  const confirmOnEnter = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") confirm();
  };

  return (
    <Modal open={open} onOpenChange={(next) => (busy ? undefined : onOpenChange(next))}>
      <Modal.Content
        size="sm"
        title={preview ? `Move ${preview.displayName} to ${preview.to}` : "Move person"}
        description={preview ? undefined : "Checking what this person is linked to."}
        hideCloseButton={busy}
        footer={
          preview ? (
            <>
              <Button variant="secondary" disabled={busy} onClick={() => onOpenChange(false)}>
                Cancel
              </Button>
              <Button disabled={!complete} loading={busy} onClick={confirm}>
                {busy ? "Moving" : `Move to ${preview.to}`}
              </Button>
            </>
          ) : undefined
        }
      >
        {preview ? (
          <div className="flex flex-col gap-3">
            <LossList preview={preview} />
            {toCrew ? (
              <>
                <Input
                  label="Role"
                  placeholder="e.g. Gaffer"
                  required
                  value={role}
                  disabled={busy}
                  onKeyDown={confirmOnEnter}
                  onChange={(event) => setRole(event.target.value)}
                />
                {needsName ? (
                  <Input
                    label="Name"
                    placeholder="Full name"
                    required
                    value={name}
                    disabled={busy}
                    onKeyDown={confirmOnEnter}
                    onChange={(event) => setName(event.target.value)}
                  />
                ) : null}
              </>
            ) : (
              <Input
                label="Character name"
                placeholder="Who they play"
                required
                value={characterName}
                disabled={busy}
                state={duplicate ? "error" : "default"}
                helperText={duplicate ? DUPLICATE_CHARACTER_TEXT : undefined}
                onKeyDown={confirmOnEnter}
                onChange={(event) => setCharacterName(event.target.value)}
              />
            )}
          </div>
        ) : null}
      </Modal.Content>
    </Modal>
  );
}
