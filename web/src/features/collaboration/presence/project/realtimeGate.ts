// The realtime gate of a project: a light presence channel on which every window that has the
// project open counts once. The project's table subscriptions run only while it counts more than
// one window, and each project is switched on and off on its own.
import type { RealtimeChannel, SupabaseClient } from "@supabase/supabase-js";

import { supabase } from "@/lib/backend/supabase";
import { realtimeManager, type RealtimeManager } from "@/lib/realtime";
import { channelLeaving, leaveChannel } from "../../channels/channelRelease";
import { createPrivateChannel } from "../../channels/privateChannel";

export interface RealtimeGateDeps {
  client?: SupabaseClient;
  manager?: Pick<RealtimeManager, "activate" | "deactivate">;
}

interface Gate {
  name: string;
  channel: RealtimeChannel | null;
  refs: number;
}

const gates = new Map<string, Gate>();

export const realtimeGateChannelName = (projectId: string) => `presence:project:${projectId}:rt-gate`;

function join(projectId: string, userId: string, gate: Gate, client: SupabaseClient, manager: NonNullable<RealtimeGateDeps["manager"]>) {
  let channel: RealtimeChannel | null = null;
  try {
    // A fresh key per mount: two windows of one user are two clients here.
    channel = createPrivateChannel(gate.name, client, { presenceKey: `${userId}:${crypto.randomUUID()}` });
    gate.channel = channel;
    const joined = channel;
    joined
      .on("presence", { event: "sync" }, () => {
        if (gates.get(projectId) !== gate) return;
        if (Object.keys(joined.presenceState()).length > 1) manager.activate(projectId);
        else manager.deactivate(projectId);
      })
      .subscribe((status) => {
        if (status === "SUBSCRIBED" && gates.get(projectId) === gate) {
          void joined.track({ userId, joinedAt: Date.now() }).catch(() => undefined);
        }
      });
  } catch (error) {
    console.error("[useProjectPresence] setup failed", error);
    if (gates.get(projectId) === gate) gates.delete(projectId);
    gate.channel = null;
    if (channel) void client.removeChannel(channel).catch(() => undefined);
  }
}

/** Counts this window on the project's gate; returns the release. */
export function openRealtimeGate(projectId: string, userId: string, deps: RealtimeGateDeps = {}): () => void {
  const client = deps.client ?? supabase;
  const manager = deps.manager ?? realtimeManager;
  let gate = gates.get(projectId);
  if (!gate) {
    const created: Gate = { name: realtimeGateChannelName(projectId), channel: null, refs: 0 };
    gate = created;
    gates.set(projectId, created);
    const leaving = channelLeaving(client, created.name);
    if (!leaving) join(projectId, userId, created, client, manager);
    else
      void leaving.then(() => {
        if (gates.get(projectId) === created) join(projectId, userId, created, client, manager);
      });
  }
  const held = gate;
  held.refs += 1;
  let released = false;
  return () => {
    if (released) return;
    released = true;
    held.refs -= 1;
    if (held.refs > 0 || gates.get(projectId) !== held) return;
    gates.delete(projectId);
    if (held.channel) leaveChannel(client, held.name, held.channel);
    manager.deactivate(projectId);
  };
}
