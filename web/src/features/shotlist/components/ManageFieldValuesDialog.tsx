// Renaming or removing the values a free shot field offers: every value the shots use or the
// user saved, with how many shots hold it; a rename or clear changes every shot that uses it.
import { useState } from "react";

import { AlertDialog } from "@/components/primitives/AlertDialog";
import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import type { Shot } from "../data/shotlistRows";
import { fieldLabel, fieldValueEntries, type FieldValueEntry } from "../model/fieldValues";
import { FREE_VALUE_FIELDS, type FreeValueField } from "../model/shotOptionLists";

const shotsText = (count: number) => `${count} ${count === 1 ? "shot" : "shots"}`;
const nameOf = (entry: FieldValueEntry) => (entry.hasExtraSpaces ? `${entry.value} (with extra spaces)` : entry.value);
const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

export interface ManageFieldValuesDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  field: FreeValueField;
  onFieldChange: (field: FreeValueField) => void;
  shots: readonly Shot[];
  saved: Readonly<Record<string, string[]>>;
  onRenameShots: (input: { field: FreeValueField; ids: string[]; from: string; to: string }) => Promise<unknown>;
  onClearShots: (input: { field: FreeValueField; ids: string[]; value: string }) => Promise<unknown>;
  onRenameSaved: (field: FreeValueField, from: string, to: string) => Promise<unknown>;
  onRemoveSaved: (field: FreeValueField, value: string) => Promise<unknown>;
  canEdit: boolean;
}

