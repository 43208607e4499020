// The markup's own records in its document's content (the legend, the record of its placed
// pages), each written as one field merged into the stored content in the database, so clients
// saving different fields at the same moment keep each other's.
import { supabase } from "@/lib/backend/supabase";
import { failOn } from "@/features/shotlist/data/shotlistRows";

export async function mergeDocumentContent(documentId: string, fields: Record<string, unknown>): Promise<void> {
  const { error } = await supabase.rpc("merge_document_content", { p_document_id: documentId, p_fields: fields });
  failOn(error);
}
