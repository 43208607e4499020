// Keeps the stored CRDT state of rich documents and screenplays at about one copy of each document.
// The database announces every stored row ("yjs_state_stored" with the room); the room is compacted
// `delayMs` after the first announcement since its last compaction, so a room being edited is
// compacted at that pace however often its writers store. When it starts listening (and again
// whenever its listening connection had to be replaced), every room with several rows is compacted.
// One compaction of a room runs at a time; a failed one is tried again on the room's next row.
import { ChannelListener } from '../channelListener.mjs';
import { compactRoom } from './compactRoom.mjs';

const CHANNEL = 'yjs_state_stored';
export const COMPACTION_LISTENER_NAME = 'reelmark-sync document compaction';

export class CompactionWatch {
  #pool;
  #delayMs;
  #listener;
  #stopped = false;
  #timers = new Map();
  #running = new Map();

  constructor({ config, pool }) {
    this.#pool = pool;
    this.#delayMs = config.compactDelayMs;
    this.#listener = new ChannelListener({
      config,
      name: COMPACTION_LISTENER_NAME,
      channel: CHANNEL,
      what: 'stored document states',
      onNotification: (room) => {
        if (room) this.schedule(room);
      },
      onListening: () => this.#sweep(),
    });
  }

  /** Resolves once announcements are heard and the rooms stored meanwhile are scheduled. */
  start() {
    return this.#listener.start();
  }

  /** Compacts the room `delayMs` from now, unless a compaction of it is already due. */
  schedule(room) {
    if (this.#stopped || this.#timers.has(room)) return;
    this.#timers.set(
      room,
      setTimeout(() => {
        this.#timers.delete(room);
        void this.#compact(room);
      }, this.#delayMs),
    );
  }

  async #compact(room) {
    const previous = this.#running.get(room);
    if (previous) {
      // A row stored while the room was being compacted is merged by the next compaction.
      await previous;
      this.schedule(room);
      return;
    }
    const running = compactRoom(this.#pool, room)
      .catch((error) => console.error(`sync: compacting the stored states of ${room} failed: ${error.message}`))
      .finally(() => this.#running.delete(room));
    this.#running.set(room, running);
    await running;
  }

  async #sweep() {
    try {
      const { rows } = await this.#pool.query('select room from reelmark_sync.yjs_rooms_to_compact() room');
      for (const { room } of rows) this.schedule(room);
    } catch (error) {
      console.error(`sync: finding document states to compact failed: ${error.message}`);
    }
  }

  /** Stops scheduling and waits for the compactions under way. */
  async stop() {
    this.#stopped = true;
    for (const timer of this.#timers.values()) clearTimeout(timer);
    this.#timers.clear();
    await Promise.all(this.#running.values());
    await this.#listener.stop();
  }
}
