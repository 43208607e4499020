// The dock over a selection of documents: the count, select all, board export, delete and clear.
import { useState } from "react";

import { Button } from "@/components/primitives/Button/Button";

import { countLabel } from "../model/documentSelection";
import { ConfirmDocumentDelete } from "./ConfirmDocumentDelete";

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
      <ConfirmDocumentDelete
        open={confirming}
        title={`Delete ${countLabel(selectedCount, "document")}?`}
        description="This will permanently remove the selected documents. This cannot be undone."
        onCancel={() => setConfirming(false)}
        onConfirm={() => {
          setConfirming(false);
          onDelete();
        }}
      />
    </div>
  );
}
