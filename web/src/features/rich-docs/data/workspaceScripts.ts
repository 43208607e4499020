// The user's workspace scripts, as the script library lists and previews them.
import { supabase } from "@/lib/backend/supabase";

export interface WorkspaceScript {
  id: string;
  title: string;
  updated_at: string;
  workspace_id: string;
}

const LIBRARY_LIMIT = 100;

export async function listWorkspaceScripts(): Promise<WorkspaceScript[]> {
  const { data, error } = await supabase
    .from("scripts")
    .select("id, title, updated_at, workspace_id")
    .is("deleted_at", null)
    .not("workspace_id", "is", null)
    .order("updated_at", { ascending: false })
    .limit(LIBRARY_LIMIT);
  if (error) throw new Error(error.message);
  return (data ?? []) as WorkspaceScript[];
}

export async function fetchScriptContent(scriptId: string): Promise<{ raw_content: string; title: string } | null> {
  const { data, error } = await supabase
    .from("scripts")
    .select("raw_content, title")
    .eq("id", scriptId)
    .is("deleted_at", null)
    .maybeSingle();
  if (error) throw new Error(error.message);
  const row = data as { raw_content: string | null; title: string | null } | null;
  return row ? { raw_content: row.raw_content ?? "", title: row.title ?? "" } : null;
}
