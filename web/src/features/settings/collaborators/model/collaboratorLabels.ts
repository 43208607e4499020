// What the collaborators settings call roles, pages and people.
import { DEFAULT_PAGE_PERMISSIONS, pageLevel, type PagePermissions } from "@/features/collaborators/model/access";

const ROLE_LABELS: Readonly<Record<string, string>> = {
  owner: "Owner",
  admin: "Admin",
  member: "Member",
  viewer: "Viewer",
  editor: "Editor",
};

/** The role's label; a role this page does not know shows as it is stored. */
export function settingsRoleLabel(role: string): string {
  return (Object.hasOwn(ROLE_LABELS, role) ? ROLE_LABELS[role] : undefined) ?? role;
}

export const ASSIGNABLE_ROLES = ["admin", "editor", "viewer"] as const;

/**
 * The pages a collaborator may open: "Full access" without a permission object, "All pages" when
 * no page is hidden, "No pages" when every page is, else the open pages' keys.
 */
export function pageAccessSummary(permissions: PagePermissions | null | undefined): string {
  if (!permissions) return "Full access";
  const keys = [...new Set([...Object.keys(DEFAULT_PAGE_PERMISSIONS), ...Object.keys(permissions)])];
  const open = keys.filter((key) => pageLevel(permissions, key) !== "none");
  if (open.length === 0) return "No pages";
  if (open.length === keys.length) return "All pages";
  return open.join(", ");
}

/** The owner of a shared project as others see them: the handle, else the name, else nothing. */
export function ownerName(profile: { display_name: string | null; username: string | null } | undefined): string | null {
  if (profile?.username) return `@${profile.username}`;
  return profile?.display_name?.trim() || null;
}
