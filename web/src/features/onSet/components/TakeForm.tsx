// The take form: a new take (starting from the entry's last take) or an existing one to edit.
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";

import { Icon } from "@/components/icons/Icon";
import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";
import { Button } from "@/components/primitives/Button";
import { Input, Textarea } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";
import { Switch } from "@/components/primitives/Switch";
import { ISSUE_FLAGS, type CameraReportTake } from "../model/cameraReports";
import { insertPreset } from "../model/quickEntryPresets";
import { editTakeDraft, newTakeDraft, toggleFlag, type TakeDraft } from "../model/takeDraft";
import { QuickEntryKeypad } from "./QuickEntryKeypad";

export type TakeFormTarget =
  { kind: "new"; entryId: string; takeCount: number; previous: CameraReportTake | undefined } | { kind: "edit"; take: CameraReportTake };

const FLAG_ORDER = ISSUE_FLAGS.map((flag) => flag.value);
const TECHNICAL = [
  { field: "lens", label: "Lens" },
  { field: "aperture", label: "Stop" },
  { field: "frame_rate", label: "FPS" },
  { field: "shutter_angle", label: "Shutter" },
  { field: "iso", label: "ISO" },
] as const;

const draftOf = (target: TakeFormTarget) => (target.kind === "new" ? newTakeDraft(target.previous) : editTakeDraft(target.take));

function SwitchField({ label, checked, onChange }: { label: string; checked: boolean; onChange(checked: boolean): void }) {
  return (
    <label className="flex items-center gap-2 text-[13px]">
      <Switch checked={checked} onCheckedChange={onChange} aria-label={label} />
      {label}
    </label>
  );
}

export function TakeForm({
  target,
  busy,
  onClose,
  onSubmit,
  onDelete,
}: {
  target: TakeFormTarget | null;
  busy: boolean;
  onClose(): void;
  onSubmit(target: TakeFormTarget, draft: TakeDraft): void;
  onDelete(take: CameraReportTake): void;
}) {
  const [draft, setDraft] = useState<TakeDraft | null>(null);
  const [keypadOpen, setKeypadOpen] = useState(false);
  const [confirmDelete, setConfirmDelete] = useState(false);
  const notesRef = useRef<HTMLTextAreaElement>(null);
  useEffect(() => {
    setDraft(target ? draftOf(target) : null);
    setConfirmDelete(false);
  }, [target]);
  if (!target || !draft) return null;

  const set = <K extends keyof TakeDraft>(field: K, value: TakeDraft[K]) =>
    setDraft((current) => (current ? { ...current, [field]: value } : current));
  const title = target.kind === "new" ? `Take ${target.takeCount + 1}` : `Edit Take ${target.take.take_number}`;
  const carried = target.kind === "new" && target.previous !== undefined;
  const insert = (label: string) => {
    set("notes", insertPreset(draft.notes, label));
    toast(`Inserted: ${label}`, { duration: 1000 });
    notesRef.current?.focus();
  };

  return (
    <Modal open onOpenChange={(open) => !open && onClose()}>
      <Modal.Content
        size="md"
        title={title}
        footer={
          <>
            {target.kind === "edit" && (
              <Button variant="destructive" onClick={() => setConfirmDelete(true)} disabled={busy}>
                Delete
              </Button>
            )}
            <Button variant="secondary" onClick={onClose}>
              Cancel
            </Button>
            <Button variant="primary" loading={busy} disabled={busy} onClick={() => onSubmit(target, draft)}>
              {target.kind === "new" ? "Add Take" : "Save"}
            </Button>
          </>
        }
      >
        <div className="flex flex-col gap-4">
          <Input
            label="Clip #"
            placeholder="A001C001"
            value={draft.clipNumber}
            onChange={(event) => set("clipNumber", event.target.value)}
          />
          <div className="flex gap-6">
            <SwitchField label="Good" checked={draft.isGood} onChange={(checked) => set("isGood", checked)} />
            <SwitchField label="Best" checked={draft.isPreferred} onChange={(checked) => set("isPreferred", checked)} />
          </div>
          <div className="flex items-end gap-2">
            <div className="flex-1">
              <Textarea
                ref={notesRef}
                label="Notes"
                placeholder="Take notes..."
                rows={2}
                value={draft.notes}
                onChange={(event) => set("notes", event.target.value)}
              />
            </div>
            <Button variant="ghost" size="icon-circle" aria-label="Quick entry keypad" onClick={() => setKeypadOpen(true)}>
              <Icon name="keyboard" size="md" />
            </Button>
          </div>
          <div className="flex flex-col gap-2">
            <span className="text-[12px] font-medium text-[var(--text-sec)]">Issue Flags</span>
            <div className="flex flex-wrap gap-2">
              {ISSUE_FLAGS.map((flag) => (
                <Button
                  key={flag.value}
                  size="sm"
                  variant="secondary"
                  pressed={draft.issueFlags.includes(flag.value)}
                  onClick={() => set("issueFlags", toggleFlag(draft.issueFlags, flag.value, FLAG_ORDER))}
                >
                  {flag.label}
                </Button>
              ))}
            </div>
          </div>
          <div className="flex flex-col gap-2">
            <span className="text-[12px] font-medium text-[var(--text-sec)]">
              Technical <span className="font-normal">{carried ? "(carried from previous take)" : "Overrides"}</span>
            </span>
            <div className="grid grid-cols-3 gap-3 sm:grid-cols-5">
              {TECHNICAL.map(({ field, label }) => (
                <Input key={field} label={label} value={draft[field]} onChange={(event) => set(field, event.target.value)} />
              ))}
            </div>
          </div>
        </div>
        <QuickEntryKeypad open={keypadOpen} onOpenChange={setKeypadOpen} onInsert={insert} />
        {target.kind === "edit" && (
          <ConfirmDialog
            open={confirmDelete}
            title={`Delete take ${target.take.take_number}?`}
            description="This will permanently remove this take. This action cannot be undone."
            confirmLabel="Delete"
            onConfirm={() => onDelete(target.take)}
            onClose={() => setConfirmDelete(false)}
          />
        )}
      </Modal.Content>
    </Modal>
  );
}
