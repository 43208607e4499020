// What the public script page reads for a token: the link's frozen copy of the script.
import type { SupabaseClient } from "@supabase/supabase-js";

import type { PageBranding } from "@/features/branding/model/brandUtils";

export interface SharedScriptPayload {
  raw_content: string | null;
  project_title: string | null;
  script_title: string | null;
  branding: PageBranding | null;
  shared_at: string | null;
  last_updated: string | null;
}

export function sharedScriptKey(token: string | undefined) {
  return ["shared-script", token ?? null] as const;
}

/** Null for a token without an active, unexpired link. */
export async function fetchSharedScript(client: SupabaseClient, token: string): Promise<SharedScriptPayload | null> {
  const { data, error } = await client.rpc("get_shared_script", { p_token: token });
  if (error) throw new Error(error.message);
  const row: unknown = Array.isArray(data) ? data[0] : data;
  return row && typeof row === "object" ? (row as SharedScriptPayload) : null;
}

export function sharedScriptHeading(payload: Pick<SharedScriptPayload, "project_title" | "script_title">): {
  title: string;
  subtitle?: string;
} {
  const title = payload.project_title || payload.script_title || "Script";
  const subtitle = payload.script_title && payload.script_title !== title ? payload.script_title : undefined;
  return subtitle ? { title, subtitle } : { title };
}
