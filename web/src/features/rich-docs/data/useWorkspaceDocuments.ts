// The documents and folders of the active workspace that belong to no project.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { useAuth } from "@/lib/auth/AuthProvider";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";

import type { DocumentFolder, DocumentRow } from "../model/documentRecords";

// The list always selects the archived flag, which the table never leaves empty.
export type WorkspaceDocument = Pick<DocumentRow, "id" | "title" | "type" | "thumb_path" | "updated_at" | "folder_id" | "script_id"> & {
  is_archived: boolean;
};

export async function listWorkspaceDocuments(workspaceId: string): Promise<WorkspaceDocument[]> {
  const { data, error } = await supabase
    .from("documents")
    .select("id, title, type, is_archived, thumb_path, updated_at, folder_id, script_id")
    .is("project_id", null)
    .eq("workspace_id", workspaceId)
    .order("updated_at", { ascending: false });
  if (error) throw error;
  return data as WorkspaceDocument[];
}

export async function listWorkspaceFolders(workspaceId: string): Promise<DocumentFolder[]> {
  const { data, error } = await supabase
    .from("document_folders")
    .select("*")
    .is("project_id", null)
    .eq("workspace_id", workspaceId)
    .order("created_at", { ascending: false });
  if (error) throw error;
  return data as DocumentFolder[];
}

export function useWorkspaceDocuments() {
  const userId = useAuth().user?.id;
  const { activeWorkspaceId } = useActiveWorkspace();
  const enabled = Boolean(userId && activeWorkspaceId);
  const documents = useQuery({
    queryKey: ["workspace-documents", userId, activeWorkspaceId],
    queryFn: () => listWorkspaceDocuments(activeWorkspaceId!),
    enabled,
  });
  const folders = useQuery({
    queryKey: ["workspace-folders", userId, activeWorkspaceId],
    queryFn: () => listWorkspaceFolders(activeWorkspaceId!),
    enabled,
  });
  return {
    documents: documents.data ?? [],
    folders: folders.data ?? [],
    isLoading: documents.isLoading || folders.isLoading,
    error: documents.error ?? folders.error ?? null,
  };
}
