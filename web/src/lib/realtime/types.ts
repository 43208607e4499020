// The narrow slice of the backend client the realtime helpers use, so tests can hand in a fake.
import { supabase } from "../backend/supabase";
import type { RealtimePostgresChangesPayload } from "@supabase/supabase-js";

export type RowChange = RealtimePostgresChangesPayload<Record<string, unknown>>;

export type ChangeEvent = "*" | "INSERT" | "UPDATE" | "DELETE";

export interface ChangeBinding {
  event: ChangeEvent;
  schema: "public";
  table: string;
  filter?: string;
}

export interface ChangeChannel {
  on(type: "postgres_changes", binding: ChangeBinding, callback: (change: RowChange) => void): ChangeChannel;
  subscribe(callback?: (status: string) => void): unknown;
  unsubscribe(): unknown;
}

export interface ChannelSource {
  channel(name: string): ChangeChannel;
  removeChannel(channel: ChangeChannel): unknown;
}

// Calls every listener; one that throws is logged under the caller's tag and the others still run.
export function callEach<T extends unknown[]>(listeners: Iterable<(...args: T) => void>, tag: string, ...args: T): void {
  for (const listener of [...listeners]) {
    try {
      listener(...args);
    } catch (error) {
      console.error(`[${tag}] listener threw`, error);
    }
  }
}

// The page's backend client as a channel source, looked up at each call.
export const backendChannels: ChannelSource = {
  channel: (name) => (supabase as unknown as ChannelSource).channel(name),
  removeChannel: (channel) => (supabase as unknown as ChannelSource).removeChannel(channel),
};
