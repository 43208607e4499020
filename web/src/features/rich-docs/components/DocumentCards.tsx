// The cards view of the hub: folder tiles, then document cards. Outside selection mode an editor
// can drag a card onto a folder tile to file it there.
import {
  DndContext,
  DragOverlay,
  PointerSensor,
  TouchSensor,
  useSensor,
  useSensors,
  type DragEndEvent,
  type DragStartEvent,
} from "@dnd-kit/core";
import { useState } from "react";

import type { DocumentFolder, DocumentRow } from "../model/documentRecords";
import { DocumentCard, DocumentCardFace } from "./DocumentCard";
import { untitled, type DocumentActions, type DocumentItemHandlers, type DocumentItemState } from "./documentItem";
import { FolderTile, type FolderActions } from "./FolderTile";

export const CARD_GRID = "grid grid-cols-2 gap-4 md:grid-cols-3 lg:grid-cols-4 xl:grid-cols-5";

function SectionHeading({ label, count }: { label: string; count: number }) {
  return (
    <h2 className="mb-3 text-sm font-semibold text-[var(--text-sec)]">
      {label} {count}
    </h2>
  );
}

export function DocumentCards({
  documents,
  folders,
  allFolders,
  folderCounts,
  state,
  actions,
  folderActions,
  handlers,
  onDropOnFolder,
}: {
  documents: readonly DocumentRow[];
  folders: readonly DocumentFolder[];
  allFolders: readonly DocumentFolder[];
  folderCounts: ReadonlyMap<string, number>;
  state: DocumentItemState;
  actions: DocumentActions;
  folderActions: FolderActions;
  handlers: DocumentItemHandlers;
  onDropOnFolder(document: DocumentRow, folderId: string): void;
}) {
  const { canEdit, selectedIds, renamingId } = state;
  const selectionMode = selectedIds.size > 0;
  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: 10 } }),
    useSensor(TouchSensor, { activationConstraint: { delay: 250, tolerance: 5 } }),
  );
  const [dragged, setDragged] = useState<DocumentRow | null>(null);
  const byId = (event: DragStartEvent | DragEndEvent) => {
    const id = event.active.data.current?.documentId as string | undefined;
    return documents.find((document) => document.id === id) ?? null;
  };
  const onDragEnd = (event: DragEndEvent) => {
    setDragged(null);
    const document = byId(event);
    const folderId = event.over?.data.current?.folderId as string | undefined;
    if (document && folderId && folderId !== document.folder_id) onDropOnFolder(document, folderId);
  };

  return (
    <DndContext
      sensors={sensors}
      onDragStart={(event) => setDragged(byId(event))}
      onDragEnd={onDragEnd}
      onDragCancel={() => setDragged(null)}
    >
      {folders.length > 0 && (
        <section className="mb-6">
          <SectionHeading label="Folders" count={folders.length} />
          <div className={CARD_GRID}>
            {folders.map((folder) => (
              <FolderTile
                key={folder.id}
                folder={folder}
                count={folderCounts.get(folder.id) ?? 0}
                canEdit={canEdit}
                actions={folderActions}
              />
            ))}
          </div>
        </section>
      )}
      <section>
        {folders.length > 0 && <SectionHeading label="Documents" count={documents.length} />}
        <div className={CARD_GRID}>
          {documents.map((document) => (
            <DocumentCard
              key={document.id}
              document={document}
              folders={allFolders}
              canEdit={canEdit}
              selected={selectedIds.has(document.id)}
              selectionMode={selectionMode}
              renaming={renamingId === document.id}
              draggable={canEdit && !selectionMode}
              actions={actions}
              handlers={handlers}
            />
          ))}
        </div>
      </section>
      <DragOverlay>
        {dragged && (
          <div
            className="overflow-hidden rounded-lg border border-[var(--border)] bg-[var(--bg-elevated)] shadow-lg"
            style={{ opacity: 0.6 }}
          >
            <DocumentCardFace document={dragged} hovered={false} />
            <div className="truncate p-3 font-medium">{untitled(dragged)}</div>
          </div>
        )}
      </DragOverlay>
    </DndContext>
  );
}
