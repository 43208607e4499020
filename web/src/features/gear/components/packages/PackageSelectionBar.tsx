// The floating bar over a package's ticked items: the count, ticking all, removing and clearing.
import { Button } from "@/components/primitives/Button";

export interface PackageSelectionBarProps {
  count: number;
  total: number;
  onSelectAll: () => void;
  onRemove: () => void;
  onClear: () => void;
}

export function PackageSelectionBar({ count, total, onSelectAll, onRemove, onClear }: PackageSelectionBarProps) {
  if (count === 0) return null;
  return (
    <div
      role="toolbar"
      aria-label="Selected items"
      className="fixed bottom-6 left-1/2 z-40 flex -translate-x-1/2 items-center gap-2 rounded-full border bg-[var(--bg-elevated)] px-4 py-2 shadow-lg"
      style={{ borderColor: "var(--border)" }}
    >
      <span className="text-sm font-medium tabular-nums">{count} selected</span>
      {count < total ? (
        <Button variant="ghost" size="sm" onClick={onSelectAll}>
          Select all ({total})
        </Button>
      ) : null}
      <Button variant="secondary" size="sm" className="text-[var(--danger)]" onClick={onRemove}>
        Remove selected
      </Button>
      <Button variant="ghost" size="sm" onClick={onClear}>
        Clear
      </Button>
    </div>
  );
}
