// The document service: documents and folders of a project or a workspace, read and changed
// through the backend client. Backend errors are thrown as they come.
import { supabase } from "@/lib/backend/supabase";
import { emitDocumentLifecycle } from "@/lib/offline/documentLifecycle";
import { enqueueDocumentContent } from "@/lib/offline/offlineQueue";
import { invalidateDocumentLists } from "@/lib/storage/thumbnails/documentThumbRow";

import type { DocType } from "../model/docTypes";
import type { DocumentFolder, DocumentRow } from "../model/documentRecords";
import { documentStoragePrefixes, emptyPurge, leftoverCount, type StoragePurge } from "../model/purgeOutcome";
import { purgeStoragePrefix, purgeWorkerDocument } from "./storagePurge";

const LIST_COLUMNS = "id, project_id, folder_id, type, title, thumb_path, is_pinned, updated_at, created_at, script_id";
const ASSETS = "reelmark-assets";

export async function requireUserId(): Promise<string> {
  const { data } = await supabase.auth.getSession();
  const id = data.session?.user.id;
  if (!id) throw new Error("Not authenticated");
  return id;
}

async function personalWorkspaceId(userId: string): Promise<string> {
  const { data, error } = await supabase.from("workspaces").select("id").eq("owner_id", userId).eq("type", "personal").single();
  if (error) throw error;
  return (data as { id: string }).id;
}

export async function getDocument(documentId: string): Promise<DocumentRow | null> {
  const { data, error } = await supabase.from("documents").select("*").eq("id", documentId).single();
  if (error) {
    if (error.code === "PGRST116") return null;
    throw error;
  }
  return data as DocumentRow;
}

// folderId omitted: every document; null: only unfiled ones.
export async function listDocuments(projectId: string, folderId?: string | null): Promise<DocumentRow[]> {
  let query = supabase.from("documents").select(LIST_COLUMNS).eq("project_id", projectId);
  if (folderId === null) query = query.is("folder_id", null);
  else if (folderId !== undefined) query = query.eq("folder_id", folderId);
  const { data, error } = await query.order("updated_at", { ascending: false });
  if (error) throw error;
  return data as DocumentRow[];
}

export async function listFolders(projectId: string): Promise<DocumentFolder[]> {
  const { data, error } = await supabase.from("document_folders").select("*").eq("project_id", projectId).order("name");
  if (error) throw error;
  return data as DocumentFolder[];
}

export interface NewDocument {
  type: DocType;
  title: string;
  content?: unknown;
  filePath?: string | null;
  folderId?: string | null;
  workspaceId?: string | null;
  sourceDocumentId?: string;
}

export async function createDocument(projectId: string | null, fields: NewDocument): Promise<DocumentRow> {
  const userId = await requireUserId();
  const workspaceId = projectId ? null : (fields.workspaceId ?? (await personalWorkspaceId(userId)));
  const row: Record<string, unknown> = {
    project_id: projectId,
    workspace_id: workspaceId,
    folder_id: fields.folderId ?? null,
    type: fields.type,
    title: fields.title,
    content: fields.content ?? null,
    file_path: fields.filePath ?? null,
    created_by: userId,
    updated_by: userId,
  };
  if (fields.sourceDocumentId) row.source_document_id = fields.sourceDocumentId;
  const { data, error } = await supabase.from("documents").insert(row).select("*").single();
  if (error) throw error;
  return data as DocumentRow;
}

export interface DocumentChanges {
  title?: string;
  folderId?: string | null;
  filePath?: string | null;
  thumbPath?: string | null;
}

export async function updateDocument(documentId: string, changes: DocumentChanges): Promise<DocumentRow> {
  const userId = await requireUserId();
  const row: Record<string, unknown> = { updated_at: new Date().toISOString(), updated_by: userId };
  if (changes.title !== undefined) row.title = changes.title;
  if (changes.folderId !== undefined) row.folder_id = changes.folderId;
  if (changes.filePath !== undefined) row.file_path = changes.filePath;
  if (changes.thumbPath !== undefined) row.thumb_path = changes.thumbPath;
  const { data, error } = await supabase.from("documents").update(row).eq("id", documentId).select("*").single();
  if (error) throw error;
  if (changes.thumbPath !== undefined) invalidateDocumentLists();
  return data as DocumentRow;
}

