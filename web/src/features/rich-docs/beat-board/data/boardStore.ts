// The beat board's row-level reads: its JSON snapshot in `documents.content`, and whether its
// collaborative state has been stored yet.
import type { SupabaseClient } from "@supabase/supabase-js";

import { supabase } from "@/lib/backend/supabase";
import { DOCUMENT_STATE_TABLE } from "@/features/collaboration/crdt/storedStates";
import type { BoardRow } from "../model/boardExport";

export const LOAD_FAILED = "Could not load this beat board.";

export const boardRoom = (documentId: string) => `richdoc:${documentId}`;

export async function loadBoardContent(documentId: string, client: SupabaseClient = supabase): Promise<unknown> {
  const { data, error } = await client.from("documents").select("content").eq("id", documentId).maybeSingle();
  if (error) throw new Error(`${LOAD_FAILED} ${error.message}`);
  return (data as { content?: unknown } | null)?.content ?? null;
}

export async function storedStateExists(documentId: string, client: SupabaseClient = supabase): Promise<boolean> {
  const { data, error } = await client.from(DOCUMENT_STATE_TABLE).select("seq").eq("room", boardRoom(documentId)).limit(1);
  if (error) throw new Error(`${LOAD_FAILED} ${error.message}`);
  return (data ?? []).length > 0;
}

/** The title of the project a board belongs to, for its exports. */
export async function loadProjectTitle(projectId: string, client: SupabaseClient = supabase): Promise<string | null> {
  const { data, error } = await client.from("projects").select("title").eq("id", projectId).maybeSingle();
  if (error) return null;
  const title = (data as { title?: unknown } | null)?.title;
  return typeof title === "string" && title.trim() !== "" ? title : null;
}

export async function loadBoardRow(documentId: string, client: SupabaseClient = supabase): Promise<BoardRow> {
  const { data, error } = await client.from("documents").select("id, title, type, content, thumb_path").eq("id", documentId).single();
  if (error) throw new Error(error.message);
  return data as BoardRow;
}
