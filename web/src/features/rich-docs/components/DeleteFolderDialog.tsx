// Asks what deleting a folder does with what it holds. An empty folder is simply confirmed; a
// folder with documents or sub-folders offers keeping them (documents become unfiled,
// sub-folders move up) or deleting them all.
import { plural } from "@/lib/util/plural";
import { AlertDialog } from "@/components/primitives/AlertDialog";
import { Button } from "@/components/primitives/Button/Button";

import type { FolderRemoval } from "../data/folderRemoval";
import type { DocumentFolder } from "../model/documentRecords";

export function deleteFolderSummary(documentCount: number, subfolderCount: number): string {
  const parts = [
    documentCount > 0 ? plural(documentCount, "document", "documents") : null,
    subfolderCount > 0 ? plural(subfolderCount, "sub-folder", "sub-folders") : null,
  ];
  return `This folder contains ${parts.filter(Boolean).join(" and ")}. Choose how to proceed.`;
}

export function DeleteFolderDialog({
  folder,
  documentCount,
  subfolderCount,
  onCancel,
  onChoose,
}: {
  folder: DocumentFolder | null;
  documentCount: number;
  subfolderCount: number;
  onCancel(): void;
  onChoose(mode: FolderRemoval): void;
}) {
  const empty = documentCount === 0 && subfolderCount === 0;
  return (
    <AlertDialog open={folder !== null} onOpenChange={(open) => !open && onCancel()}>
      <AlertDialog.Content size={empty ? "sm" : "md"}>
        <AlertDialog.Header>
          <AlertDialog.Title>{empty ? "Delete this folder?" : `Delete "${folder?.name ?? ""}"`}</AlertDialog.Title>
          <AlertDialog.Description>
            {empty
              ? "The folder is empty. This will permanently remove the folder. This cannot be undone."
              : deleteFolderSummary(documentCount, subfolderCount)}
          </AlertDialog.Description>
        </AlertDialog.Header>
        {!empty && (
          <AlertDialog.Body>
            <div className="flex flex-col gap-2">
              <button
                type="button"
                className="rounded-lg border border-[var(--border)] p-3 text-left"
                onClick={() => onChoose("keep-documents")}
              >
                <div className="font-medium">Move to Unfiled</div>
                <div className="text-sm text-[var(--text-sec)]">
                  Remove the folder and keep all documents. They will appear under Unfiled
                </div>
              </button>
              <button
                type="button"
                className="rounded-lg border border-[var(--border)] p-3 text-left"
                onClick={() => onChoose("delete-documents")}
              >
                <div className="font-medium text-[var(--danger)]">Delete folder and documents</div>
                <div className="text-sm text-[var(--text-sec)]">Permanently delete every document in this folder and the folder itself</div>
              </button>
            </div>
          </AlertDialog.Body>
        )}
        <AlertDialog.Footer>
          <AlertDialog.Cancel>Cancel</AlertDialog.Cancel>
          {empty && <Button onClick={() => onChoose("keep-documents")}>Delete folder</Button>}
        </AlertDialog.Footer>
      </AlertDialog.Content>
    </AlertDialog>
  );
}
