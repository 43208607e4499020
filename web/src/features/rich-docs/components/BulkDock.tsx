// The dock over a selection of documents: the count, select all, board export, delete and clear.
import { useState } from "react";

import { AlertDialog } from "@/components/primitives/AlertDialog";
import { Button } from "@/components/primitives/Button/Button";

import { countLabel } from "../model/documentSelection";

export function BulkDock({
  selectedCount,
  visibleCount,
  onSelectAll,
  onExport,
  onDelete,
  onClear,
}: {
  selectedCount: number;
  visibleCount: number;
  onSelectAll(): void;
  onExport(): void;
  onDelete(): void;
  onClear(): void;
}) {
  const [confirming, setConfirming] = useState(false);
  return (
    <div
      role="toolbar"
      aria-label="Selected documents"
      className="rk-bulk-dock flex items-center gap-2 rounded-xl border border-[var(--border)] bg-[var(--bg-elevated)] px-3 py-2 shadow-lg"
    >
      <span className="text-sm font-medium">{selectedCount} selected</span>
      {selectedCount < visibleCount && (
        <Button variant="ghost" size="sm" onClick={onSelectAll}>
          {`Select all (${visibleCount})`}
        </Button>
      )}
      <Button variant="secondary" size="sm" onClick={onExport}>
        Export PDF
      </Button>
      <Button variant="secondary" size="sm" onClick={() => setConfirming(true)}>
        Delete
      </Button>
      <Button variant="ghost" size="sm" onClick={onClear}>
        Clear selection
      </Button>
      <AlertDialog open={confirming} onOpenChange={setConfirming}>
        <AlertDialog.Content size="sm">
          <AlertDialog.Header>
            <AlertDialog.Title>{`Delete ${countLabel(selectedCount, "document")}?`}</AlertDialog.Title>
            <AlertDialog.Description>This will permanently remove the selected documents. This cannot be undone.</AlertDialog.Description>
          </AlertDialog.Header>
          <AlertDialog.Footer>
            <AlertDialog.Cancel>Cancel</AlertDialog.Cancel>
            <AlertDialog.Action
              onClick={() => {
                setConfirming(false);
                onDelete();
              }}
            >
              Delete
            </AlertDialog.Action>
          </AlertDialog.Footer>
        </AlertDialog.Content>
      </AlertDialog>
    </div>
  );
}
