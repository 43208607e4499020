// Reference-counted rooms: one backend channel per room key whose listeners are told of each row
// change. The first subscriber of a key decides its table and filter.
import { backendChannels, callEach, type ChangeChannel, type ChannelSource, type RowChange } from "./types";

export type RoomListener = (change: RowChange) => void;

interface Room {
  channel: ChangeChannel;
  refcount: number;
  listeners: Set<RoomListener>;
}

export function createRoomRegistry(source: ChannelSource) {
  const rooms = new Map<string, Room>();

  function subscribe(key: string, table: string, filter: string | undefined, listener: RoomListener): () => void {
    let room = rooms.get(key);
    if (!room) {
      const listeners = new Set<RoomListener>();
      const binding = { event: "*", schema: "public", table, ...(filter ? { filter } : {}) } as const;
      const channel = source
        .channel(`room:${key}`)
        .on("postgres_changes", binding, (change) => callEach(listeners, "realtimeRoom", change));
      channel.subscribe();
      room = { channel, refcount: 0, listeners };
      rooms.set(key, room);
    }
    const owned = room;
    owned.refcount += 1;
    owned.listeners.add(listener);
    let done = false;
    return () => {
      if (done) return;
      done = true;
      owned.listeners.delete(listener);
      owned.refcount -= 1;
      if (owned.refcount > 0) return;
      void source.removeChannel(owned.channel);
      if (rooms.get(key) === owned) rooms.delete(key);
    };
  }

  return {
    subscribe,
    refcount: (key: string): number => rooms.get(key)?.refcount ?? 0,
    refcounts: (): Record<string, number> => Object.fromEntries([...rooms].map(([key, room]) => [key, room.refcount])),
  };
}

const registry = createRoomRegistry(backendChannels);

export const subscribeRealtimeRoom = registry.subscribe;
export const roomRefcount = registry.refcount;
export const roomRefcounts = registry.refcounts;
