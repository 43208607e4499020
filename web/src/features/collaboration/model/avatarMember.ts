// A person in an avatar stack and its members panel.
export type MemberRole = "owner" | "admin" | "editor" | "viewer" | "guest";

export interface AvatarMember {
  id: string;
  name: string;
  username?: string;
  color?: string;
  avatarUrl?: string;
  role?: MemberRole;
  /** No presence dot when absent. */
  isOnline?: boolean;
  isMe?: boolean;
}

export const ROLE_LABELS: Record<MemberRole, string> = {
  owner: "Owner",
  admin: "Admin",
  editor: "Editor",
  viewer: "Viewer",
  guest: "Guest",
};

export type InviteRole = "admin" | "editor" | "viewer";

export const INVITE_ROLES: readonly InviteRole[] = ["admin", "editor", "viewer"];
