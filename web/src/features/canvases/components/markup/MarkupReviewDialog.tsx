// The extracted shots for review: every cell can be corrected, rows chosen or left out, and the
// chosen ones created. Dismissing the dialog cancels the run.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Checkbox } from "@/components/primitives/Checkbox/Checkbox";
import { Modal } from "@/components/primitives/Modal";

import { countWord, type ReviewRow, type ReviewTextField } from "../../model/markup/markupShots";

const COLUMNS: readonly [ReviewTextField, string][] = [
  ["scene_number", "Scene"],
  ["shot_type", "Type"],
  ["description", "Description"],
  ["camera", "Camera"],
  ["lens", "Lens"],
  ["movement", "Movement"],
  ["notes", "Notes"],
];

export interface MarkupReviewDialogProps {
  shots: ReviewRow[];
  onCancel: () => void;
  onCreate: (rows: ReviewRow[]) => void;
}

export function MarkupReviewDialog({ shots, onCancel, onCreate }: MarkupReviewDialogProps) {
  const [rows, setRows] = useState(shots);
  const selected = rows.filter((row) => row.selected);
  const change = (index: number, patch: Partial<ReviewRow>) =>
    setRows((current) => current.map((row, at) => (at === index ? { ...row, ...patch } : row)));
  const selectAll = (value: boolean) => setRows((current) => current.map((row) => ({ ...row, selected: value })));

  return (
    <Modal open onOpenChange={(open) => (open ? undefined : onCancel())}>
      <Modal.Content
        size="xl"
        hideCloseButton
        title="Review extracted shots"
        description={`${countWord(rows.length, "shot", "shots")} found · ${selected.length} selected`}
        footer={
          <>
            <Button variant="secondary" onClick={onCancel}>
              Cancel
            </Button>
            <Button disabled={selected.length === 0} onClick={() => onCreate(selected)}>
              {`Create ${countWord(selected.length, "shot", "shots")}`}
            </Button>
          </>
        }
      >
        <div className="mb-3 flex gap-2">
          <Button size="sm" variant="secondary" onClick={() => selectAll(true)}>
            Select all
          </Button>
          <Button size="sm" variant="secondary" onClick={() => selectAll(false)}>
            Deselect all
          </Button>
        </div>
        <div className="max-h-[60vh] overflow-auto">
          <table className="w-full border-collapse text-sm">
            <thead>
              <tr className="text-left text-[var(--text-sec)]">
                <th className="p-1">✓</th>
                {COLUMNS.map(([field, label]) => (
                  <th key={field} className="p-1 font-medium">
                    {label}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {rows.map((row, index) => (
                <tr key={index} className="border-t border-[var(--border)]">
                  <td className="p-1">
                    <Checkbox
                      aria-label={`Select shot ${index + 1}`}
                      checked={row.selected}
                      onCheckedChange={(checked) => change(index, { selected: checked === true })}
                    />
                  </td>
                  {COLUMNS.map(([field, label]) => (
                    <td key={field} className="p-1">
                      <input
                        aria-label={`${label} of shot ${index + 1}`}
                        className="w-full min-w-16 rounded border border-[var(--border)] bg-transparent px-1.5 py-1"
                        value={row[field]}
                        onChange={(event) => change(index, { [field]: event.target.value })}
                      />
                    </td>
                  ))}
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      </Modal.Content>
    </Modal>
  );
}
