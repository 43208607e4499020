// The Profile tab's writes to the user's own profile row. Each reports a refusal as an error with
// the backend's message and code, and an update that reached no row as a failure of its own.
import { supabase } from "@/lib/backend/supabase";
import { uploadAvatar } from "@/features/account/identity/data/avatarUpload";
import { normalizeDisplayName } from "@/features/account/identity/model/names";
import { cropAvatar, type CropArea } from "./cropAvatar";

export class ProfileWriteError extends Error {
  constructor(
    message: string,
    readonly code: string | undefined,
  ) {
    super(message);
    this.name = "ProfileWriteError";
  }
}

async function updateOwnProfile(userId: string, columns: Record<string, string | null>): Promise<void> {
  const { data, error } = await supabase.from("profiles").update(columns).eq("id", userId).select("id");
  if (error) throw new ProfileWriteError(error.message, error.code);
  if (!data || data.length === 0) throw new ProfileWriteError("Your profile was not saved.", undefined);
}

export function saveNameAndRole(userId: string, name: string, role: string): Promise<void> {
  return updateOwnProfile(userId, { display_name: normalizeDisplayName(name), role: role.trim() || null });
}

export function saveUsername(userId: string, username: string): Promise<void> {
  return updateOwnProfile(userId, { username });
}

/** Crops, shrinks and uploads the picture, then points the profile at it. */
export async function saveAvatar(userId: string, source: string, area: CropArea): Promise<void> {
  const cropped = await cropAvatar(source, area);
  const file = new File([cropped], "avatar.jpg", { type: "image/jpeg" });
  const url = await uploadAvatar(userId, file);
  await updateOwnProfile(userId, { avatar_url: url });
}
