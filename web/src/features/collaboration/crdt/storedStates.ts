// The state tables keep several rows per room, one stored update each; the room's state is the
// merge of all of them. Writers append through `store_yjs_state`, which also removes the rows the
// new one was merged from, so two writers storing at once never erase each other's edits.
import type { SupabaseClient } from "@supabase/supabase-js";

import { outlivingAnswer, requestOutlivingPage } from "@/lib/backend/requestOutlivingPage";

export interface StateTable {
  table: string;
  schema: string;
  roomColumn: string;
  stateColumn: string;
}

export interface StoredRow {
  seq: number;
  state: string;
}

export const SCRIPT_STATE_TABLE = "script_yjs_states";
export const DOCUMENT_STATE_TABLE = "document_yjs_states";

/** Every stored row of the room, oldest first; an empty list for a new room. */
export async function loadStoredRows(client: SupabaseClient, room: string, where: StateTable): Promise<StoredRow[]> {
  const { data, error } = await client
    .schema(where.schema)
    .from(where.table)
    .select(`seq, ${where.stateColumn}`)
    .eq(where.roomColumn, room)
    .order("seq");
  if (error) throw new Error(error.message);
  return ((data ?? []) as unknown as Record<string, unknown>[]).map((row) => ({
    seq: Number(row.seq),
    state: String(row[where.stateColumn] ?? ""),
  }));
}

/** Appends the room's state in place of the rows `replaces`; answers the new row's seq. */
export async function storeRoomState(
  client: SupabaseClient,
  room: string,
  state: string,
  replaces: number[],
  schema: string,
): Promise<number> {
  const { data, error, status } = await client
    .schema(schema)
    .rpc("store_yjs_state", { p_room: room, p_state: state, p_replaces: replaces });
  // The answer's status tells a backend that cannot serve for now from a refused store.
  if (error) throw new Error(error.message, { cause: { status } });
  return Number(data);
}

/**
 * Appends one update of the room, removing nothing, with a request that still goes out when the
 * page is closing; answers the new row's seq, or null when the update cannot be sent so.
 */
export function storeRoomUpdateOutlivingPage(room: string, update: string, schema: string): Promise<number> | null {
  const sent = requestOutlivingPage(
    "/rest/v1/rpc/store_yjs_state",
    "POST",
    { p_room: room, p_state: update, p_replaces: [] },
    { "content-profile": schema },
  );
  return sent ? sent.then(outlivingAnswer).then(Number) : null;
}

export async function deleteStoredRows(client: SupabaseClient, room: string, where: StateTable): Promise<void> {
  const { error } = await client.schema(where.schema).from(where.table).delete().eq(where.roomColumn, room);
  if (error) throw new Error(error.message);
}
