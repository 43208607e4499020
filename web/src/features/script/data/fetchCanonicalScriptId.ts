// The id of a project's own script, or null when it has none; a backend error is thrown.
import { supabase } from "@/lib/backend/supabase";
import { pickCanonicalScript, SCRIPT_DOCUMENT_LINK_SELECT } from "../model/canonicalScript";

export async function fetchCanonicalScriptId(projectId: string): Promise<string | null> {
  const { data, error } = await supabase
    .from("scripts")
    .select(`id, raw_content, updated_at, ${SCRIPT_DOCUMENT_LINK_SELECT}`)
    .eq("project_id", projectId)
    .is("deleted_at", null)
    .order("updated_at", { ascending: false })
    .order("id", { ascending: false });
  if (error) throw error;
  return pickCanonicalScript(data as { id: string; raw_content: string | null; documents: unknown[] | null }[])?.id ?? null;
}
