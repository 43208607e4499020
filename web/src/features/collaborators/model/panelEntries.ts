// The people of a project as the collaborators panel lists them: the owner, then every
// collaborator, the signed-in user first and the rest by name.
import type { PagePermissions } from "./access";

export type Presence = "online" | "offline" | "unknown";

export interface MemberEntry {
  id: string;
  collabId?: string;
  userId: string;
  name: string;
  username: string | null;
  avatarUrl: string | null;
  role: string;
  pagePerms: PagePermissions | null;
  isMe: boolean;
  presence: Presence;
}

export interface OwnerProfile {
  display_name: string | null;
  avatar_url: string | null;
  username: string | null;
}

export interface CollaboratorLike {
  id: string;
  user_id: string;
  role: string;
  page_permissions: PagePermissions | null;
  profile: { display_name: string | null; avatar_url: string | null; username: string | null } | null;
}

export interface PresenceState {
  connection: "connecting" | "connected" | "error";
  activeUserIds: ReadonlySet<string>;
}

export function presenceOf(userId: string, myId: string | undefined, presence: PresenceState | null): Presence {
  if (!presence || presence.connection !== "connected") return "unknown";
  return userId === myId || presence.activeUserIds.has(userId) ? "online" : "offline";
}

export function panelEntries(
  ownerId: string | null,
  owner: OwnerProfile | null,
  collaborators: readonly CollaboratorLike[],
  myId: string | undefined,
  presence: PresenceState | null,
): MemberEntry[] {
  const entries: MemberEntry[] = [];
  if (ownerId) {
    entries.push({
      id: `owner-${ownerId}`,
      userId: ownerId,
      name: owner?.display_name?.trim() || (ownerId === myId ? "You" : "Project Owner"),
      username: owner?.username ?? null,
      avatarUrl: owner?.avatar_url ?? null,
      role: "owner",
      pagePerms: null,
      isMe: ownerId === myId,
      presence: presenceOf(ownerId, myId, presence),
    });
  }
  for (const row of collaborators) {
    entries.push({
      id: row.id,
      collabId: row.id,
      userId: row.user_id,
      name: row.profile?.display_name?.trim() || "Unnamed",
      username: row.profile?.username ?? null,
      avatarUrl: row.profile?.avatar_url ?? null,
      role: row.role,
      pagePerms: row.page_permissions,
      isMe: row.user_id === myId,
      presence: presenceOf(row.user_id, myId, presence),
    });
  }
  return entries.sort((a, b) => Number(b.isMe) - Number(a.isMe) || a.name.localeCompare(b.name));
}

/** An owner or admin manages every row but their own and the owner's. */
export function canManageEntry(entry: MemberEntry, viewerIsAdmin: boolean): boolean {
  return viewerIsAdmin && !entry.isMe && entry.role !== "owner";
}
