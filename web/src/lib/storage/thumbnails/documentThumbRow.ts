// The thumb_path column of a document row, changed only by compare-and-set so that two writers
// never both believe they won.
import { supabase } from "../../backend/supabase";

export async function readDocumentThumbPath(documentId: string): Promise<string | null> {
  const { data, error } = await supabase.from("documents").select("thumb_path").eq("id", documentId).single();
  if (error) throw error;
  return (data as { thumb_path: string | null }).thumb_path;
}

export async function replaceDocumentThumbnailPath(documentId: string, from: string | null, to: string): Promise<boolean> {
  const update = supabase.from("documents").update({ thumb_path: to }).eq("id", documentId);
  const guarded = from === null ? update.is("thumb_path", null) : update.eq("thumb_path", from);
  const { data, error } = await guarded.select("id");
  return !error && Array.isArray(data) && data.length === 1;
}
