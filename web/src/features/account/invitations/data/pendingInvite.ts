// The invitation a signed-out visitor chose to sign in or sign up for, kept in the browser until
// the signed-in layout accepts it. One at a time; its kind travels with the token so that a
// workspace invitation is accepted by the workspace function.
import { readKey, removeKey, writeKey } from "@/lib/auth/authStorage";
import { isInviteKind, type InviteKind } from "../model/inviteKind";

export const PENDING_INVITE_KEY = "pendingInviteToken";

export interface PendingInvite {
  token: string;
  kind: InviteKind;
}

// Storage may be blocked; a lost hand-off only means the visitor opens the link again.
export function savePendingInvite(invite: PendingInvite): void {
  writeKey("local", PENDING_INVITE_KEY, JSON.stringify(invite));
}

export function readPendingInvite(): PendingInvite | null {
  const stored = readKey("local", PENDING_INVITE_KEY);
  if (!stored) return null;
  // A bare token, as kept before the kind was stored, was always a project invitation.
  if (!stored.startsWith("{")) return isToken(stored) ? { token: stored, kind: "project" } : null;
  let parsed: unknown;
  try {
    parsed = JSON.parse(stored);
  } catch {
    return null;
  }
  if (typeof parsed !== "object" || parsed === null) return null;
  const { token, kind } = parsed as Record<string, unknown>;
  return isToken(token) && isInviteKind(kind) ? { token, kind } : null;
}

export function clearPendingInvite(): void {
  removeKey("local", PENDING_INVITE_KEY);
}

function isToken(value: unknown): value is string {
  return typeof value === "string" && /^[A-Za-z0-9_-]+$/.test(value);
}
