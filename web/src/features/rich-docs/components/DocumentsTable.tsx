// The table view of the hub: a header with "Select all", then folder rows and document rows with
// thumbnail, type, modified and created times, owner and a row menu.
import { format } from "date-fns";
import type { ReactNode } from "react";

import { DocTypeIcon } from "@/components/icons/DocTypeIcon";
import { Icon } from "@/components/icons/Icon";
import { Checkbox } from "@/components/primitives/Checkbox";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import { UnifiedTable, UnifiedTableBody, UnifiedTableCell, UnifiedTableHeader, UnifiedTableRow } from "@/components/table/unified";
import { useThumbnailUrl } from "@/lib/storage/thumbnails/thumbnailUrls";

import { docTypeLabel } from "../model/docTypes";
import type { DocumentFolder, DocumentRow } from "../model/documentRecords";
import type { SelectAllState } from "../model/documentSelection";
import { canDuplicate } from "../model/duplication";
import { relativeTime } from "./DocumentCard";
import { untitled, type DocumentActions, type DocumentItemHandlers, type DocumentItemState } from "./documentItem";
import { FolderGlyph, type FolderActions } from "./FolderTile";
import { InlineTitle } from "./InlineTitle";
import { DocumentSelectBox } from "./DocumentSelectBox";

const COLUMNS = [
  { key: "select", width: 44, fixed: true },
  { key: "name", width: 320 },
  { key: "type", width: 140 },
  { key: "modified", width: 160 },
  { key: "created", width: 160 },
  { key: "owner", width: 160 },
  { key: "actions", width: 56, fixed: true },
];

const EM_DASH = "—";

// The owner column names nobody yet: a person glyph and a dash.
export function DocumentOwner() {
  return (
    <span className="flex items-center gap-1 text-[var(--text-sec)]">
      <Icon name="user" size="sm" />
      {EM_DASH}
    </span>
  );
}

function SectionRow({ label, count }: { label: string; count: number }) {
  return (
    <div role="row" className="px-3 py-2 text-xs font-semibold uppercase text-[var(--text-sec)]">
      {label} {count}
    </div>
  );
}

function Thumb({ document }: { document: DocumentRow }) {
  const url = useThumbnailUrl(document.thumb_path);
  return (
    <span className="flex shrink-0 items-center justify-center overflow-hidden rounded bg-white" style={{ width: 40, height: 28 }}>
      {url ? (
        <img src={url} alt="" className="h-full w-full object-contain" />
      ) : (
        <DocTypeIcon type={document.type} hovered={false} size={16} />
      )}
    </span>
  );
}

function RowMenu({ document, canEdit, actions }: { document: DocumentRow; canEdit: boolean; actions: DocumentActions }) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger aria-label="Row actions" onClick={(event) => event.stopPropagation()}>
        <Icon name="more-horizontal" size="sm" />
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end" onClick={(event) => event.stopPropagation()} onDoubleClick={(event) => event.stopPropagation()}>
        <DropdownMenuItem onSelect={() => actions.open(document)}>Open</DropdownMenuItem>
        {canEdit && (
          <>
            <DropdownMenuItem onSelect={() => actions.rename(document)}>Rename</DropdownMenuItem>
            {canDuplicate(document) && <DropdownMenuItem onSelect={() => actions.duplicate(document)}>Duplicate</DropdownMenuItem>}
            <DropdownMenuItem onSelect={() => actions.remove(document)}>Delete</DropdownMenuItem>
          </>
        )}
      </DropdownMenuContent>
    </DropdownMenu>
  );
}

function Cells({ children }: { children: Record<string, ReactNode> }) {
  return (
    <>
      {COLUMNS.map((column) => (
        <UnifiedTableCell key={column.key} colKey={column.key}>
          {children[column.key]}
        </UnifiedTableCell>
      ))}
    </>
  );
}

export function DocumentsTable({
  documents,
  folders,
  state,
  selectAll,
  onSelectAll,
  actions,
  folderActions,
  handlers,
}: {
  documents: readonly DocumentRow[];
  folders: readonly DocumentFolder[];
  state: DocumentItemState;
  selectAll: SelectAllState;
  onSelectAll(select: boolean): void;
  actions: DocumentActions;
  folderActions: FolderActions;
  handlers: DocumentItemHandlers;
}) {
  const { canEdit, selectedIds, renamingId } = state;
  return (
    <UnifiedTable columns={COLUMNS} aria-label="Documents" className="rounded-lg border border-[var(--border)]">
      <UnifiedTableHeader>
        <Cells>
          {{
            select: canEdit && (
              <Checkbox
                aria-label="Select all"
                checked={selectAll === "all" ? true : selectAll === "some" ? "indeterminate" : false}
                onCheckedChange={() => onSelectAll(selectAll !== "all")}
              />
            ),
            name: "Name",
            type: "Type",
            modified: "Modified",
            created: "Created",
            owner: "Owner",
          }}
        </Cells>
      </UnifiedTableHeader>
      <UnifiedTableBody>
        {folders.length > 0 && <SectionRow label="Folders" count={folders.length} />}
        {folders.map((folder) => (
          <UnifiedTableRow
            key={folder.id}
            data-document_folder-id={folder.id}
            className="cursor-pointer"
            onClick={() => folderActions.open(folder)}
          >
            <Cells>
              {{
                name: (
                  <span className="flex min-w-0 items-center gap-2">
                    <FolderGlyph folder={folder} size={18} />
                    <span className="truncate">{folder.name}</span>
                  </span>
                ),
                type: "Folder",
                modified: EM_DASH,
                created: EM_DASH,
                owner: EM_DASH,
              }}
            </Cells>
          </UnifiedTableRow>
        ))}
        {folders.length > 0 && <SectionRow label="Documents" count={documents.length} />}
        {documents.map((document) => {
          const selected = selectedIds.has(document.id);
          return (
            <UnifiedTableRow
              key={document.id}
              selected={selected}
              data-document-id={document.id}
              tabIndex={0}
              className="cursor-pointer"
              onClick={(event) => handlers.click(document, event, "table")}
              onDoubleClick={() => handlers.doubleClick(document)}
              onKeyDown={(event) => {
                if (renamingId === document.id || (event.key !== "Enter" && event.key !== " ")) return;
                event.preventDefault();
                actions.open(document);
              }}
            >
              <Cells>
                {{
                  select: canEdit && (
                    <span onClick={(event) => event.stopPropagation()}>
                      <DocumentSelectBox selected={selected} onToggle={(extendRange) => handlers.toggleSelect(document, extendRange)} />
                    </span>
                  ),
                  name: (
                    <span className="flex min-w-0 flex-1 items-center gap-2">
                      <Thumb document={document} />
                      {renamingId === document.id ? (
                        <InlineTitle initial={document.title} onDone={(title) => handlers.finishRename(document, title)} />
                      ) : (
                        <span className="truncate font-medium">{untitled(document)}</span>
                      )}
                    </span>
                  ),
                  type: docTypeLabel(document.type),
                  modified: relativeTime(document.updated_at),
                  created: format(new Date(document.created_at), "MMM d, yyyy"),
                  owner: <DocumentOwner />,
                  actions: <RowMenu document={document} canEdit={canEdit} actions={actions} />,
                }}
              </Cells>
            </UnifiedTableRow>
          );
        })}
      </UnifiedTableBody>
    </UnifiedTable>
  );
}
