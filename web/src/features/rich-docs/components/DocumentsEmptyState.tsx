// What the hub shows when the scope holds nothing.
import { DocTypeIcon } from "@/components/icons/DocTypeIcon";

import { CREATABLE_DOC_TYPES, docTypeLabel, type DocType } from "../model/docTypes";
import type { FolderScope } from "../model/folderScope";

export function emptyStateTexts(canEdit: boolean, scope: FolderScope, dragging: boolean): { title: string; body: string } {
  if (dragging) return { title: "Drop to add", body: "Release to add the file to this folder." };
  const inFolder = scope !== undefined;
  if (canEdit) {
    return inFolder
      ? { title: "This folder is empty", body: "Move documents into this folder, or create something new here." }
      : {
          title: "Create your first document",
          body: "Whiteboards, diagrams, beat boards, scripts, slides, rich documents. Start anywhere.",
        };
  }
  return { title: inFolder ? "This folder is empty" : "No documents yet", body: "Documents created in this project will show up here." };
}

export function DocumentsEmptyState({
  canEdit,
  scope,
  dragging,
  onCreate,
  onPickFile,
}: {
  canEdit: boolean;
  scope: FolderScope;
  dragging: boolean;
  onCreate(type: DocType): void;
  onPickFile(): void;
}) {
  const { title, body } = emptyStateTexts(canEdit, scope, dragging);
  return (
    <div className="flex flex-col items-center gap-3 py-16 text-center">
      <div className="grid grid-cols-2 gap-2" aria-hidden="true">
        {(["whiteboard", "diagram", "beatboard", "richdoc"] as const).map((type) => (
          <DocTypeIcon key={type} type={type} hovered={false} size={24} />
        ))}
      </div>
      <h2 className="text-lg font-semibold text-[var(--text-pri)]">{title}</h2>
      <p className="text-[var(--text-sec)]">{body}</p>
      {canEdit && !dragging && (
        <>
          <div className="flex flex-wrap justify-center gap-2">
            {CREATABLE_DOC_TYPES.map((type) => (
              <button
                key={type}
                type="button"
                className="flex items-center gap-1 rounded-full border border-[var(--border)] px-3 py-1"
                onClick={() => onCreate(type)}
              >
                <DocTypeIcon type={type} hovered={false} size={14} />
                {docTypeLabel(type)}
              </button>
            ))}
          </div>
          <button type="button" className="text-[var(--text-link)] underline" onClick={onPickFile}>
            or drag a file here
          </button>
        </>
      )}
    </div>
  );
}