function ValueRow({
  entry,
  entries,
  props,
}: {
  entry: FieldValueEntry;
  entries: readonly FieldValueEntry[];
  props: ManageFieldValuesDialogProps;
}) {
  const [renaming, setRenaming] = useState(false);
  const [text, setText] = useState(entry.value);
  const [error, setError] = useState<string | null>(null);
  const [confirming, setConfirming] = useState(false);
  const [running, setRunning] = useState(false);
  const { field, shots } = props;
  const name = nameOf(entry);
  const idsUsing = () => shots.filter((shot) => shot[field] === entry.value).map((shot) => shot.id);
  const target = text.trim();
  const other = target !== "" && target !== entry.value ? entries.find((candidate) => candidate.value === target) : undefined;

  const saveRename = async () => {
    if (target === "" || target === entry.value) return setRenaming(false);
    try {
      if (entry.count > 0) await props.onRenameShots({ field, ids: idsUsing(), from: entry.value, to: target });
      if (entry.isSaved) await props.onRenameSaved(field, entry.value, target);
      setRenaming(false);
      setError(null);
    } catch (failure) {
      setError(messageOf(failure, "Could not rename this value."));
    }
  };
  const confirmClear = async () => {
    setRunning(true);
    try {
      if (entry.count > 0) await props.onClearShots({ field, ids: idsUsing(), value: entry.value });
      if (entry.isSaved) await props.onRemoveSaved(field, entry.value);
      setConfirming(false);
    } catch (failure) {
      setError(messageOf(failure, "Could not clear this value. Nothing was changed."));
    } finally {
      setRunning(false);
    }
  };
  const label = fieldLabel(field);
  const clearText =
    entry.count > 0
      ? `This clears ${label} on ${entry.count === 1 ? "1 shot that uses it, leaving that field empty" : `${entry.count} shots that use it, leaving those fields empty`}. This cannot be undone.${entry.isSaved ? " It is also removed from your saved list." : ""} Rename it instead if you only want to fix a typo.`
      : "This removes the value from your saved list. No shots are using it, so no shot changes.";

  return (
    <li data-testid={`field-value-row-${entry.value}`} className="border-b border-border py-2 text-sm last:border-b-0">
      {renaming ? (
        <div className="flex items-center gap-1">
          <input
            autoFocus
            aria-label={`Rename ${name}`}
            value={text}
            onChange={(event) => setText(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Enter") void saveRename();
              if (event.key === "Escape") {
                event.stopPropagation();
                setRenaming(false);
              }
            }}
            className="h-8 flex-1 rounded-md border border-input bg-background px-2"
          />
          <Button size="sm" aria-label={`Save rename of ${name}`} onClick={() => void saveRename()}>
            Save
          </Button>
          <Button size="sm" variant="ghost" aria-label={`Cancel rename of ${name}`} onClick={() => setRenaming(false)}>
            Cancel
          </Button>
        </div>
      ) : (
        <div className="flex items-center gap-2">
          <span className="min-w-0 flex-1 truncate">{entry.value}</span>
          {entry.hasExtraSpaces ? <span className="rounded bg-amber-500/15 px-1.5 text-xs">Extra spaces</span> : null}
          {entry.isPreset ? <span className="rounded bg-muted px-1.5 text-xs">Built in</span> : null}
          {entry.isSaved ? <span className="rounded bg-primary/10 px-1.5 text-xs">My list</span> : null}
          <span className="text-xs text-muted-foreground">{entry.count === 0 ? "Not used" : shotsText(entry.count)}</span>
          {props.canEdit && !entry.isPreset ? (
            <>
              <Button size="sm" variant="ghost" aria-label={`Rename ${name}`} onClick={() => (setText(entry.value), setRenaming(true))}>
                Rename
              </Button>
              <Button size="sm" variant="ghost" aria-label={`Delete ${name}`} onClick={() => setConfirming(true)}>
                Delete
              </Button>
            </>
          ) : null}
        </div>
      )}
      {renaming && other ? (
        <p className="mt-1 text-xs text-muted-foreground">
          &ldquo;{other.value}&rdquo; already exists. Renaming merges the two. The {shotsText(other.count)} already using it{" "}
          {other.count === 1 ? "keeps" : "keep"} it.
        </p>
      ) : null}
      {error && !confirming ? (
        <p role="alert" className="mt-1 text-xs text-destructive">
          {error}
        </p>
      ) : null}
      <AlertDialog open={confirming} onOpenChange={(open) => (open ? undefined : setConfirming(false))}>
        {confirming ? (
          <AlertDialog.Content>
            <AlertDialog.Header>
              <AlertDialog.Title>{entry.value ? `Delete "${entry.value}"?` : "Delete value?"}</AlertDialog.Title>
            </AlertDialog.Header>
            <AlertDialog.Body>
              <AlertDialog.Description>{clearText}</AlertDialog.Description>
              {error ? (
                <p role="alert" className="mt-2 text-sm text-destructive">
                  {error}
                </p>
              ) : null}
            </AlertDialog.Body>
            <AlertDialog.Footer>
              <AlertDialog.Cancel disabled={running}>Cancel</AlertDialog.Cancel>
              <Button variant="destructive" disabled={running} onClick={() => void confirmClear()}>
                {entry.count > 0 ? `Clear on ${shotsText(entry.count)}` : "Remove"}
              </Button>
            </AlertDialog.Footer>
          </AlertDialog.Content>
        ) : null}
      </AlertDialog>
    </li>
  );
}

export function ManageFieldValuesDialog(props: ManageFieldValuesDialogProps) {
  const { open, onOpenChange, field, onFieldChange, shots, saved } = props;
  const entries = fieldValueEntries(field, shots as unknown as Record<string, unknown>[], saved[field] ?? []);
  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="md"
        title="Manage field values"
        description="Rename or remove the values this shot list offers. Renaming updates every shot using the value."
      >
        <div role="group" aria-label="Shot field" className="mb-3 flex flex-wrap gap-1">
          {FREE_VALUE_FIELDS.map((candidate) => (
            <Button
              key={candidate}
              size="sm"
              variant={candidate === field ? "primary" : "secondary"}
              aria-pressed={candidate === field}
              onClick={() => onFieldChange(candidate)}
            >
              {fieldLabel(candidate)}
            </Button>
          ))}
        </div>
        {entries.length === 0 ? (
          <p className="text-sm text-muted-foreground">
            No {fieldLabel(field).toLowerCase()} values yet. Values appear here once a shot uses one, or once you save one to your list.
          </p>
        ) : (
          <ul>
            {entries.map((entry) => (
              <ValueRow key={`${field}-${entry.value}`} entry={entry} entries={entries} props={props} />
            ))}
          </ul>
        )}
      </Modal.Content>
    </Modal>
  );
}
