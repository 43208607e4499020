// Writes a user's display name, trimmed with single inner spaces; returns the text to show when
// it could not be saved, or null.
import { supabase } from "@/lib/backend/supabase";
import { normalizeDisplayName } from "../model/names";

export const BLANK_NAME_MESSAGE = "Enter the name you want to be called by.";

export async function saveDisplayName(userId: string, text: string): Promise<string | null> {
  const name = normalizeDisplayName(text);
  if (name === null) return BLANK_NAME_MESSAGE;
  try {
    const { data, error } = await supabase.from("profiles").update({ display_name: name }).eq("id", userId).select("id");
    if (error) return error.message;
    // An update that matched no row changed nothing; say so rather than report a save.
    if (!data || data.length === 0) return "Could not save your name.";
    return null;
  } catch (thrown) {
    return thrown instanceof Error && thrown.message ? thrown.message : "Could not save your name.";
  }
}
