// An in-memory stand-in for the backend client's presence channels: it hands out one channel per
// name as the real client does, records what is tracked, and lets a test report channel states
// and presence synchronisations.
import type { RealtimeChannel, SupabaseClient } from "@supabase/supabase-js";

type Status = "SUBSCRIBED" | "CHANNEL_ERROR" | "TIMED_OUT" | "CLOSED";

export interface FakePresenceChannel {
  name: string;
  topic: string;
  config: Record<string, unknown>;
  tracked: unknown[];
  untracked: number;
  removed: boolean;
  /** Reports a subscription state to the channel's subscriber. */
  report(status: Status): void;
  /** Replaces the presence state and tells the channel's sync listeners. */
  sync(state: Record<string, unknown[]>): void;
}

export function fakePresenceClient(options: { failTrack?: boolean } = {}) {
  const channels: FakePresenceChannel[] = [];
  let heldRemovals: Array<() => void> | null = null;

  function makeChannel(name: string, config: Record<string, unknown>) {
    const syncListeners: Array<() => void> = [];
    let subscriber: ((status: Status) => void) | null = null;
    let state: Record<string, unknown[]> = {};
    const channel = {
      name,
      topic: `realtime:${name}`,
      config,
      tracked: [] as unknown[],
      untracked: 0,
      removed: false,
      state: "closed",
      on(type: string, filter: { event?: string }, callback: () => void) {
        if (type === "presence" && filter.event === "sync") syncListeners.push(callback);
        return channel;
      },
      subscribe(callback?: (status: Status) => void) {
        subscriber = callback ?? null;
        channel.state = "joining";
        return channel;
      },
      track(payload: unknown) {
        channel.tracked.push(payload);
        return options.failTrack ? Promise.reject(new Error("track refused")) : Promise.resolve("ok");
      },
      untrack() {
        channel.untracked += 1;
        return Promise.reject(new Error("socket gone"));
      },
      presenceState: () => state,
      report(status: Status) {
        channel.state = status === "SUBSCRIBED" ? "joined" : "errored";
        subscriber?.(status);
      },
      sync(next: Record<string, unknown[]>) {
        state = next;
        for (const listener of [...syncListeners]) listener();
      },
    };
    return channel;
  }

  const client = {
    channel(name: string, params: { config?: Record<string, unknown> } = {}) {
      const open = channels.find((channel) => channel.name === name && !channel.removed);
      if (open) return open;
      const channel = makeChannel(name, params.config ?? {});
      channels.push(channel);
      return channel;
    },
    getChannels: () => channels.filter((channel) => !channel.removed),
    removeChannel(channel: FakePresenceChannel) {
      // The real client keeps a channel listed until the server has acknowledged its leave.
      return new Promise((resolve) => {
        const finish = () => {
          channel.removed = true;
          resolve("ok");
        };
        if (heldRemovals) heldRemovals.push(finish);
        else finish();
      });
    },
  };

  return {
    client: client as unknown as SupabaseClient,
    channels,
    open: () => channels.filter((channel) => !channel.removed),
    named: (name: string) => channels.filter((channel) => channel.name === name),
    holdRemovals: () => {
      heldRemovals = [];
    },
    finishRemovals: () => {
      const held = heldRemovals ?? [];
      heldRemovals = null;
      for (const finish of held) finish();
    },
  };
}

export type FakeRealtimeChannel = FakePresenceChannel & RealtimeChannel;
