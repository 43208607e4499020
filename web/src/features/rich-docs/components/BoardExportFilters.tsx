// The boards list of the top bar's export panel: every listed document except files, each one
// ticked or not, with "All" and "None".
import { boardTypeLabel } from "../beat-board/model/boardExport";
import type { DocumentRow } from "../model/documentRecords";
import { untitled } from "./documentItem";

export const exportableDocuments = (documents: readonly DocumentRow[]) => documents.filter((document) => document.type !== "file");

export function BoardExportFilters({
  documents,
  selectedIds,
  onChange,
}: {
  documents: readonly DocumentRow[];
  selectedIds: readonly string[];
  onChange(ids: string[]): void;
}) {
  const available = exportableDocuments(documents);
  if (available.length === 0) return <p className="text-sm text-[var(--text-sec)]">No boards available.</p>;
  const chosen = available.filter((document) => selectedIds.includes(document.id)).length;
  return (
    <div className="flex flex-col gap-2">
      <div className="flex items-center gap-2 text-sm">
        <span className="flex-1 font-medium">{`Boards (${chosen}/${available.length})`}</span>
        <button type="button" className="text-[var(--text-link)]" onClick={() => onChange(available.map((document) => document.id))}>
          All
        </button>
        <button type="button" className="text-[var(--text-link)]" onClick={() => onChange([])}>
          None
        </button>
      </div>
      <ul className="flex max-h-48 flex-col gap-1 overflow-y-auto">
        {available.map((document) => (
          <li key={document.id}>
            <label className="flex items-center gap-2 text-sm">
              <input
                type="checkbox"
                checked={selectedIds.includes(document.id)}
                onChange={(event) =>
                  onChange(event.target.checked ? [...selectedIds, document.id] : selectedIds.filter((id) => id !== document.id))
                }
              />
              <span className="flex-1 truncate">{untitled(document)}</span>
              <span className="text-[var(--text-sec)]">{boardTypeLabel(document.type)}</span>
            </label>
          </li>
        ))}
      </ul>
    </div>
  );
}
