// The server-side parse of a script's text into its scenes and blocks, after a "Before import"
// version of a different saved text.
import { supabase } from "@/lib/backend/supabase";
import { importFailure } from "../import/importErrors";
import { invokeScriptFunction } from "../import/invokeScriptFunction";

export const PARSE_SCRIPT_FUNCTION = "parse-script";

export interface ParseScriptRequest {
  projectId: string;
  content: string;
  format?: string;
  scriptId: string | null;
  /** The saved text of the script, to keep as a version when the parse brings another. */
  savedText: string | null;
}

export interface ParseScriptStats {
  scene_count: number;
  block_count: number;
}

interface ParseScriptAnswer extends Record<string, unknown> {
  stats?: ParseScriptStats;
  status?: string;
  message?: string;
}

export async function parseScriptOnServer(request: ParseScriptRequest): Promise<ParseScriptStats | null> {
  const { projectId, content, scriptId, savedText } = request;
  if (scriptId && savedText && savedText.trim() !== "" && savedText !== content) {
    const { error } = await supabase.rpc("take_script_snapshot", { p_script_id: scriptId, p_name: "Before import", p_origin: "import" });
    if (error) throw new Error(error.message);
  }
  const answer = await invokeScriptFunction<ParseScriptAnswer>(PARSE_SCRIPT_FUNCTION, {
    body: { project_id: projectId, content, format: request.format ?? "fountain", script_id: scriptId },
  });
  if (answer.status === "pdf_unsupported") throw importFailure("serverPdfNoText", undefined, answer.message || undefined);
  return answer.stats ?? null;
}
