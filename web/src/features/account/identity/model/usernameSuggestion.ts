// The handle offered to a new account: its name (or the local part of its address) made into a
// username, with a number added until a free one is found.
import { isBlank } from "./names";
import { SUGGESTION_BASE_LENGTH, USERNAME_PATTERN, slugifyUsername, type UsernameStatus } from "../data/username";

type Metadata = Record<string, unknown> | null | undefined;

const LAST_SUFFIX = 30;

// The base to suggest from, or null when it cannot make a valid handle.
export function usernameSuggestionBase(
  profile: { display_name?: string | null } | null | undefined,
  metadata: Metadata,
  email: string | null | undefined,
): string | null {
  const metadataName = metadata?.display_name;
  const source = !isBlank(profile?.display_name)
    ? (profile?.display_name as string)
    : !isBlank(metadataName)
      ? (metadataName as string)
      : ((email ?? "").split("@")[0] ?? "");
  const base = slugifyUsername(source).slice(0, SUGGESTION_BASE_LENGTH);
  return USERNAME_PATTERN.test(base) ? base : null;
}

export type UsernameSuggestion = { username: string; status: Extract<UsernameStatus, "available" | "taken" | "idle"> };

// Tries base, base2 … base30 in turn; a failed check stops the search and offers the base unchecked.
export async function findFreeUsername(base: string, isAvailable: (name: string) => Promise<boolean>): Promise<UsernameSuggestion> {
  let candidate = base;
  for (let suffix = 1; suffix <= LAST_SUFFIX; suffix += 1) {
    candidate = suffix === 1 ? base : `${base}${suffix}`;
    try {
      if (await isAvailable(candidate)) return { username: candidate, status: "available" };
    } catch {
      return { username: base, status: "idle" };
    }
  }
  return { username: candidate, status: "taken" };
}
