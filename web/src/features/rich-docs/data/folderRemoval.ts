// Deleting a folder, decided explicitly for what it holds: its documents and its sub-folders
// either stay (the documents become unfiled, the sub-folders move up to the folder's parent) or
// go (every document of the folder and of its sub-folders is deleted with its stored files,
// then the sub-folders, deepest first).
import { descendantFolders } from "../model/folderScope";
import type { DocumentFolder } from "../model/documentRecords";
import { deleteAllDocumentsInFolder, deleteFolder, moveFolder, unfileAllDocumentsInFolder } from "./documents";

export type FolderRemoval = "keep-documents" | "delete-documents";

export async function removeFolder(
  folder: DocumentFolder,
  folders: readonly DocumentFolder[],
  mode: FolderRemoval,
): Promise<{ leftovers: number }> {
  if (mode === "keep-documents") {
    for (const child of folders.filter((candidate) => candidate.parent_id === folder.id)) await moveFolder(child.id, folder.parent_id);
    await unfileAllDocumentsInFolder(folder.id);
    await deleteFolder(folder.id);
    return { leftovers: 0 };
  }
  let leftovers = 0;
  for (const below of [...descendantFolders(folders, folder.id), folder]) {
    leftovers += await deleteAllDocumentsInFolder(below.id);
    await deleteFolder(below.id);
  }
  return { leftovers };
}
