// The first state of a never-edited document's room, built from its JSON snapshot and stored by
// the database only when the room is still empty. Whoever opens the document first wins; every
// other editor opening it at the same moment applies the stored state instead of its own, so
// the blocks arrive once however many people open the document together.
import type { SupabaseClient } from "@supabase/supabase-js";
import * as Y from "yjs";

import { bytesToBase64 } from "@/features/collaboration/crdt/base64";
import { applyRemoteDocState } from "@/features/collaboration/crdt/docState";
import { supabase } from "@/lib/backend/supabase";
import { boardRoom } from "../../beat-board/data/boardStore";

export const DOCUMENT_FRAGMENT = "document-store";

/** Stores `build`'s state as the room's first one unless the room has one; applies what is stored. */
export async function seedDocumentRoom(
  documentId: string,
  doc: Y.Doc,
  build: (fragment: Y.XmlFragment) => void,
  client: SupabaseClient = supabase,
): Promise<boolean> {
  const seed = new Y.Doc();
  build(seed.getXmlFragment(DOCUMENT_FRAGMENT));
  const state = bytesToBase64(Y.encodeStateAsUpdate(seed));
  seed.destroy();
  const { data, error } = await client.rpc("seed_document_yjs_state", { p_room: boardRoom(documentId), p_state: state });
  if (error) throw new Error(error.message);
  const answer = data as { seeded: boolean; states: string[] };
  for (const stored of answer.states) applyRemoteDocState(doc, stored);
  return answer.seeded;
}