export const moveDocument = (documentId: string, folderId: string | null) => updateDocument(documentId, { folderId });

// While offline the write waits in the queue, one per document (the newest).
export async function updateDocumentContent(
  documentId: string,
  content: unknown,
): Promise<Pick<DocumentRow, "id" | "updated_at"> & { content: unknown }> {
  const userId = await requireUserId();
  if (typeof navigator !== "undefined" && navigator.onLine === false) {
    await enqueueDocumentContent(documentId, content);
    return { id: documentId, content, updated_at: new Date().toISOString() };
  }
  const { data, error } = await supabase
    .from("documents")
    .update({ content, updated_at: new Date().toISOString(), updated_by: userId })
    .eq("id", documentId)
    .select("id, content, updated_at")
    .single();
  if (error) throw error;
  return data as Pick<DocumentRow, "id" | "updated_at"> & { content: unknown };
}

export async function setDocumentPinned(documentId: string, pinned: boolean): Promise<void> {
  const { error } = await supabase
    .from("documents")
    .update(pinned ? { is_pinned: true } : { is_pinned: false, pin_order: null })
    .eq("id", documentId);
  if (error) throw error;
}

export interface DocumentDeletion {
  purge: StoragePurge;
  leftovers: number;
}

// Deletes the row, then removes its stored files. Files that could not be removed never undo the
// deletion: they are recorded on the backend and counted in the answer.
export async function deleteDocument(documentId: string): Promise<DocumentDeletion> {
  const { data: found, error: readError } = await supabase
    .from("documents")
    .select("project_id, created_by")
    .eq("id", documentId)
    .maybeSingle();
  if (readError) throw readError;
  const { error } = await supabase.from("documents").delete().eq("id", documentId);
  if (error) throw error;
  emitDocumentLifecycle({ type: "deleted", ids: [documentId] });
  const row = found as { project_id: string | null; created_by: string | null } | null;
  if (!row) return { purge: emptyPurge([]), leftovers: 0 };
  const prefixes = documentStoragePrefixes(documentId, row.project_id, row.created_by);
  const purge = emptyPurge(prefixes.map((prefix) => ({ bucket: ASSETS, prefix })));
  await Promise.all([
    ...prefixes.map((prefix) => purgeStoragePrefix(ASSETS, prefix, purge)),
    purgeWorkerDocument(documentId, row.project_id, purge),
  ]);
  const leftovers = leftoverCount(purge);
  const stamped = await supabase.rpc("record_deleted_document_asset_purge", {
    p_document_id: documentId,
    p_complete: leftovers === 0,
    p_storage_purge: purge,
  });
  if (stamped.error) console.error("[deleteDocument] could not stamp the purge outcome:", stamped.error.message);
  return { purge, leftovers };
}

export async function createScriptDocument(
  scope: { projectId?: string | null; workspaceId?: string | null },
  title = "Untitled Script",
  folderId?: string | null,
): Promise<{ documentId: string; scriptId: string }> {
  const { data, error } = await supabase.rpc("create_script_document", {
    p_project_id: scope.projectId ?? null,
    p_workspace_id: scope.workspaceId ?? null,
    p_title: title,
    p_folder_id: folderId ?? null,
  });
  if (error) throw error;
  return scriptResult(data, "create_script_document");
}

