// One presence channel per open project, shared by every component that asks who is there. The
// channel's presence key is the user id, so all windows of one user count as that user.
import type { RealtimeChannel, SupabaseClient } from "@supabase/supabase-js";

import { supabase } from "@/lib/backend/supabase";
import { channelLeaving, leaveChannel } from "../../channels/channelRelease";
import { createPrivateChannel } from "../../channels/privateChannel";
import { activeUsersFrom, type ActiveUser, type PresenceConnection } from "../../model/projectPresence";

export const RETRACK_INTERVAL_MS = 60_000;

export interface ProjectPresenceSnapshot {
  activeUsers: readonly ActiveUser[];
  connection: PresenceConnection;
}

export type ProjectPresenceListener = (snapshot: ProjectPresenceSnapshot) => void;

export interface ProjectPresenceHandle {
  /** Stores the payload this client announces and tracks it at once when connected. */
  setPayload(payload: ActiveUser): void;
  release(): void;
}

interface Entry {
  name: string;
  client: SupabaseClient;
  channel: RealtimeChannel | null;
  selfId: string;
  refs: number;
  connection: PresenceConnection;
  activeUsers: readonly ActiveUser[];
  payload: ActiveUser | null;
  listeners: Set<ProjectPresenceListener>;
  timer: ReturnType<typeof setInterval> | null;
}

const entries = new Map<string, Entry>();

export const projectPresenceChannelName = (projectId: string) => `presence:project:${projectId}`;

function tell(entry: Entry): void {
  const snapshot = { activeUsers: entry.activeUsers, connection: entry.connection };
  for (const listener of [...entry.listeners]) listener(snapshot);
}

function track(entry: Entry): void {
  if (!entry.channel || !entry.payload) return;
  // A refused track shows up as the channel's own error state; nothing to add here.
  void entry.channel.track(entry.payload).catch(() => undefined);
}

function stopTimer(entry: Entry): void {
  if (entry.timer !== null) clearInterval(entry.timer);
  entry.timer = null;
}

function join(projectId: string, entry: Entry): void {
  try {
    subscribe(projectId, entry, createPrivateChannel(entry.name, entry.client, { presenceKey: entry.selfId }));
  } catch (error) {
    console.error("[useProjectOnlineUsers] could not join the presence channel", error);
    entry.connection = "error";
    tell(entry);
  }
}

function subscribe(projectId: string, entry: Entry, channel: RealtimeChannel): void {
  entry.channel = channel;
  channel
    .on("presence", { event: "sync" }, () => {
      entry.activeUsers = activeUsersFrom(channel.presenceState(), entry.selfId);
      tell(entry);
    })
    .subscribe((status) => {
      if (entries.get(projectId) !== entry) return;
      if (status === "SUBSCRIBED") {
        entry.connection = "connected";
        track(entry);
        stopTimer(entry);
        // The stored payload goes out again unchanged: its lastSeen marks the last real change.
        entry.timer = setInterval(() => {
          if (entry.connection === "connected") track(entry);
        }, RETRACK_INTERVAL_MS);
      } else {
        entry.connection = "error";
        entry.activeUsers = [];
      }
      tell(entry);
    });
}

function create(projectId: string, selfId: string, client: SupabaseClient): Entry {
  const entry: Entry = {
    name: projectPresenceChannelName(projectId),
    client,
    channel: null,
    selfId,
    refs: 0,
    connection: "connecting",
    activeUsers: [],
    payload: null,
    listeners: new Set(),
    timer: null,
  };
  entries.set(projectId, entry);
  const leaving = channelLeaving(client, entry.name);
  if (!leaving) join(projectId, entry);
  else
    void leaving.then(() => {
      if (entries.get(projectId) === entry) join(projectId, entry);
    });
  return entry;
}

export function acquireProjectPresence(
  projectId: string,
  selfId: string,
  listener: ProjectPresenceListener,
  client: SupabaseClient = supabase,
): ProjectPresenceHandle {
  const entry = entries.get(projectId) ?? create(projectId, selfId, client);
  entry.refs += 1;
  entry.listeners.add(listener);
  listener({ activeUsers: entry.activeUsers, connection: entry.connection });
  let released = false;
  return {
    setPayload(payload) {
      if (released) return;
      entry.payload = payload;
      if (entry.connection === "connected") track(entry);
    },
    release() {
      if (released) return;
      released = true;
      entry.listeners.delete(listener);
      entry.refs -= 1;
      if (entry.refs > 0) return;
      stopTimer(entry);
      if (entries.get(projectId) === entry) entries.delete(projectId);
      if (entry.channel) leaveChannel(entry.client, entry.name, entry.channel);
    },
  };
}
