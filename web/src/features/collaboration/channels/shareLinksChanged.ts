// "share-links-changed" travels on a document's collaboration room, so every page that has the
// document open learns that its share links (and with them its presence keys) changed.
import type { RealtimeChannel, SupabaseClient } from "@supabase/supabase-js";
import { supabase } from "@/lib/backend/supabase";
import { createPrivateChannel, openChannelNamed, registerChannelHook } from "./privateChannel";

export const SHARE_LINKS_CHANGED_EVENT = "share-links-changed";

/** The collaboration room of a rich document; its CRDT provider joins it. */
export function documentRoomName(documentId: string): string {
  return `richdoc:${documentId}`;
}

/** Sends the notice over the backend's HTTP broadcast; never fails its caller. */
export async function notifyShareLinksChanged(documentId: string, client: SupabaseClient = supabase): Promise<void> {
  const name = documentRoomName(documentId);
  const open = openChannelNamed(name, client);
  const channel = open ?? createPrivateChannel(name, client);
  try {
    await channel.httpSend(SHARE_LINKS_CHANGED_EVENT, { documentId });
  } catch {
    // Pages that miss the notice read the links again on their next refetch.
  } finally {
    if (!open && isClosed(channel)) void client.removeChannel(channel);
  }
}

type Callback = () => void;

const callbacksByRoom = new Map<string, Set<Callback>>();
const ownedChannels = new Map<string, RealtimeChannel>();
const wiredChannels = new WeakSet<RealtimeChannel>();

function wire(channel: RealtimeChannel, name: string): void {
  if (wiredChannels.has(channel) || !callbacksByRoom.has(name)) return;
  wiredChannels.add(channel);
  channel.on("broadcast", { event: SHARE_LINKS_CHANGED_EVENT }, () => {
    for (const callback of [...(callbacksByRoom.get(name) ?? [])]) {
      try {
        callback();
      } catch {
        // One listener's failure does not keep the others from hearing the notice.
      }
    }
  });
}

let hookInstalled = false;

function installHook(): void {
  if (hookInstalled) return;
  hookInstalled = true;
  registerChannelHook((channel, name, client) => {
    if (client === supabase) wire(channel, name);
  });
}

/**
 * Calls `callback` whenever the document's share links change, while the page has the document's
 * room joined (its CRDT provider joins it). Returns the unsubscription.
 */
export function onShareLinksChanged(documentId: string, callback: Callback): () => void {
  installHook();
  const name = documentRoomName(documentId);
  let callbacks = callbacksByRoom.get(name);
  if (!callbacks) {
    callbacks = new Set();
    callbacksByRoom.set(name, callbacks);
  }
  callbacks.add(callback);
  const existing = openChannelNamed(name);
  if (existing) wire(existing, name);
  else ownedChannels.set(name, createPrivateChannel(name));
  return () => {
    const set = callbacksByRoom.get(name);
    if (!set?.delete(callback) || set.size > 0) return;
    callbacksByRoom.delete(name);
    const owned = ownedChannels.get(name);
    ownedChannels.delete(name);
    if (owned && isClosed(owned)) void supabase.removeChannel(owned);
  };
}

function isClosed(channel: RealtimeChannel): boolean {
  return channel.state === "closed";
}
