// The bar over the scenes while shots are selected: their count, growing the selection, status
// changes, deletion (asked first) and clearing the selection.
import { Button } from "@/components/primitives/Button";

export function BulkSelectionDock({
  count,
  selectAllCount,
  onSelectAll,
  onSetStatus,
  onDelete,
  onClear,
  busy,
}: {
  count: number;
  /** How many shots "Select all" would select; offered only when that is more than now. */
  selectAllCount: number;
  onSelectAll: () => void;
  onSetStatus: (status: "planned" | "in-progress" | "completed") => void;
  onDelete: () => void;
  onClear: () => void;
  busy: boolean;
}) {
  return (
    <div
      role="toolbar"
      aria-label="Selected shots"
      className="rk-bulk-dock sticky top-0 z-20 mb-3 flex items-center gap-2 rounded-xl border border-border bg-card px-3 py-2 shadow-sm"
    >
      <span className="text-sm font-medium">{count} selected</span>
      {selectAllCount > count ? (
        <Button size="sm" variant="ghost" onClick={onSelectAll}>
          Select all ({selectAllCount})
        </Button>
      ) : null}
      <span className="flex-1" />
      <Button size="sm" variant="secondary" disabled={busy} onClick={() => onSetStatus("planned")}>
        None
      </Button>
      <Button size="sm" variant="secondary" disabled={busy} onClick={() => onSetStatus("in-progress")}>
        In progress
      </Button>
      <Button size="sm" variant="secondary" disabled={busy} onClick={() => onSetStatus("completed")}>
        Completed
      </Button>
      <Button size="sm" variant="secondary" disabled={busy} onClick={onDelete}>
        Delete
      </Button>
      <Button size="sm" variant="ghost" onClick={onClear}>
        Clear
      </Button>
    </div>
  );
}
