// The invite form's choice of role and page access, and what its text field asks for.
import { DEFAULT_PAGE_PERMISSIONS, withPageLevel, type PageAccess, type PagePermissions } from "./access";

export interface InviteDraft {
  role: string;
  permissions: PagePermissions;
}

export const initialInviteDraft = (): InviteDraft => ({ role: "editor", permissions: { ...DEFAULT_PAGE_PERMISSIONS } });

export function chooseInviteRole(draft: InviteDraft, role: string): InviteDraft {
  return { role, permissions: role === "admin" ? { ...DEFAULT_PAGE_PERMISSIONS } : draft.permissions };
}

/** An admin has every page; narrowing one makes the invitation an editor's. */
export function chooseInvitePageLevel(draft: InviteDraft, key: string, level: PageAccess): InviteDraft {
  return { role: draft.role === "admin" ? "editor" : draft.role, permissions: withPageLevel(draft.permissions, key, level) };
}

/** The text to look people up by, or null: at least two characters after one leading "@", no blanks
 * inside (surrounding ones are trimmed). */
export function suggestionQuery(text: string): string | null {
  const trimmed = text.trim();
  if (/\s/.test(trimmed)) return null;
  const query = trimmed.replace(/^@/, "");
  return query.length >= 2 ? query : null;
}

/** "@name" invites an account by username; anything else is an address. */
export function inviteTarget(text: string): { kind: "username"; username: string } | { kind: "email"; email: string } | null {
  const trimmed = text.trim();
  if (!trimmed) return null;
  return trimmed.startsWith("@") ? { kind: "username", username: trimmed.slice(1) } : { kind: "email", email: trimmed };
}
