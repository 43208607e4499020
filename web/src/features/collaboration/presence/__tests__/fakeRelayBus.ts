// An in-memory realtime server for relay tests: several pages' clients on shared topics, with
// broadcast to the other joined channels, presence state per key with sync events, and
// subscription outcomes the test decides.
import type { RelayChannel, RelayChannelOptions, RelayClient, SubscribeStatus } from "../relay/relayChannel";

type Broadcast = (message: { payload?: unknown }) => void;

export interface FakeRelayChannel extends RelayChannel {
  topic: string;
  key: string;
  joined: boolean;
  removed: boolean;
  tracks: Record<string, unknown>[];
  sent: { event: string; payload: Record<string, unknown> }[];
}

export function fakeRelayBus() {
  const channels: FakeRelayChannel[] = [];
  // topic -> presence key -> entries
  const presence = new Map<string, Map<string, Record<string, unknown>[]>>();
  const statusCallbacks = new Map<FakeRelayChannel, (status: SubscribeStatus) => void>();
  const syncCallbacks = new Map<FakeRelayChannel, () => void>();
  const broadcastHandlers = new Map<FakeRelayChannel, Map<string, Broadcast>>();

  const topicPresence = (topic: string) => {
    let state = presence.get(topic);
    if (!state) {
      state = new Map();
      presence.set(topic, state);
    }
    return state;
  };

  function syncTopic(topic: string): void {
    for (const channel of channels) if (channel.topic === topic && channel.joined) syncCallbacks.get(channel)?.();
  }

  /** Delivers a broadcast to every joined channel of the topic except `from`. */
  function deliver(topic: string, event: string, payload: unknown, from?: FakeRelayChannel): void {
    for (const channel of [...channels]) {
      if (channel === from || channel.topic !== topic || !channel.joined) continue;
      broadcastHandlers.get(channel)?.get(event)?.({ payload });
    }
  }

  function makeChannel(topic: string, options: RelayChannelOptions): FakeRelayChannel {
    const channel: FakeRelayChannel = {
      topic,
      key: options.config.presence.key,
      joined: false,
      removed: false,
      tracks: [],
      sent: [],
      on(type: "broadcast" | "presence", filter: { event: string }, callback: Broadcast | (() => void)) {
        if (type === "presence") syncCallbacks.set(channel, callback as () => void);
        else {
          const handlers = broadcastHandlers.get(channel) ?? new Map<string, Broadcast>();
          handlers.set(filter.event, callback as Broadcast);
          broadcastHandlers.set(channel, handlers);
        }
        return channel;
      },
      subscribe(callback) {
        statusCallbacks.set(channel, callback);
        return channel;
      },
      send(message) {
        channel.sent.push({ event: message.event, payload: message.payload });
        if (channel.joined) deliver(topic, message.event, message.payload, channel);
        return Promise.resolve("ok");
      },
      track(payload) {
        channel.tracks.push(payload);
        topicPresence(topic).set(channel.key, [{ ...payload, presence_ref: `ref-${channel.tracks.length}` }]);
        syncTopic(topic);
        return Promise.resolve("ok");
      },
      presenceState() {
        return channel.joined ? Object.fromEntries(topicPresence(topic)) : {};
      },
    } as FakeRelayChannel;
    channels.push(channel);
    return channel;
  }

  /** A page's backend client: `channel` hands out the open channel of a topic, as the real one does. */
  function client(): RelayClient & { channels: FakeRelayChannel[] } {
    const own: FakeRelayChannel[] = [];
    return {
      channels: own,
      channel(name, options) {
        const open = own.find((channel) => channel.topic === name && !channel.removed);
        if (open) return open;
        const channel = makeChannel(name, options);
        own.push(channel);
        return channel;
      },
      removeChannel(channel) {
        const fake = channel as FakeRelayChannel;
        fake.removed = true;
        fake.joined = false;
        topicPresence(fake.topic).delete(fake.key);
        syncTopic(fake.topic);
        statusCallbacks.get(fake)?.("CLOSED");
        return Promise.resolve("ok");
      },
    };
  }

  return {
    client,
    channels,
    /** The server answers the channel's join. */
    connect(channel: FakeRelayChannel): void {
      channel.joined = true;
      statusCallbacks.get(channel)?.("SUBSCRIBED");
    },
    connectAll(): void {
      for (const channel of channels) if (!channel.joined && !channel.removed) this.connect(channel);
    },
    fail(channel: FakeRelayChannel, status: SubscribeStatus = "CHANNEL_ERROR"): void {
      channel.joined = false;
      statusCallbacks.get(channel)?.(status);
    },
    /** Presence of a peer that lives only on the server side of the test. */
    setPresence(topic: string, key: string, sessions: unknown[] | null): void {
      if (sessions) topicPresence(topic).set(key, [{ sessions, presence_ref: key }]);
      else topicPresence(topic).delete(key);
      syncTopic(topic);
    },
    /** A broadcast from such a peer. */
    inject(topic: string, event: string, payload: unknown): void {
      deliver(topic, event, payload);
    },
  };
}
