// The thumb_path column of a document row, changed only by compare-and-set so that two writers
// never both believe they won.
import { getQueryClient } from "../../backend/queryClient";
import { supabase } from "../../backend/supabase";

export async function readDocumentThumbPath(documentId: string): Promise<string | null> {
  const { data, error } = await supabase.from("documents").select("thumb_path").eq("id", documentId).single();
  if (error) throw error;
  return (data as { thumb_path: string | null }).thumb_path;
}

// Cached document lists that show thumbnails.
export function invalidateDocumentLists(): void {
  const client = getQueryClient();
  void client?.invalidateQueries({ queryKey: ["workspace-documents"] });
  void client?.invalidateQueries({ queryKey: ["project-documents"] });
}

/** True when the row still held `from` and now holds `to`. */
export async function replaceDocumentThumbnailPath(documentId: string, from: string | null, to: string): Promise<boolean> {
  const { data: session } = await supabase.auth.getSession();
  const update = supabase
    .from("documents")
    .update({ thumb_path: to, updated_at: new Date().toISOString(), updated_by: session.session?.user.id ?? null })
    .eq("id", documentId);
  const guarded = from === null ? update.is("thumb_path", null) : update.eq("thumb_path", from);
  const { data, error } = await guarded.select("id");
  if (error) throw error;
  const changed = Array.isArray(data) && data.length === 1;
  if (changed) invalidateDocumentLists();
  return changed;
}
