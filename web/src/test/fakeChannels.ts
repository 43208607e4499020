// An in-memory stand-in for the backend client's channels: records bindings and lets a test push changes.
import type { ChangeBinding, ChangeChannel, ChannelSource, RowChange } from "@/lib/realtime/types";

export interface FakeChannel extends ChangeChannel {
  name: string;
  bindings: ChangeBinding[];
  subscribed: boolean;
  closed: boolean;
  emit(change: Partial<RowChange>): void;
  /** Reports a subscription status, as the backend does when the channel joins ("SUBSCRIBED"). */
  report(status: string): void;
}

export function fakeChannelSource() {
  const channels: FakeChannel[] = [];
  const source: ChannelSource = {
    channel(name) {
      const handlers: Array<{ binding: ChangeBinding; callback: (c: RowChange) => void }> = [];
      let statusCallback: ((status: string) => void) | undefined;
      const channel: FakeChannel = {
        name,
        bindings: [],
        subscribed: false,
        closed: false,
        on(_type, binding, callback) {
          channel.bindings.push(binding);
          handlers.push({ binding, callback });
          return channel;
        },
        subscribe(callback) {
          channel.subscribed = true;
          statusCallback = callback;
          return channel;
        },
        unsubscribe() {
          channel.closed = true;
          return Promise.resolve("ok");
        },
        report(status) {
          if (!channel.closed) statusCallback?.(status);
        },
        emit(change) {
          if (channel.closed) return;
          for (const { binding, callback } of handlers) {
            if (binding.event === "*" || binding.event === change.eventType) callback(change as RowChange);
          }
        },
      };
      channels.push(channel);
      return channel;
    },
    removeChannel(channel) {
      (channel as FakeChannel).closed = true;
      return Promise.resolve("ok");
    },
  };
  const open = () => channels.filter((c) => !c.closed);
  const only = (): FakeChannel => {
    const [first, ...rest] = open();
    if (!first || rest.length > 0) throw new Error(`expected one open channel, found ${open().length}`);
    return first;
  };
  return { source, channels, open, only };
}

export const insert = (row: Record<string, unknown>): Partial<RowChange> =>
  ({ eventType: "INSERT", new: row, old: {} }) as Partial<RowChange>;
