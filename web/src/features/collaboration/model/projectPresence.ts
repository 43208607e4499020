// Who is in a project, from the presence state of its channel, and the payload this client
// announces there.
import { textOf } from "@/lib/util/unknownText";
import { projectPresenceColor, userDisplayName, type IdentityUser } from "./userIdentity";

export type PresenceConnection = "connecting" | "connected" | "error";

/** What each client tracks on a project's presence channel. */
export interface ActiveUser {
  id: string;
  displayName: string;
  avatarUrl?: string;
  color: string;
  currentPage: string;
  lastSeen: string;
}

/** The profile row of the user, once read; `undefined` while it has not been (or could not be). */
export type PresenceProfile = { display_name: string | null; avatar_url: string | null } | null | undefined;

function seenAt(entry: Record<string, unknown>): number {
  const time = Date.parse(textOf(entry.lastSeen));
  return Number.isNaN(time) ? -Infinity : time;
}

function asActiveUser(entry: Record<string, unknown>): ActiveUser {
  const avatarUrl = entry.avatarUrl;
  return {
    id: textOf(entry.id),
    displayName: textOf(entry.displayName),
    ...(typeof avatarUrl === "string" ? { avatarUrl } : {}),
    color: textOf(entry.color),
    currentPage: textOf(entry.currentPage),
    lastSeen: textOf(entry.lastSeen),
  };
}

/**
 * One user per presence key other than the own one: the entry seen last (the first of equals), so
 * a user in two windows shows the page they moved to most recently.
 */
export function activeUsersFrom(state: Readonly<Record<string, readonly unknown[]>>, selfId: string): ActiveUser[] {
  const users: ActiveUser[] = [];
  for (const [key, tracked] of Object.entries(state)) {
    if (key === selfId) continue;
    let latest: Record<string, unknown> | null = null;
    for (const candidate of tracked) {
      if (typeof candidate !== "object" || candidate === null) continue;
      const entry = candidate as Record<string, unknown>;
      if (!latest || seenAt(entry) > seenAt(latest)) latest = entry;
    }
    if (latest) users.push(asActiveUser(latest));
  }
  return users;
}

export function presencePayload(user: IdentityUser, profile: PresenceProfile, path: string, now: Date): ActiveUser {
  const avatarUrl = profile?.avatar_url;
  return {
    id: user.id,
    displayName: userDisplayName(user, profile),
    ...(avatarUrl ? { avatarUrl } : {}),
    color: projectPresenceColor(user.id),
    currentPage: path,
    lastSeen: now.toISOString(),
  };
}
