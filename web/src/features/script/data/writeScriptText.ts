// The backend calls of a script's text: the project's script made or found in one database call,
// a text write, and the clearing of a script that keeps its text as a version first.
import { supabase } from "@/lib/backend/supabase";
import type { ProjectScript } from "../model/projectScript";

/** The project's own script, made with the text when there is none; text that is not blank is written into a script found. */
export async function ensureProjectScript(projectId: string, content: string): Promise<ProjectScript> {
  const { data: session } = await supabase.auth.getSession();
  if (!session.session) throw new Error("Not authenticated");
  const { data, error } = await supabase.rpc("ensure_project_script", { p_project_id: projectId, p_content: content });
  if (error) throw error;
  const row = data as Partial<ProjectScript> & { id: string };
  return {
    id: row.id,
    raw_content: row.raw_content ?? null,
    title: row.title ?? "Script",
    updated_at: row.updated_at ?? new Date().toISOString(),
    shooting_script_locked: row.shooting_script_locked ?? false,
  };
}

/** Writes the text into the script; blank text empties it through the database function that keeps a version. */
export async function writeScriptText(scriptId: string, content: string): Promise<void> {
  if (content.trim() === "") {
    const { error } = await supabase.rpc("snapshot_and_clear_script", { p_script_id: scriptId });
    if (error) throw error;
    return;
  }
  const { data, error } = await supabase
    .from("scripts")
    .update({ raw_content: content, updated_at: new Date().toISOString() })
    .eq("id", scriptId)
    .select("id");
  if (error) throw error;
  // A row the caller may not change is left out without an error: that is no save.
  if (!data || data.length === 0) throw new Error("permission denied: the script was not saved");
}
