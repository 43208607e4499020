// The profile step's one write: name, handle, job title and avatar together.
import { supabase } from "@/lib/backend/supabase";
import { normalizeDisplayName } from "../../identity/model/names";

export const USERNAME_JUST_TAKEN_TEXT = "That username was just taken. Try another.";
const NOT_SAVED_TEXT = "Could not save your profile.";

export type ProfileFields = { name: string; username: string; role: string; avatarUrl: string | null };
export type SaveProfileResult = { ok: true } | { ok: false; usernameTaken: boolean; message: string };

export async function saveProfile(userId: string, fields: ProfileFields): Promise<SaveProfileResult> {
  try {
    const { data, error } = await supabase
      .from("profiles")
      .update({
        display_name: normalizeDisplayName(fields.name),
        username: fields.username.trim().toLowerCase(),
        role: fields.role,
        avatar_url: fields.avatarUrl,
      })
      .eq("id", userId)
      .select("id");
    if (error) {
      // 23505: another account took the handle between the check and this write.
      if (error.code === "23505") return { ok: false, usernameTaken: true, message: USERNAME_JUST_TAKEN_TEXT };
      return { ok: false, usernameTaken: false, message: error.message };
    }
    // An update that matched no row saved nothing; say so rather than move on.
    if (!data || data.length === 0) return { ok: false, usernameTaken: false, message: NOT_SAVED_TEXT };
    return { ok: true };
  } catch (thrown) {
    return { ok: false, usernameTaken: false, message: thrown instanceof Error && thrown.message ? thrown.message : NOT_SAVED_TEXT };
  }
}
