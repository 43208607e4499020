// Page permissions of a project collaborator, as the database stores them: an object from page
// keys to "edit", "view" or "none". The keys and the defaults are the database's own (its check
// on the column and the column's default), so a page with a key of its own needs a migration too.

export const PAGE_PERMISSION_KEYS = [
  "overview",
  "script",
  "docs",
  "shotlist",
  "people",
  "gear",
  "schedule",
  "callsheet",
  "finance",
  "set-view",
  "camera-reports",
] as const;

export type PagePermissionKey = (typeof PAGE_PERMISSION_KEYS)[number];

export type PageAccess = "edit" | "view" | "none";
export type PagePermissions = Readonly<Record<string, PageAccess>>;

/** What a new collaborator gets: every page but the production ones open for editing. */
export const DEFAULT_PAGE_PERMISSIONS: PagePermissions = Object.freeze(
  Object.fromEntries(
    ["overview", "docs", "script", "shotlist", "gear", "people", "callsheet", "finance", "schedule"].map((key) => [key, "edit" as const]),
  ),
);

/** A page whose key has no value counts as "edit". */
export function pageAccess(permissions: PagePermissions, permKey: string): PageAccess {
  return (Object.hasOwn(permissions, permKey) ? permissions[permKey] : undefined) ?? "edit";
}
