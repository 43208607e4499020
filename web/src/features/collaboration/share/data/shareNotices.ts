// Telling a link's guests that their access changed: a notice on the link's own channel for the
// open shared page, and a kick from the canvas sync service's room. None of it fails its caller.
import type { RealtimeChannel, SupabaseClient } from "@supabase/supabase-js";

import { supabase } from "@/lib/backend/supabase";
import { SYNC_WORKER_URL } from "@/lib/deployment/buildSettings";
import { createPrivateChannel } from "../../channels/privateChannel";
import type { SharePermission } from "../model/shareLink";

export type KickReason = "access_revoked" | "permission_changed";

const SUBSCRIBE_WAIT_MS = 1_500;
const REMOVE_AFTER_MS = 250;

export function shareChannelName(token: string): string {
  return `share:${token}`;
}

// Waits for the join, but never longer than the limit: the send goes out either way.
function joined(channel: RealtimeChannel): Promise<void> {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, SUBSCRIBE_WAIT_MS);
    channel.subscribe((status) => {
      if (status !== "SUBSCRIBED") return;
      clearTimeout(timer);
      resolve();
    });
  });
}

async function sendOnShareChannel(token: string, event: string, payload: Record<string, unknown>, client: SupabaseClient) {
  try {
    const channel = createPrivateChannel(shareChannelName(token), client);
    await joined(channel);
    try {
      await channel.send({ type: "broadcast", event, payload });
    } finally {
      setTimeout(() => void client.removeChannel(channel).catch(() => undefined), REMOVE_AFTER_MS);
    }
  } catch {
    // The shared page also learns of the change when its next connection is refused.
  }
}

/** Removes the document's guests from the canvas sync service's room. */
export async function kickSyncRoomGuests(documentId: string, reason: KickReason, client: SupabaseClient = supabase): Promise<void> {
  try {
    if (!SYNC_WORKER_URL) return;
    const { data } = await client.auth.getSession();
    const token = data.session?.access_token;
    if (!token) return;
    await fetch(`${SYNC_WORKER_URL}/rooms/${encodeURIComponent(documentId)}/kick?reason=${encodeURIComponent(reason)}`, {
      method: "POST",
      headers: { Authorization: `Bearer ${token}` },
    });
  } catch {
    // A guest the kick missed is refused on reconnecting.
  }
}

export async function notifyShareRevoked(
  documentId: string,
  documentTitle: string | null,
  token: string | null,
  client: SupabaseClient = supabase,
): Promise<void> {
  if (token) await sendOnShareChannel(token, "revoked", { documentTitle: documentTitle ?? "" }, client);
  await kickSyncRoomGuests(documentId, "access_revoked", client);
}

export async function notifyShareLinkPermission(
  documentId: string,
  token: string | null,
  permission: SharePermission,
  client: SupabaseClient = supabase,
): Promise<void> {
  if (token) await sendOnShareChannel(token, "permission_changed", { permission }, client);
  await kickSyncRoomGuests(documentId, "permission_changed", client);
}
