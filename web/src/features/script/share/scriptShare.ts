// A public link to a script's frozen copy, as the table API returns it, and its address.
import { getPublicAppOrigin } from "@/lib/host/host";

export interface ScriptShare {
  id: string;
  script_id: string;
  label: string | null;
  token: string;
  is_active: boolean;
  shared_at: string | null;
  created_at: string;
  expires_at: string | null;
  created_by?: string | null;
  /** Only in the project-wide list: the title of the link's script. */
  script_title?: string | null;
}

export type ShareListScope = "script" | "project";

export const NO_SCRIPT_TO_SHARE = "This project has no script to share yet";

export function scriptShareUrl(token: string, origin: string = getPublicAppOrigin()): string {
  return `${origin}/share/script/${token}`;
}

export function scriptSharesKey(listScope: ShareListScope, scopeId: string | null | undefined) {
  return ["script-shares", listScope, scopeId ?? null] as const;
}

/** The label as stored: trimmed, and no label at all when nothing is left. */
export function shareLabel(label: string | null | undefined): string | null {
  const trimmed = label?.trim() ?? "";
  return trimmed === "" ? null : trimmed;
}
