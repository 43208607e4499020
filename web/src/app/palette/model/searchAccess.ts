// What the page tells the search about the user's access. The database decides access on its
// own; these lists only narrow what it returns, and they filter the built items once more.
import { projectPageRegistry } from "../../navigation/navItems";
import { pageAccess, type PagePermissions } from "@/lib/access/pagePermissions";

export interface SearchAccess {
  isOwner: boolean;
  myPagePermissions: PagePermissions | null;
  permissionsLoading: boolean;
  projectOwnerLoading: boolean;
}

export interface PageLists {
  allowed: string[] | null;
  edit: string[] | null;
}

/** The permissions that restrict this user, or null when nothing narrows the search. */
export function restrictingPermissions(access: SearchAccess): PagePermissions | null {
  if (access.isOwner || access.permissionsLoading || access.projectOwnerLoading) return null;
  return access.myPagePermissions;
}

export function pageListsFor(access: SearchAccess): PageLists {
  const permissions = restrictingPermissions(access);
  if (!permissions) return { allowed: null, edit: null };
  const allowed: string[] = [];
  const edit: string[] = [];
  for (const { permKey } of projectPageRegistry) {
    const level = pageAccess(permissions, permKey);
    if (level !== "none") allowed.push(permKey);
    if (level === "edit") edit.push(permKey);
  }
  return { allowed, edit };
}
