// One "script-presence:<key>" channel per key, shared by every user of that key in the page and
// counted by reference: who else has the script open, where their caret is, and the page text a
// peer changed by other means than the editor (renumbering).
import type { RealtimeChannel, SupabaseClient } from "@supabase/supabase-js";

import { channelLeaving, leaveChannel } from "@/features/collaboration/channels/channelRelease";
import { createPrivateChannel } from "@/features/collaboration/channels/privateChannel";
import { presenceColor } from "../model/presenceColor";

export const CURSOR_TRACK_INTERVAL_MS = 150;
export const CONTENT_SEND_DELAY_MS = 300;
export const CONTENT_EVENT = "content";

export interface ScriptPresenceRecord {
  userId: string;
  displayName: string;
  color: string;
  offset: number;
}

export interface PresencePeers {
  peers: readonly ScriptPresenceRecord[];
  peerCount: number;
}

export interface ScriptPresenceUser {
  id: string;
  email?: string | null;
}

interface Entry {
  name: string;
  client: SupabaseClient;
  user: ScriptPresenceUser;
  clientId: string;
  channel: RealtimeChannel | null;
  connected: boolean;
  refs: number;
  record: ScriptPresenceRecord;
  lastTrackAt: number;
  peers: PresencePeers;
  peerListeners: Set<(peers: PresencePeers) => void>;
  contentListeners: Set<(text: string) => void>;
  pendingText: string | null;
  sendTimer: ReturnType<typeof setTimeout> | null;
}

const entries = new Map<string, Entry>();

export const scriptPresenceChannelName = (key: string) => `script-presence:${key}`;

function newClientId(userId: string): string {
  return typeof crypto !== "undefined" && typeof crypto.randomUUID === "function" ? crypto.randomUUID() : `${userId}:${Date.now()}`;
}

const nonBlank = (value: unknown): string | null => (typeof value === "string" && value.trim() !== "" ? value : null);

/** The peers in a presence state: every key but the own user's, each by its latest record. */
export function presencePeers(state: Record<string, readonly Partial<ScriptPresenceRecord>[]>, ownUserId: string): PresencePeers {
  const peers = Object.entries(state)
    .filter(([key]) => key !== ownUserId)
    .map(([key, records]) => {
      const latest = records.at(-1) ?? {};
      return {
        userId: nonBlank(latest.userId) ?? key,
        displayName: nonBlank(latest.displayName) ?? "User",
        color: nonBlank(latest.color) ?? presenceColor(key),
        offset: typeof latest.offset === "number" ? latest.offset : 0,
      };
    });
  return { peers, peerCount: peers.length };
}

function track(entry: Entry): void {
  if (!entry.channel || !entry.connected) return;
  entry.lastTrackAt = Date.now();
  void entry.channel.track({ ...entry.record }).catch(() => undefined);
}

async function readProfileName(entry: Entry): Promise<void> {
  try {
    const { data } = await entry.client.from("profiles").select("display_name, username").eq("id", entry.user.id).maybeSingle();
    const row = (data ?? {}) as { display_name?: unknown; username?: unknown };
    entry.record.displayName = nonBlank(row.username) ?? nonBlank(row.display_name) ?? nonBlank(entry.user.email) ?? "Anonymous";
    track(entry);
  } catch {
    // The e-mail name stays.
  }
}

function join(key: string, entry: Entry): void {
  const channel = createPrivateChannel(entry.name, entry.client, { presenceKey: entry.user.id });
  entry.channel = channel;
  channel
    .on("presence", { event: "sync" }, () => {
      entry.peers = presencePeers(channel.presenceState() as Record<string, Partial<ScriptPresenceRecord>[]>, entry.user.id);
      for (const listener of [...entry.peerListeners]) listener(entry.peers);
    })
    .on("broadcast", { event: CONTENT_EVENT }, ({ payload }: { payload?: { clientId?: unknown; text?: unknown } }) => {
      if (!payload || payload.clientId === entry.clientId || typeof payload.text !== "string") return;
      for (const listener of [...entry.contentListeners]) listener(payload.text);
    })
    .subscribe((status) => {
      if (entries.get(key) !== entry) return;
      entry.connected = status === "SUBSCRIBED";
      if (!entry.connected) return;
      track(entry);
      void readProfileName(entry);
    });
}

function create(key: string, user: ScriptPresenceUser, client: SupabaseClient): Entry {
  const entry: Entry = {
    name: scriptPresenceChannelName(key),
    client,
    user,
    clientId: newClientId(user.id),
    channel: null,
    connected: false,
    refs: 0,
    record: { userId: user.id, displayName: nonBlank(user.email) ?? "Anonymous", color: presenceColor(user.id), offset: 0 },
    lastTrackAt: 0,
    peers: { peers: [], peerCount: 0 },
    peerListeners: new Set(),
    contentListeners: new Set(),
    pendingText: null,
    sendTimer: null,
  };
  entries.set(key, entry);
  const leaving = channelLeaving(client, entry.name);
  if (!leaving) join(key, entry);
  else
    void leaving.then(() => {
      if (entries.get(key) === entry) join(key, entry);
    });
  return entry;
}

export interface ScriptPresenceHandle {
  broadcastCursor(offset: number): void;
  broadcastContent(text: string): void;
  release(): void;
}

export function acquireScriptPresence(
  key: string,
  user: ScriptPresenceUser,
  listeners: { onPeers: (peers: PresencePeers) => void; onContent?: (text: string) => void },
  client: SupabaseClient,
): ScriptPresenceHandle {
  const entry = entries.get(key) ?? create(key, user, client);
  entry.refs += 1;
  entry.peerListeners.add(listeners.onPeers);
  if (listeners.onContent) entry.contentListeners.add(listeners.onContent);
  listeners.onPeers(entry.peers);
  let released = false;
  return {
    broadcastCursor(offset) {
      if (released) return;
      entry.record.offset = offset;
      if (Date.now() - entry.lastTrackAt >= CURSOR_TRACK_INTERVAL_MS) track(entry);
    },
    broadcastContent(text) {
      if (released) return;
      entry.pendingText = text;
      if (entry.sendTimer !== null) return;
      entry.sendTimer = setTimeout(() => {
        entry.sendTimer = null;
        const latest = entry.pendingText;
        entry.pendingText = null;
        if (latest === null || !entry.connected || !entry.channel) return;
        void entry.channel
          .send({ type: "broadcast", event: CONTENT_EVENT, payload: { clientId: entry.clientId, text: latest } })
          .catch(() => undefined);
      }, CONTENT_SEND_DELAY_MS);
    },
    release() {
      if (released) return;
      released = true;
      entry.peerListeners.delete(listeners.onPeers);
      if (listeners.onContent) entry.contentListeners.delete(listeners.onContent);
      entry.refs -= 1;
      if (entry.refs > 0) return;
      if (entry.sendTimer !== null) clearTimeout(entry.sendTimer);
      entry.sendTimer = null;
      if (entries.get(key) === entry) entries.delete(key);
      if (entry.channel) leaveChannel(entry.client, entry.name, entry.channel);
    },
  };
}

/** Whether the page hands a text it changed itself to its peers: only at a word's or sentence's end, and only with someone there. */
export function shouldBroadcastPageText(text: string, peerCount: number): boolean {
  return peerCount > 0 && /[\s.,!?;:]$/.test(text);
}
