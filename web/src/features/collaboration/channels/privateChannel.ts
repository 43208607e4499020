// Collaboration rooms are private channels: the realtime server checks every join and send of
// them against the room's policies. Hooks let other modules wire listeners onto each room channel
// the page opens, once per channel object.
import type { RealtimeChannel, SupabaseClient } from "@supabase/supabase-js";
import { supabase } from "@/lib/backend/supabase";

export type ChannelHook = (channel: RealtimeChannel, name: string, client: SupabaseClient) => void;

const hooks = new Set<ChannelHook>();

/** Adds a hook run for every channel `createPrivateChannel` opens; returns its removal. */
export function registerChannelHook(hook: ChannelHook): () => void {
  hooks.add(hook);
  return () => {
    hooks.delete(hook);
  };
}

export interface PrivateChannelOptions {
  /** The key this client's presence is tracked under; the backend client picks one without it. */
  presenceKey?: string;
}

/**
 * The private channel `name` on `client`. The client hands out the channel already open under
 * that name, so every part of the page that asks for one room shares one channel.
 */
export function createPrivateChannel(
  name: string,
  client: SupabaseClient = supabase,
  options: PrivateChannelOptions = {},
): RealtimeChannel {
  const presence = options.presenceKey === undefined ? {} : { presence: { key: options.presenceKey } };
  const channel = client.channel(name, { config: { private: true, ...presence } });
  for (const hook of [...hooks]) {
    try {
      hook(channel, name, client);
    } catch (error) {
      console.error("[createPrivateChannel] a channel hook threw", error);
    }
  }
  return channel;
}

/** The channel of that name the client has open, if any. */
export function openChannelNamed(name: string, client: SupabaseClient = supabase): RealtimeChannel | undefined {
  return client.getChannels().find((channel) => channel.topic === `realtime:${name}`);
}
