// The backend's document presence functions. A guest proves itself with its share token and
// guest secret; a member passes neither and is known by its signed-in session.
import type { SupabaseClient } from "@supabase/supabase-js";

import { supabase } from "@/lib/backend/supabase";
import { BACKEND_ORIGIN } from "@/lib/deployment/buildSettings";
import { parsePresenceRow, type AvatarOrigins, type PresenceSession } from "../model/presenceSession";

export const PRESENCE_TOUCH_INTERVAL_MS = 25_000;

export interface PresenceCredentials {
  shareToken: string | null;
  guestSecret: string | null;
}

export const MEMBER_CREDENTIALS: PresenceCredentials = { shareToken: null, guestSecret: null };

function credentialArgs(credentials: PresenceCredentials) {
  return { p_share_token: credentials.shareToken, p_guest_secret: credentials.guestSecret };
}

function avatarOrigins(): AvatarOrigins {
  return { page: window.location.origin, storage: BACKEND_ORIGIN };
}

function rows(data: unknown): unknown[] {
  return Array.isArray(data) ? data : [];
}

/** A new session for this document, or null when the backend refuses or answers unusably. */
export async function issueDocumentPresenceSession(
  documentId: string,
  credentials: PresenceCredentials,
  client: SupabaseClient = supabase,
): Promise<PresenceSession | null> {
  try {
    const { data, error } = await client.rpc("issue_document_presence_session", {
      p_document_id: documentId,
      ...credentialArgs(credentials),
    });
    if (error) return null;
    const session = parsePresenceRow(rows(data)[0], avatarOrigins());
    return session ? { ...session, joinedAt: Date.now() } : null;
  } catch {
    return null;
  }
}

/** The document's live sessions; rows that do not validate are left out. */
export async function getDocumentPresenceRoster(
  documentId: string,
  credentials: PresenceCredentials,
  client: SupabaseClient = supabase,
): Promise<PresenceSession[]> {
  const { data, error } = await client.rpc("get_document_presence_roster", { p_document_id: documentId, ...credentialArgs(credentials) });
  if (error) throw new Error(error.message);
  const origins = avatarOrigins();
  return rows(data)
    .map((row) => parsePresenceRow(row, origins))
    .filter((session): session is PresenceSession => session !== null);
}

async function answeredTrue(call: PromiseLike<{ data: unknown; error: unknown }>): Promise<boolean> {
  try {
    const { data, error } = await call;
    return !error && data === true;
  } catch {
    return false;
  }
}

export function touchDocumentPresenceSession(
  sessionToken: string,
  credentials: PresenceCredentials,
  client: SupabaseClient = supabase,
): Promise<boolean> {
  return answeredTrue(client.rpc("touch_document_presence_session", { p_session_token: sessionToken, ...credentialArgs(credentials) }));
}

export function closeDocumentPresenceSession(
  sessionToken: string,
  credentials: PresenceCredentials,
  client: SupabaseClient = supabase,
): Promise<boolean> {
  return answeredTrue(client.rpc("close_document_presence_session", { p_session_token: sessionToken, ...credentialArgs(credentials) }));
}

/** A guest's own colour as others see it; members have theirs from their account. */
export function setDocumentGuestColor(
  documentId: string,
  credentials: PresenceCredentials,
  color: string,
  client: SupabaseClient = supabase,
): Promise<boolean> {
  return answeredTrue(
    client.rpc("set_document_guest_color", { p_document_id: documentId, ...credentialArgs(credentials), p_color: color }),
  );
}
