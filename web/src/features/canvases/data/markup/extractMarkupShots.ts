// Asks the backend which shots the marks on a markup's pages call for; a refusal (no access, no
// extraction model on this server, a failed model) comes back as the backend's own text.
import { serverFunctionErrorText } from "@/lib/backend/serverFunctionErrorText";
import { supabase } from "@/lib/backend/supabase";

export const EXTRACT_MARKUP_SHOTS = "extract-markup-shots";

export interface ExtractRequest {
  projectId: string;
  pages: string[];
  legend: { color: string; label: string }[];
}

export async function extractMarkupShots(request: ExtractRequest): Promise<unknown> {
  const { data, error } = await supabase.functions.invoke<{ shots?: unknown }>(EXTRACT_MARKUP_SHOTS, { body: request });
  if (error) throw new Error(await serverFunctionErrorText(error));
  return data?.shots;
}
