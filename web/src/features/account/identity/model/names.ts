// Turning a profile into the name people see.
export { accountDisplayName } from "@/lib/auth/accountDisplayName";
export { initialsOf } from "@/lib/util/initials";

export function isBlank(value: unknown): boolean {
  return typeof value !== "string" || value.trim() === "";
}

export function nameOrFallback(value: unknown, fallback: string): string {
  return isBlank(value) ? fallback : (value as string).trim();
}

export function normalizeDisplayName(value: string): string | null {
  const normalized = value.trim().replace(/\s+/g, " ");
  return normalized === "" ? null : normalized;
}

export function isDisplayNameBlank(value: string): boolean {
  return normalizeDisplayName(value) === null;
}

type AccountMetadata = Record<string, unknown> | null | undefined;

// The profile's own name, else the first name the account's sign-up or provider gave.
export function displayNameFromProfile(profile: { display_name?: string | null } | null | undefined, metadata: AccountMetadata): string {
  if (!isBlank(profile?.display_name)) return (profile?.display_name as string).trim();
  for (const key of ["full_name", "name", "display_name"]) {
    const candidate = metadata?.[key];
    if (!isBlank(candidate)) return (candidate as string).trim();
  }
  return "";
}
