// The folder scope of the hub (all documents, unfiled, or one folder), kept in the address's
// `folder` parameter, and the folder chains shown in its breadcrumb and decided on deletion.
import type { DocumentFolder, DocumentRow } from "./documentRecords";

// undefined: all documents; null: unfiled; text: one folder.
export type FolderScope = string | null | undefined;

export function scopeFromParam(value: string | null): FolderScope {
  if (value === null || value === "") return undefined;
  return value === "unfiled" ? null : value;
}

export function paramFromScope(scope: FolderScope): string | null {
  if (scope === undefined) return null;
  return scope === null ? "unfiled" : scope;
}

// Scope all and unfiled list the documents without a folder; a folder lists its own.
export function filterDocumentsByFolderScope<T extends Pick<DocumentRow, "folder_id">>(documents: readonly T[], scope: FolderScope): T[] {
  const folder = scope ?? null;
  return documents.filter((document) => (document.folder_id ?? null) === folder);
}

// The folders from the top-level ancestor down to the folder, stopping at a repeated folder.
export function folderChain(folders: readonly DocumentFolder[], folderId: string): DocumentFolder[] {
  const byId = new Map(folders.map((folder) => [folder.id, folder]));
  const chain: DocumentFolder[] = [];
  const seen = new Set<string>();
  let current = byId.get(folderId);
  while (current && !seen.has(current.id)) {
    seen.add(current.id);
    chain.unshift(current);
    current = current.parent_id ? byId.get(current.parent_id) : undefined;
  }
  return chain;
}

// Every folder below the folder, deepest first, so they can be removed in that order.
export function descendantFolders(folders: readonly DocumentFolder[], folderId: string): DocumentFolder[] {
  const found: DocumentFolder[] = [];
  const seen = new Set<string>([folderId]);
  const visit = (parentId: string) => {
    for (const folder of folders) {
      if (folder.parent_id !== parentId || seen.has(folder.id)) continue;
      seen.add(folder.id);
      visit(folder.id);
      found.push(folder);
    }
  };
  visit(folderId);
  return found;
}

export function itemCountLabel(count: number): string {
  return `${count} ${count === 1 ? "item" : "items"}`;
}
