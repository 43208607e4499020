// What the native host's create command makes: an untitled project, or a workspace-level document
// of one of the six types the host offers (titled by its type unless a title is given). Each
// resolves to the new record's id, or throws.
import { supabase } from "../backend/supabase";
import type { WorkspaceDocType } from "./nativeCommands";

export const DOC_TYPE_LABELS: Readonly<Record<WorkspaceDocType, string>> = {
  richdoc: "Document",
  beatboard: "Beat Board",
  whiteboard: "Whiteboard",
  diagram: "Diagram",
  slides: "Slides",
  script: "Script",
};

export const UNTITLED_PROJECT_TITLE = "Untitled Project";

// A create the backend refused, with the backend's error code kept for callers that explain it.
export class CreateRefusedError extends Error {
  constructor(
    message: string,
    readonly code: string | undefined,
  ) {
    super(message);
    this.name = "CreateRefusedError";
  }
}

// A backend without the documents table: no document of any type can be made there.
export function isDocumentsUnavailable(error: unknown): boolean {
  return error instanceof CreateRefusedError && (error.code === "PGRST205" || error.code === "42P01");
}

function idOf(data: unknown, member: string, what: string): string {
  const row = Array.isArray(data) ? data[0] : data;
  const id = typeof row === "object" && row !== null ? (row as Record<string, unknown>)[member] : undefined;
  if (typeof id !== "string" || id === "") throw new Error(`${what} returned no row`);
  return id;
}

export async function createUntitledProject(userId: string, workspaceId: string): Promise<string> {
  const { data, error } = await supabase
    .from("projects")
    .insert({ user_id: userId, title: UNTITLED_PROJECT_TITLE, folder_id: null, workspace_id: workspaceId })
    .select("id")
    .single();
  if (error) throw new Error(error.message);
  return idOf(data, "id", "projects insert");
}

export async function createWorkspaceDocument(
  userId: string,
  workspaceId: string,
  docType: WorkspaceDocType,
  title = `Untitled ${DOC_TYPE_LABELS[docType]}`,
): Promise<string> {
  if (docType === "script") {
    const { data, error } = await supabase.rpc("create_script_document", {
      p_project_id: null,
      p_workspace_id: workspaceId,
      p_title: title,
      p_folder_id: null,
    });
    if (error) throw new Error(error.message);
    return idOf(data, "out_document_id", "create_script_document");
  }
  const { data, error } = await supabase
    .from("documents")
    .insert({
      project_id: null,
      workspace_id: workspaceId,
      folder_id: null,
      type: docType,
      title,
      content: null,
      file_path: null,
      created_by: userId,
      updated_by: userId,
    })
    .select("id")
    .single();
  if (error) throw new CreateRefusedError(error.message, error.code);
  return idOf(data, "id", "documents insert");
}
