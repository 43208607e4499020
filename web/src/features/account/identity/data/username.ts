// Username rules, the availability check and suggestions for a new handle.
import { supabase } from "@/lib/backend/supabase";

// One limit for every place a handle is typed or made; the database holds new handles to it too.
export const USERNAME_MAX_LENGTH = 30;
export const USERNAME_PATTERN = /^[a-z0-9_]{3,30}$/;
// Leaves room for the suffixes suggestions add ("_hq", "the", a number up to 30).
export const SUGGESTION_BASE_LENGTH = 24;

export type UsernameStatus = "idle" | "checking" | "available" | "taken" | "invalid" | "owned";

export function slugifyUsername(text: string): string {
  return text
    .toLowerCase()
    .replace(/[^a-z0-9_]+/g, "_")
    .replace(/_+/g, "_")
    .replace(/^_+|_+$/g, "");
}

// While typing: characters outside the rule are dropped rather than replaced, and a pasted text is
// cut to the limit.
export function sanitizeUsernameInput(text: string): string {
  return text
    .toLowerCase()
    .replace(/[^a-z0-9_]/g, "")
    .slice(0, USERNAME_MAX_LENGTH);
}

export async function isUsernameAvailable(name: string): Promise<boolean> {
  const { data, error } = await supabase.rpc("username_available", { p_username: name });
  if (error) throw error;
  return data === true;
}

export async function suggestUsernames(name: string, count = 3): Promise<string[]> {
  const base = slugifyUsername(name).slice(0, SUGGESTION_BASE_LENGTH);
  if (base === "") return [];
  const candidates = [`${base}1`, `${base}2`, `${base}3`, `${base}_`, `the${base}`, `${base}_hq`];
  const found: string[] = [];
  for (const candidate of candidates) {
    if (found.length >= count) break;
    if (!USERNAME_PATTERN.test(candidate)) continue;
    try {
      if (await isUsernameAvailable(candidate)) found.push(candidate);
    } catch {
      // A failed check skips the candidate; the others may still be offered.
    }
  }
  return found;
}
