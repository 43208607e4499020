// Project roles and page permissions: the vocabulary, its labels and the presets an invitation
// starts from. The permission object itself (keys, levels, a missing key counting as "edit")
// is the database's, so the sidebar, the shell and this panel read pages the same way.
import {
  DEFAULT_PAGE_PERMISSIONS,
  PAGE_PERMISSION_KEYS,
  pageAccess,
  type PageAccess,
  type PagePermissions,
} from "@/lib/access/pagePermissions";

export { DEFAULT_PAGE_PERMISSIONS, type PageAccess, type PagePermissions };
export const pageLevel = pageAccess;

export const INVITABLE_PROJECT_ROLES = ["admin", "editor", "viewer"] as const;
export type ProjectRole = (typeof INVITABLE_PROJECT_ROLES)[number];

export const COLLABORATOR_ROLE_LABELS: Readonly<Record<string, string>> = {
  owner: "Project Owner",
  admin: "Admin",
  editor: "Can Edit",
  viewer: "Can View",
};

export function roleLabel(role: string): string {
  return (Object.hasOwn(COLLABORATOR_ROLE_LABELS, role) ? COLLABORATOR_ROLE_LABELS[role] : undefined) ?? role;
}

export const PAGE_LEVELS: readonly PageAccess[] = ["none", "view", "edit"];

export const PAGE_LEVEL_LABELS: Readonly<Record<PageAccess, { label: string; tone: "danger" | "warning" | "success" }>> = {
  none: { label: "NONE", tone: "danger" },
  view: { label: "VIEW", tone: "warning" },
  edit: { label: "EDIT", tone: "success" },
};

/** An admin always holds the full preset; editors and viewers keep what was chosen. */
export function permissionsForRole(role: string, permissions: PagePermissions): PagePermissions {
  return role === "admin" ? { ...DEFAULT_PAGE_PERMISSIONS } : permissions;
}

export function withPageLevel(permissions: PagePermissions | null | undefined, key: string, level: PageAccess): PagePermissions {
  return { ...DEFAULT_PAGE_PERMISSIONS, ...(permissions ?? {}), [key]: level };
}

/** "Can Edit"/"Can View" while every page is at the role's full level, else "Custom". */
export function accessLabel(
  role: string,
  permissions: PagePermissions | null | undefined,
  keys: readonly string[] = PAGE_PERMISSION_KEYS,
): string {
  if (role === "owner" || role === "admin") return roleLabel(role);
  const levels = keys.map((key) => pageLevel(permissions ?? {}, key));
  if (levels.every((level) => level === "edit")) return roleLabel(role);
  if (levels.every((level) => level === "view")) return roleLabel("viewer");
  return "Custom";
}
