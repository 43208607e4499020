// The slice of the backend client's realtime channels the presence relay uses, so tests can run
// several pages' relays on one in-memory bus.
import type { SupabaseClient } from "@supabase/supabase-js";

export const HELLO_EVENT = "rk-presence-hello";
export const AWARENESS_EVENT = "rk-presence-awareness";

export type SubscribeStatus = "SUBSCRIBED" | "TIMED_OUT" | "CLOSED" | "CHANNEL_ERROR";

export interface RelayChannelOptions {
  config: { private: true; broadcast: { self: false }; presence: { key: string } };
}

export interface RelayChannel {
  on(type: "broadcast", filter: { event: string }, callback: (message: { payload?: unknown }) => void): RelayChannel;
  on(type: "presence", filter: { event: "sync" }, callback: () => void): RelayChannel;
  subscribe(callback: (status: SubscribeStatus, error?: Error) => void): RelayChannel;
  send(message: { type: "broadcast"; event: string; payload: Record<string, unknown> }): Promise<unknown>;
  track(payload: Record<string, unknown>): Promise<unknown>;
  presenceState(): Record<string, unknown>;
}

export interface RelayClient {
  channel(name: string, options: RelayChannelOptions): RelayChannel;
  removeChannel(channel: RelayChannel): Promise<unknown>;
}

/** The backend client seen through the relay's slice (its channel types are wider overloads). */
export function relayClientOf(client: SupabaseClient): RelayClient {
  return client as unknown as RelayClient;
}
