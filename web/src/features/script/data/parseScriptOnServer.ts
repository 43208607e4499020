// The server-side parse of a script's text into its scenes and blocks, after a "Before import"
// version of a different saved text.
import { supabase } from "@/lib/backend/supabase";
import { serverFunctionErrorText } from "@/lib/backend/serverFunctionErrorText";

export const PARSE_SCRIPT_FUNCTION = "parse-script";
export const PDF_NOT_READ_TEXT = "PDF parsing didn't yield any text on the server.";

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

interface ParseScriptAnswer {
  stats?: ParseScriptStats;
  status?: string;
  message?: string;
  error?: string;
}

export class PdfNotReadError extends Error {
  override name = "PdfNotReadError";
}

export async function parseScriptOnServer(request: ParseScriptRequest): Promise<ParseScriptStats | null> {
  const { projectId, content, scriptId, savedText } = request;
  if (scriptId && savedText && savedText.trim() !== "" && savedText !== content) {
    const { error } = await supabase.rpc("take_script_snapshot", { p_script_id: scriptId, p_name: "Before import", p_origin: "import" });
    if (error) throw new Error(error.message);
  }
  const { data, error } = await supabase.functions.invoke(PARSE_SCRIPT_FUNCTION, {
    body: { project_id: projectId, content, format: request.format ?? "fountain", script_id: scriptId },
  });
  if (error) throw new Error(await serverFunctionErrorText(error));
  const answer = (data ?? null) as ParseScriptAnswer | null;
  if (!answer) throw new Error(`Empty response from ${PARSE_SCRIPT_FUNCTION}`);
  if (typeof answer.error === "string") throw new Error(answer.error);
  if (answer.status === "pdf_unsupported") throw new PdfNotReadError(answer.message || PDF_NOT_READ_TEXT);
  return answer.stats ?? null;
}
