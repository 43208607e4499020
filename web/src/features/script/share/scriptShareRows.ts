// Reading and writing the rows of `script_shares` through the backend client.
import type { SupabaseClient } from "@supabase/supabase-js";

import { NO_SCRIPT_TO_SHARE, shareLabel, type ScriptShare, type ShareListScope } from "./scriptShare";

type EmbeddedScript = { title: string | null; project_id: string } | null;

export async function listScriptShares(client: SupabaseClient, listScope: ShareListScope, scopeId: string): Promise<ScriptShare[]> {
  if (listScope === "script") {
    const { data, error } = await client
      .from("script_shares")
      .select("*")
      .eq("script_id", scopeId)
      .order("created_at", { ascending: false });
    if (error) throw new Error(error.message);
    return (data ?? []) as ScriptShare[];
  }
  const { data, error } = await client
    .from("script_shares")
    .select("*, scripts!script_shares_script_id_fkey!inner(title, project_id)")
    .eq("scripts.project_id", scopeId)
    .order("created_at", { ascending: false });
  if (error) throw new Error(error.message);
  return ((data ?? []) as (ScriptShare & { scripts?: EmbeddedScript })[]).map(({ scripts, ...row }) => ({
    ...row,
    script_title: scripts?.title ?? null,
  }));
}

/** Inserts the link, reads it back and freezes the script's current text for it. */
export async function insertScriptShare(
  client: SupabaseClient,
  scriptId: string | null | undefined,
  label: string | null | undefined,
): Promise<ScriptShare> {
  if (!scriptId) throw new Error(NO_SCRIPT_TO_SHARE);
  const { data, error } = await client
    .from("script_shares")
    .insert({ script_id: scriptId, label: shareLabel(label) })
    .select("*")
    .single();
  if (error) throw new Error(error.message);
  const row = data as ScriptShare;
  // The link exists either way; a copy that failed to freeze is refreshed later.
  try {
    await client.rpc("refresh_script_share", { p_token: row.token, p_log: false });
  } catch {
    // Ignored on purpose, see above.
  }
  return row;
}

export async function refreshScriptShare(client: SupabaseClient, token: string): Promise<void> {
  const { error } = await client.rpc("refresh_script_share", { p_token: token });
  if (error) throw new Error(error.message);
}

export async function updateScriptShare(
  client: SupabaseClient,
  id: string,
  fields: Partial<Pick<ScriptShare, "label" | "is_active" | "expires_at">>,
): Promise<void> {
  const { error } = await client.from("script_shares").update(fields).eq("id", id);
  if (error) throw new Error(error.message);
}

export async function deleteScriptShare(client: SupabaseClient, id: string): Promise<void> {
  const { error } = await client.from("script_shares").delete().eq("id", id);
  if (error) throw new Error(error.message);
}
