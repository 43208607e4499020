// The name an account goes by: its username, else a display name that is not just the
// fallback, else the fallback (usually the e-mail), else "Account".
export function accountDisplayName(
  profile: { username?: string | null; display_name?: string | null } | null | undefined,
  fallback?: string | null,
): string {
  const username = profile?.username?.trim() ?? "";
  if (username !== "") return username;
  const display = profile?.display_name?.trim() ?? "";
  if (display !== "" && display !== fallback) return display;
  return fallback || "Account";
}
