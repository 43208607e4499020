// The tables that reference an account with their row counts, largest first, in a scrolling box.
import { tableCounts, type RowCounts } from "../model/erasure";

export function TableCountList({ rows, maxHeight }: { rows: RowCounts | undefined; maxHeight: number }) {
  const lines = tableCounts(rows);
  if (lines.length === 0) return null;
  return (
    <ul className="overflow-y-auto rounded-md border px-3 py-2 text-[12px]" style={{ maxHeight, borderColor: "var(--border-sub)" }}>
      {lines.map((line) => (
        <li key={line.table} className="flex justify-between gap-4 py-0.5">
          <span className="font-mono">{line.table}</span>
          <span className="tabular-nums">{line.rows.toLocaleString()}</span>
        </li>
      ))}
    </ul>
  );
}
