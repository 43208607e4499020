// One document in the cards view: its thumbnail (or type icon), title, type and last change,
// with its context menu.
import { formatDistanceToNow } from "date-fns";
import { useState } from "react";

import { DocTypeIcon } from "@/components/icons/DocTypeIcon";
import { Icon } from "@/components/icons/Icon";
import {
  ContextMenu,
  ContextMenuContent,
  ContextMenuItem,
  ContextMenuSeparator,
  ContextMenuSub,
  ContextMenuSubContent,
  ContextMenuSubTrigger,
  ContextMenuTrigger,
} from "@/components/primitives/ContextMenu";
import { useDocumentThumbUrl } from "@/lib/storage/thumbnails/thumbnailUrls";

import { docTypeLabel } from "../model/docTypes";
import type { DocumentFolder, DocumentRow } from "../model/documentRecords";
import { canDuplicate } from "../model/duplication";

export interface DocumentActions {
  open(document: DocumentRow): void;
  openInNewTab(document: DocumentRow): void;
  rename(document: DocumentRow): void;
  duplicate(document: DocumentRow): void;
  move(document: DocumentRow, folderId: string | null): void;
  remove(document: DocumentRow): void;
  togglePin(document: DocumentRow): void;
}

export function DocumentCard({
  document,
  folders,
  canEdit,
  actions,
}: {
  document: DocumentRow;
  folders: readonly DocumentFolder[];
  canEdit: boolean;
  actions: DocumentActions;
}) {
  const [hovered, setHovered] = useState(false);
  const thumb = useDocumentThumbUrl(document.thumb_path);
  const title = document.title || "Untitled";
  return (
    <ContextMenu>
      <ContextMenuTrigger asChild>
        <div
          role="button"
          tabIndex={0}
          data-document-id={document.id}
          aria-label={title}
          className="group relative flex flex-col overflow-hidden rounded-lg border border-[var(--border)] bg-[var(--bg-elevated)] text-left"
          onMouseEnter={() => setHovered(true)}
          onMouseLeave={() => setHovered(false)}
          onClick={() => actions.open(document)}
          onKeyDown={(event) => {
            if (event.key === "Enter" || event.key === " ") {
              event.preventDefault();
              actions.open(document);
            }
          }}
        >
          <div className="flex items-center justify-center bg-white" style={{ aspectRatio: "16 / 10" }}>
            {thumb ? (
              <img src={thumb} alt="" className="h-full w-full object-contain" />
            ) : (
              <DocTypeIcon type={document.type} hovered={hovered} size={40} />
            )}
          </div>
          {canEdit && (
            <button
              type="button"
              aria-label={document.is_pinned ? "Unpin document" : "Pin document"}
              className={document.is_pinned ? "absolute right-2 top-2" : "absolute right-2 top-2 opacity-0 group-hover:opacity-100"}
              onClick={(event) => {
                event.stopPropagation();
                actions.togglePin(document);
              }}
            >
              <Icon name={document.is_pinned ? "pin-off" : "pin"} size="sm" />
            </button>
          )}
          <div className="flex items-center gap-2 p-3">
            <DocTypeIcon type={document.type} hovered={hovered} size={16} />
            <div className="min-w-0">
              <div className="truncate font-medium text-[var(--text-pri)]">{title}</div>
              <div className="truncate text-xs text-[var(--text-sec)]">
                {[docTypeLabel(document.type), formatDistanceToNow(new Date(document.updated_at), { addSuffix: true })].join(" · ")}
              </div>
            </div>
          </div>
        </div>
      </ContextMenuTrigger>
      <ContextMenuContent>
        <ContextMenuItem onSelect={() => actions.open(document)}>Open</ContextMenuItem>
        <ContextMenuItem onSelect={() => actions.openInNewTab(document)}>Open in new tab</ContextMenuItem>
        {canEdit && (
          <>
            <ContextMenuItem onSelect={() => actions.rename(document)}>Rename</ContextMenuItem>
            {canDuplicate(document) && <ContextMenuItem onSelect={() => actions.duplicate(document)}>Duplicate</ContextMenuItem>}
            <ContextMenuSub>
              <ContextMenuSubTrigger>Move to folder</ContextMenuSubTrigger>
              <ContextMenuSubContent>
                <ContextMenuItem disabled={document.folder_id === null} onSelect={() => actions.move(document, null)}>
                  Unfiled
                </ContextMenuItem>
                {[...folders]
                  .sort((a, b) => a.name.localeCompare(b.name))
                  .map((folder) => (
                    <ContextMenuItem
                      key={folder.id}
                      disabled={folder.id === document.folder_id}
                      onSelect={() => actions.move(document, folder.id)}
                    >
                      {folder.name}
                    </ContextMenuItem>
                  ))}
              </ContextMenuSubContent>
            </ContextMenuSub>
            <ContextMenuSeparator />
            <ContextMenuItem onSelect={() => actions.remove(document)}>Delete</ContextMenuItem>
          </>
        )}
      </ContextMenuContent>
    </ContextMenu>
  );
}
