// The hub's folder actions: the name dialog (new or rename), colour and icon, and the deletion
// that asks what happens to what the folder holds.
import { useCallback, useMemo, useState } from "react";
import { toast } from "sonner";

import { logProjectActivity } from "@/lib/backend/projectActivity";

import type { FolderActions } from "../components/FolderTile";
import type { DocumentFolder, DocumentRow } from "../model/documentRecords";
import { countLabel } from "../model/documentSelection";
import { leftoversOfManyWarning } from "../model/purgeOutcome";
import type { FolderScope } from "../model/folderScope";
import { createFolder, renameFolder, updateDocumentFolder } from "./documents";
import { removeFolder, type FolderRemoval } from "./folderRemoval";

const NAMES_LOGGED = 20;

export function useFolderManagement({
  projectId,
  folders,
  documents,
  scope,
  selectFolder,
  reload,
  clearSelection,
}: {
  projectId: string;
  folders: readonly DocumentFolder[];
  documents: readonly DocumentRow[];
  scope: FolderScope;
  selectFolder(scope: FolderScope): void;
  reload(): void;
  clearSelection(): void;
}) {
  const [naming, setNaming] = useState<{ folder: DocumentFolder | null } | null>(null);
  const [deleting, setDeleting] = useState<DocumentFolder | null>(null);

  const actions = useMemo<FolderActions>(
    () => ({
      open: (folder) => {
        clearSelection();
        selectFolder(folder.id);
      },
      rename: (folder) => setNaming({ folder }),
      remove: (folder) => setDeleting(folder),
      setColor: (folder, color) => {
        updateDocumentFolder(folder.id, { color }).then(reload, () => toast.error("Could not update folder color."));
      },
      setIcon: (folder, icon) => {
        updateDocumentFolder(folder.id, { icon }).then(reload, () => toast.error("Could not update folder icon."));
      },
    }),
    [clearSelection, selectFolder, reload],
  );

  const startNewFolder = useCallback(() => setNaming({ folder: null }), []);

  const nameFolder = async (name: string) => {
    const editing = naming?.folder;
    try {
      if (editing) {
        await renameFolder(editing.id, name);
        toast.success("Folder renamed.");
      } else {
        await createFolder(projectId, name);
        toast.success("Folder created.");
      }
      setNaming(null);
      reload();
    } catch (error) {
      toast.error(editing ? "Could not rename folder." : (error instanceof Error && error.message) || "Could not create folder.");
    }
  };

  const deleteChosen = async (mode: FolderRemoval) => {
    const folder = deleting;
    if (!folder) return;
    setDeleting(null);
    const held = documents.filter((row) => row.folder_id === folder.id);
    try {
      const { leftovers } = await removeFolder(folder, folders, mode);
      if (held.length === 0 && !folders.some((other) => other.parent_id === folder.id)) toast.success("Folder deleted.");
      else if (mode === "keep-documents") toast.success("Folder removed. Documents moved to Unfiled.");
      else {
        toast.success("Folder and documents deleted.");
        if (held.length > 0) {
          logProjectActivity({
            projectId,
            surface: "docs",
            action: "document_deleted",
            targetType: "document",
            targetLabel: `${countLabel(held.length, "document")} (folder ${folder.name})`,
            metadata: { count: held.length, folder: folder.name, names: held.slice(0, NAMES_LOGGED).map((row) => row.title || "Untitled") },
          });
        }
        clearSelection();
      }
      const warning = leftoversOfManyWarning(leftovers);
      if (warning) toast.warning(warning);
    } catch {
      toast.error(mode === "keep-documents" ? "Could not remove folder." : "Could not delete folder and documents.");
    }
    if (scope === folder.id) selectFolder(undefined);
    reload();
  };

  return {
    actions,
    naming,
    startNewFolder,
    closeNaming: () => setNaming(null),
    nameFolder,
    deleting,
    cancelDeleting: () => setDeleting(null),
    deleteChosen,
  };
}
