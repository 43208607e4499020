// What the hub does with one document: open, rename, duplicate, move, pin and delete, each with
// its notice.
import { useMemo } from "react";
import { toast } from "sonner";

import { logProjectActivity } from "@/lib/backend/projectActivity";

import type { DocumentActions } from "../components/documentItem";
import type { DocumentRow } from "../model/documentRecords";
import { isDocType } from "../model/docTypes";
import { canDuplicate } from "../model/duplication";
import { leftoverWarning } from "../model/purgeOutcome";
import { createDocument, deleteDocument, getDocument, importScriptCopy, moveDocument, updateDocument } from "./documents";

export function useDocumentActions({
  projectId,
  reload,
  open,
  onPinFlip,
  setPinned,
}: {
  projectId: string;
  reload(): void;
  open(document: DocumentRow): void;
  onPinFlip(documentId: string): void;
  setPinned(change: { docId: string; pinned: boolean }): Promise<void>;
}): DocumentActions & { renameTo(document: DocumentRow, title: string): void } {
  return useMemo(() => {
    const renameTo = (document: DocumentRow, title: string) => {
      updateDocument(document.id, { title }).then(reload, () => toast.error("Could not rename document."));
    };
    return {
      open,
      renameTo,
      openInNewTab: (document) => window.open(`/project/${projectId}/documents/${document.id}`, "_blank", "noopener"),
      rename: (document) => {
        const title = window.prompt("Rename document", document.title)?.trim();
        if (title && title !== document.title) renameTo(document, title);
      },
      duplicate: async (document) => {
        try {
          const whole = (await getDocument(document.id)) ?? document;
          const title = `${whole.title} (copy)`;
          if (whole.type === "script" && whole.script_id) {
            await importScriptCopy(whole.script_id, { projectId }, title, whole.folder_id);
            toast.success("Script duplicated.");
          } else if (isDocType(whole.type) && canDuplicate(whole)) {
            await createDocument(projectId, { type: whole.type, title, folderId: whole.folder_id, content: whole.content ?? null });
            toast.success("Document duplicated.");
          } else {
            throw new Error("not duplicable");
          }
          reload();
        } catch {
          toast.error("Could not duplicate document.");
        }
      },
      move: (document, folderId) => {
        moveDocument(document.id, folderId).then(
          () => {
            toast.success(folderId ? "Moved to folder." : "Moved to Unfiled.");
            reload();
          },
          () => toast.error("Could not move document."),
        );
      },
      togglePin: (document) => {
        onPinFlip(document.id);
        setPinned({ docId: document.id, pinned: !document.is_pinned }).catch(reload);
      },
      remove: async (document) => {
        try {
          const { purge } = await deleteDocument(document.id);
          toast.success("Document deleted.");
          const warning = leftoverWarning(purge);
          if (warning) toast.warning(warning);
          logProjectActivity({
            projectId,
            surface: "docs",
            action: "document_deleted",
            targetType: "document",
            targetId: document.id,
            targetLabel: document.title || "Untitled",
          });
        } catch {
          toast.error("Could not delete document.");
        }
        reload();
      },
    };
  }, [projectId, reload, open, onPinFlip, setPinned]);
}
