// Asks the backend's smart import to read pasted text, a CSV, an image or a PDF; a refusal comes
// back as the backend's own text.
import { serverFunctionErrorText } from "@/lib/backend/serverFunctionErrorText";
import { supabase } from "@/lib/backend/supabase";
import type { SmartImportContentType, SmartImportMode } from "../model/smartImport";

export const SMART_IMPORT_FUNCTION = "ai-smart-import";

export async function requestSmartImport(
  mode: SmartImportMode,
  content: string,
  contentType: SmartImportContentType,
): Promise<Record<string, unknown>> {
  const { data, error } = await supabase.functions.invoke<Record<string, unknown>>(SMART_IMPORT_FUNCTION, {
    body: { mode, content, content_type: contentType },
  });
  if (error) throw new Error(await serverFunctionErrorText(error));
  if (typeof data?.error === "string") throw new Error(data.error);
  return data ?? {};
}
