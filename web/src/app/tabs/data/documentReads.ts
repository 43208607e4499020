// The two reads of the documents table that keep document tabs honest: one document on a visit,
// and the homes of every stored document tab at once after loading.
import { supabase } from "@/lib/backend/supabase";

export interface DocumentScope {
  id: string;
  project_id: string | null;
}

export interface DocumentRecord extends DocumentScope {
  title: string | null;
  type: string | null;
}

// The backend's answer to a single-row read that found no row.
const NO_ROWS = "PGRST116";
const SCOPE_BATCH = 100;

/** The document, or null when no row has that id; every other failure is thrown. */
export async function getDocument(documentId: string): Promise<DocumentRecord | null> {
  const { data, error } = await supabase.from("documents").select("*").eq("id", documentId).single();
  if (error) {
    if (error.code === NO_ROWS) return null;
    throw new Error(error.message);
  }
  return data as DocumentRecord;
}

/** The readable documents among the ids, in batches so that long lists stay within a URL. */
export async function listDocumentScopes(ids: readonly string[]): Promise<DocumentScope[]> {
  const unique = [...new Set(ids.filter((id) => id !== ""))];
  const rows: DocumentScope[] = [];
  for (let start = 0; start < unique.length; start += SCOPE_BATCH) {
    const batch = unique.slice(start, start + SCOPE_BATCH);
    const { data, error } = await supabase.from("documents").select("id, project_id").in("id", batch);
    if (error) throw new Error(error.message);
    rows.push(...((data ?? []) as DocumentScope[]));
  }
  return rows;
}
