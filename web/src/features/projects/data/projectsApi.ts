// The backend calls behind the projects and folders lists. Each resolves with its rows or
// throws an Error carrying the backend's message.
import { supabase } from "@/lib/backend/supabase";
import type { Project, ProjectFolder } from "../model/project";

function failed(error: { message: string } | null): void {
  if (error) throw new Error(error.message);
}

export async function fetchProjects(): Promise<Project[]> {
  const { data, error } = await supabase.from("projects").select("*").order("created_at", { ascending: false });
  failed(error);
  return (data ?? []) as Project[];
}

export async function fetchFolders(): Promise<ProjectFolder[]> {
  const { data, error } = await supabase.from("folders").select("*").order("created_at", { ascending: true });
  failed(error);
  return (data ?? []) as ProjectFolder[];
}

export async function insertProject(row: object): Promise<Project> {
  const { data, error } = await supabase.from("projects").insert(row).select("*").single();
  failed(error);
  return data as Project;
}

export type ProjectPatch = Partial<Pick<Project, "title" | "folder_id" | "is_starred">>;

export async function updateProject(id: string, patch: ProjectPatch): Promise<void> {
  const { error } = await supabase.from("projects").update(patch).eq("id", id);
  failed(error);
}

export const SETTINGS_REFUSED_TEXT = "Settings were not saved. You may not have permission to edit this project.";

/** Asks for the row back: an update the row policy refuses touches nothing and reports no error. */
export async function updateProjectSettings(id: string, patch: Partial<Project>): Promise<void> {
  const { data, error } = await supabase.from("projects").update(patch).eq("id", id).select("id");
  failed(error);
  if (!data || data.length === 0) throw new Error(SETTINGS_REFUSED_TEXT);
}

// Archive and restore move the collaborators together with the project's flags, in the database.
export async function archiveProjectRow(id: string): Promise<void> {
  failed((await supabase.rpc("archive_project", { p_project_id: id })).error);
}

export async function restoreProjectRow(id: string): Promise<void> {
  failed((await supabase.rpc("restore_project", { p_project_id: id })).error);
}

export async function deleteOwnCollaboration(projectId: string, userId: string): Promise<void> {
  failed((await supabase.from("project_collaborators").delete().eq("project_id", projectId).eq("user_id", userId)).error);
}

export async function insertFolder(row: { user_id: string; name: string; workspace_id: string }): Promise<ProjectFolder> {
  const { data, error } = await supabase.from("folders").insert(row).select("*").single();
  failed(error);
  return data as ProjectFolder;
}

export async function updateFolder(id: string, patch: Partial<Pick<ProjectFolder, "name" | "color">>): Promise<void> {
  failed((await supabase.from("folders").update(patch).eq("id", id)).error);
}

/**
 * With "keep" the folder's projects become unfiled; otherwise those the user administers are
 * archived with it. One database call, since only it may change a project's archive flag.
 */
export async function deleteFolderRow(id: string, mode: string): Promise<void> {
  failed((await supabase.rpc("delete_folder", { p_folder_id: id, p_archive_projects: mode !== "keep" })).error);
}

export async function getPersonalWorkspaceId(userId: string): Promise<string | null> {
  const { data, error } = await supabase.from("workspaces").select("id").eq("owner_id", userId).eq("type", "personal").maybeSingle();
  failed(error);
  return (data as { id: string } | null)?.id ?? null;
}
