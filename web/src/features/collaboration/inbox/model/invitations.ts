// Pending invitations as the inbox shows them, and which invitation a notification is about.
// The backend keeps only the hash of an invitation's token; a notification's "/invite/<token>"
// link carries the token itself, which is what accepting or declining needs.

export interface PendingProjectInvite {
  kind: "project";
  id: string;
  token_hash: string;
  project_id: string;
  invited_by: string | null;
  project_title: string;
  inviter_name: string;
  inviter_username: string | null;
  inviter_avatar_url: string | null;
}

export interface PendingWorkspaceInvite {
  kind: "workspace";
  id: string;
  token_hash: string;
  workspace_id: string;
  workspace_name: string | null;
  inviter_name: string | null;
}

export type PendingInvite = PendingProjectInvite | PendingWorkspaceInvite;

export interface InviteProfile {
  id: string;
  display_name: string | null;
  username: string | null;
  avatar_url?: string | null;
}

/** A project invitation's inviter: the handle first, then the display name. */
export function projectInviterName(profile: InviteProfile | undefined): string {
  if (profile?.username) return `@${profile.username}`;
  return profile?.display_name?.trim() || "Someone";
}

/** A workspace invitation's inviter: the display name first, then the handle. */
export function workspaceInviterName(profile: InviteProfile | undefined): string | null {
  const name = profile?.display_name?.trim();
  if (name) return name;
  return profile?.username ? `@${profile.username}` : null;
}

/** Merges the invitations found by address and by account, address matches first, each once. */
export function mergeById<T extends { id: string }>(first: readonly T[], second: readonly T[]): T[] {
  const seen = new Set<string>();
  return [...first, ...second].filter((row) => (seen.has(row.id) ? false : (seen.add(row.id), true)));
}

/** The token of an invitation link ("/invite/<token>"), or null. */
export function inviteLinkToken(link: string | null | undefined): string | null {
  const match = /^\/invite\/([A-Za-z0-9_-]+)$/.exec(link ?? "");
  return match?.[1] ?? null;
}

export interface InviteNotice {
  category: string;
  title: string;
  body: string;
  link: string | null;
}

export interface InviteMatch {
  invite: PendingInvite;
  /** The token to answer with; null when the notification's link does not carry it. */
  token: string | null;
}

function placeOf(invite: PendingInvite): string | null {
  return invite.kind === "project" ? invite.project_title : invite.workspace_name;
}

/**
 * The invitation a notification of category "invites" is about: by its link's token when it has
 * one (no other match then), else the first whose place or inviter the text names, else the only
 * pending one. `hashOf` gives the stored hash of a link token.
 */
export function matchInvitation(
  notice: InviteNotice,
  projectInvites: readonly PendingProjectInvite[],
  workspaceInvites: readonly PendingWorkspaceInvite[],
  hashOf: (token: string) => string | undefined,
): InviteMatch | null {
  if (notice.category !== "invites") return null;
  const candidates: readonly PendingInvite[] = notice.title === "Workspace invite" ? workspaceInvites : projectInvites;
  if (notice.link?.startsWith("/invite/")) {
    const token = inviteLinkToken(notice.link);
    const hash = token ? hashOf(token) : undefined;
    const invite = hash ? candidates.find((candidate) => candidate.token_hash === hash) : undefined;
    return invite && token ? { invite, token } : null;
  }
  const text = `${notice.title}\n${notice.body}`;
  const named = candidates.find((candidate) => {
    const place = placeOf(candidate);
    return (place && text.includes(place)) || (candidate.inviter_name && text.includes(candidate.inviter_name));
  });
  if (named) return { invite: named, token: null };
  const [only] = candidates;
  return candidates.length === 1 && only ? { invite: only, token: null } : null;
}
