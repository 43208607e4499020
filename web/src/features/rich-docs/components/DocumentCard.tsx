// One document in the cards view: its thumbnail (or type icon), selection check box, pin button,
// title, type and last change, with its context menu. Dragging it onto a folder tile files it.
import { useDraggable } from "@dnd-kit/core";
import { formatDistanceToNow } from "date-fns";
import { useState } from "react";

import { DocTypeIcon } from "@/components/icons/DocTypeIcon";
import { Icon } from "@/components/icons/Icon";
import { useThumbnailUrl } from "@/lib/storage/thumbnails/thumbnailUrls";
import { cn } from "@/lib/util/cn";

import { docTypeLabel } from "../model/docTypes";
import type { DocumentFolder, DocumentRow } from "../model/documentRecords";
import { DocumentContextMenu } from "./DocumentContextMenu";
import { untitled, type DocumentActions, type DocumentItemHandlers } from "./documentItem";
import { InlineTitle } from "./InlineTitle";
import { DocumentSelectBox } from "./DocumentSelectBox";

export const relativeTime = (iso: string) => formatDistanceToNow(new Date(iso), { addSuffix: true });

export function DocumentCardFace({ document, hovered }: { document: DocumentRow; hovered: boolean }) {
  const thumb = useThumbnailUrl(document.thumb_path);
  return (
    <div className="flex items-center justify-center bg-white" style={{ aspectRatio: "16 / 10" }}>
      {thumb ? (
        <img src={thumb} alt="" className="h-full w-full object-contain" draggable={false} />
      ) : (
        <DocTypeIcon type={document.type} hovered={hovered} size={40} />
      )}
    </div>
  );
}

export function DocumentCard({
  document,
  folders,
  canEdit,
  selected,
  selectionMode,
  renaming,
  draggable,
  actions,
  handlers,
}: {
  document: DocumentRow;
  folders: readonly DocumentFolder[];
  canEdit: boolean;
  selected: boolean;
  selectionMode: boolean;
  renaming: boolean;
  draggable: boolean;
  actions: DocumentActions;
  handlers: DocumentItemHandlers;
}) {
  const [hovered, setHovered] = useState(false);
  const drag = useDraggable({ id: `document:${document.id}`, data: { documentId: document.id }, disabled: !draggable || renaming });
  const title = untitled(document);
  return (
    <DocumentContextMenu document={document} folders={folders} canEdit={canEdit} actions={actions}>
      <div
        ref={drag.setNodeRef}
        {...drag.attributes}
        {...drag.listeners}
        role="button"
        tabIndex={0}
        data-document-id={document.id}
        aria-label={title}
        aria-pressed={selected || undefined}
        className={cn(
          "group relative flex flex-col overflow-hidden rounded-lg border bg-[var(--bg-elevated)] text-left",
          selected ? "border-[var(--accent)] ring-2 ring-[var(--accent)]" : "border-[var(--border)]",
          drag.isDragging && "opacity-30",
        )}
        onMouseEnter={() => setHovered(true)}
        onMouseLeave={() => setHovered(false)}
        onClick={(event) => handlers.click(document, event, "cards")}
        onDoubleClick={() => handlers.doubleClick(document)}
        onKeyDown={(event) => {
          if (renaming || (event.key !== "Enter" && event.key !== " ")) return;
          event.preventDefault();
          actions.open(document);
        }}
      >
        <DocumentCardFace document={document} hovered={hovered} />
        {canEdit && (
          <span
            className={cn("absolute left-2 top-2", !(selected || selectionMode) && "opacity-0 group-hover:opacity-100")}
            onClick={(event) => event.stopPropagation()}
            onPointerDown={(event) => event.stopPropagation()}
          >
            <DocumentSelectBox selected={selected} onToggle={(extendRange) => handlers.toggleSelect(document, extendRange)} />
          </span>
        )}
        {canEdit && (
          <button
            type="button"
            aria-label={document.is_pinned ? "Unpin document" : "Pin document"}
            className={cn("absolute right-2 top-2", !document.is_pinned && "opacity-0 group-hover:opacity-100")}
            onPointerDown={(event) => event.stopPropagation()}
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
          <div className="min-w-0 flex-1">
            {renaming ? (
              <InlineTitle initial={document.title} onDone={(next) => handlers.finishRename(document, next)} />
            ) : (
              <div className="truncate font-medium text-[var(--text-pri)]">{title}</div>
            )}
            <div className="truncate text-xs text-[var(--text-sec)]">
              {[docTypeLabel(document.type), relativeTime(document.updated_at)].join(" · ")}
            </div>
          </div>
        </div>
      </div>
    </DocumentContextMenu>
  );
}
