// The name an export says it was made by: the signed-in user's display name, else the account's
// e-mail, else a neutral name.
import { supabase } from "@/lib/backend/supabase";

export const ANONYMOUS_EXPORTER = "Reelmark User";

export async function getExportedByName(): Promise<string> {
  try {
    const { data } = await supabase.auth.getUser();
    const user = data.user;
    if (!user) return ANONYMOUS_EXPORTER;
    const { data: profile } = await supabase.from("profiles").select("display_name").eq("id", user.id).maybeSingle();
    const displayName = (profile as { display_name?: string | null } | null)?.display_name?.trim();
    return displayName || user.email || ANONYMOUS_EXPORTER;
  } catch {
    return ANONYMOUS_EXPORTER;
  }
}