export async function importScriptCopy(
  sourceScriptId: string,
  scope: { projectId?: string | null; workspaceId?: string | null },
  title?: string,
  folderId?: string | null,
): Promise<{ documentId: string; scriptId: string }> {
  const { data, error } = await supabase.rpc("import_script_copy", {
    p_source_script_id: sourceScriptId,
    p_project_id: scope.projectId ?? null,
    p_workspace_id: scope.workspaceId ?? null,
    p_title: title ?? null,
    p_folder_id: folderId ?? null,
  });
  if (error) throw error;
  return scriptResult(data, "import_script_copy");
}

function scriptResult(data: unknown, name: string): { documentId: string; scriptId: string } {
  const row = (Array.isArray(data) ? data[0] : data) as { out_document_id?: string; out_script_id?: string } | undefined;
  if (!row?.out_document_id) throw new Error(`${name} returned no row`);
  return { documentId: row.out_document_id, scriptId: row.out_script_id ?? "" };
}

export async function convertDocumentsToProject(
  documentIds: readonly string[],
  title: string,
  workspaceId?: string,
): Promise<{ projectId: string }> {
  if (documentIds.length === 0) throw new Error("No documents selected");
  const userId = await requireUserId();
  const { data, error } = await supabase.rpc("convert_documents_to_project", {
    p_document_ids: documentIds,
    p_title: title,
    p_workspace_id: workspaceId ?? (await personalWorkspaceId(userId)),
  });
  if (error) throw error;
  const projectId = (Array.isArray(data) ? data[0] : data) as string | undefined;
  if (!projectId) throw new Error("convert_documents_to_project returned no project");
  emitDocumentLifecycle({ type: "moved", ids: documentIds, projectId });
  return { projectId };
}

export async function createFolder(
  projectId: string | null,
  name: string,
  parentId?: string | null,
  workspaceId?: string,
): Promise<DocumentFolder> {
  const userId = await requireUserId();
  const { data, error } = await supabase
    .from("document_folders")
    .insert({
      project_id: projectId,
      workspace_id: projectId ? null : (workspaceId ?? (await personalWorkspaceId(userId))),
      name,
      parent_id: parentId ?? null,
      created_by: userId,
    })
    .select("*")
    .single();
  if (error) throw error;
  return data as DocumentFolder;
}

export async function updateDocumentFolder(
  folderId: string,
  changes: { name?: string; color?: string | null; icon?: string | null; parentId?: string | null },
): Promise<DocumentFolder> {
  const row: Record<string, unknown> = {};
  if (changes.name !== undefined) row.name = changes.name;
  if (changes.color !== undefined) row.color = changes.color;
  if (changes.icon !== undefined) row.icon = changes.icon;
  if (changes.parentId !== undefined) row.parent_id = changes.parentId;
  const { data, error } = await supabase.from("document_folders").update(row).eq("id", folderId).select("*").single();
  if (error) throw error;
  return data as DocumentFolder;
}

export const renameFolder = (folderId: string, name: string) => updateDocumentFolder(folderId, { name });
export const moveFolder = (folderId: string, parentId: string | null) => updateDocumentFolder(folderId, { parentId });

// The folder row only; the backend refuses while sub-folders remain, and its documents become
// unfiled.
export async function deleteFolder(folderId: string): Promise<void> {
  const { error } = await supabase.from("document_folders").delete().eq("id", folderId);
  if (error) throw error;
}

export async function unfileAllDocumentsInFolder(folderId: string): Promise<void> {
  const { error } = await supabase.from("documents").update({ folder_id: null }).eq("folder_id", folderId);
  if (error) throw error;
}

// Deletes every document of the folder one by one, each with its files; answers how many
// stored files were left behind.
export async function deleteAllDocumentsInFolder(folderId: string): Promise<number> {
  let leftovers = 0;
  for (;;) {
    const { data, error } = await supabase.from("documents").select("id").eq("folder_id", folderId).limit(100);
    if (error) throw error;
    const ids = (data as { id: string }[]).map((row) => row.id);
    if (ids.length === 0) return leftovers;
    const deleted = await Promise.all(ids.map(deleteDocument));
    leftovers += deleted.reduce((sum, one) => sum + one.leftovers, 0);
  }
}
