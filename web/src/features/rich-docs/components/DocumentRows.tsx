// The rows view of the hub: a bordered list of folder rows, then document rows with a check box
// on hover, type, last change and owner. A row opens at once (rows have no inline rename).
import { DocTypeIcon } from "@/components/icons/DocTypeIcon";
import { cn } from "@/lib/util/cn";

import { docTypeLabel } from "../model/docTypes";
import type { DocumentFolder, DocumentRow } from "../model/documentRecords";
import { itemCountLabel } from "../model/folderScope";
import { relativeTime } from "./DocumentCard";
import { DocumentContextMenu } from "./DocumentContextMenu";
import { untitled, type DocumentActions, type DocumentItemHandlers, type DocumentItemState } from "./documentItem";
import { DocumentOwner } from "./DocumentsTable";
import { FolderGlyph, type FolderActions } from "./FolderTile";
import { DocumentSelectBox } from "./DocumentSelectBox";

const ROW = "grid items-center gap-3 px-3 py-2 [grid-template-columns:24px_minmax(0,1fr)_140px_140px_100px]";

export function DocumentRows({
  documents,
  folders,
  allFolders,
  folderCounts,
  state,
  actions,
  folderActions,
  handlers,
}: {
  documents: readonly DocumentRow[];
  folders: readonly DocumentFolder[];
  allFolders: readonly DocumentFolder[];
  folderCounts: ReadonlyMap<string, number>;
  state: DocumentItemState;
  actions: DocumentActions;
  folderActions: FolderActions;
  handlers: DocumentItemHandlers;
}) {
  const { canEdit, selectedIds } = state;
  return (
    <div className="flex flex-col gap-4">
      {folders.length > 0 && (
        <ul aria-label="Folders" className="divide-y divide-[var(--border)] rounded-lg border border-[var(--border)]">
          {folders.map((folder) => (
            <li key={folder.id}>
              <button
                type="button"
                data-document_folder-id={folder.id}
                className={cn(ROW, "w-full text-left hover:bg-[var(--bg-hover)]")}
                onClick={() => folderActions.open(folder)}
              >
                <FolderGlyph folder={folder} size={18} />
                <span className="truncate font-medium">{folder.name}</span>
                <span className="text-sm text-[var(--text-sec)]">Folder</span>
                <span className="text-sm text-[var(--text-sec)]">{itemCountLabel(folderCounts.get(folder.id) ?? 0)}</span>
                <span />
              </button>
            </li>
          ))}
        </ul>
      )}
      {documents.length > 0 && (
        <ul aria-label="Documents" className="divide-y divide-[var(--border)] rounded-lg border border-[var(--border)]">
          {documents.map((document) => {
            const selected = selectedIds.has(document.id);
            return (
              <li key={document.id}>
                <DocumentContextMenu document={document} folders={allFolders} canEdit={canEdit} actions={actions}>
                  <div
                    role="button"
                    tabIndex={0}
                    data-document-id={document.id}
                    aria-label={untitled(document)}
                    aria-pressed={selected || undefined}
                    className={cn(ROW, "group cursor-pointer", selected ? "bg-[var(--bg-hover)]" : "hover:bg-[var(--bg-hover)]")}
                    onClick={(event) => handlers.click(document, event, "rows")}
                    onKeyDown={(event) => {
                      if (event.key !== "Enter" && event.key !== " ") return;
                      event.preventDefault();
                      actions.open(document);
                    }}
                  >
                    <span className="relative flex items-center justify-center">
                      {canEdit && (
                        <span
                          className={cn(
                            "absolute inset-0 flex items-center justify-center",
                            !selected && "opacity-0 group-hover:opacity-100",
                          )}
                          onClick={(event) => event.stopPropagation()}
                        >
                          <DocumentSelectBox selected={selected} onToggle={(extendRange) => handlers.toggleSelect(document, extendRange)} />
                        </span>
                      )}
                      <span className={cn(canEdit && "group-hover:opacity-0", canEdit && selected && "opacity-0")}>
                        <DocTypeIcon type={document.type} hovered={false} size={16} />
                      </span>
                    </span>
                    <span className="truncate font-medium">{untitled(document)}</span>
                    <span className="text-sm text-[var(--text-sec)]">{docTypeLabel(document.type)}</span>
                    <span className="text-sm text-[var(--text-sec)]">{relativeTime(document.updated_at)}</span>
                    <DocumentOwner />
                  </div>
                </DocumentContextMenu>
              </li>
            );
          })}
        </ul>
      )}
    </div>
  );
}
