// Removing a room's guests reaches every process: the router sends the request to the process
// the room hashes to, but the guests may still be connected to another (one that served the room
// while the first was down). The process that takes the request kicks its own guests at once and
// announces the kick ({"room", "reason", "from"} on "room_guests_kicked"); the others kick theirs
// when they hear it.
import { randomUUID } from 'node:crypto';

import { ChannelListener } from '../channelListener.mjs';

const CHANNEL = 'room_guests_kicked';
export const KICK_LISTENER_NAME = 'reelmark-sync guest kicks';

function kickOf(payload) {
  try {
    const { room, reason, from } = JSON.parse(payload);
    return typeof room === 'string' && typeof reason === 'string' && typeof from === 'string' ? { room, reason, from } : null;
  } catch {
    return null;
  }
}

export class KickWatch {
  // Tells this process's own announcements from the others'.
  #self = randomUUID();
  #pool;
  #rooms;
  #listener;

  constructor({ config, pool, rooms }) {
    this.#pool = pool;
    this.#rooms = rooms;
    this.#listener = new ChannelListener({
      config,
      name: KICK_LISTENER_NAME,
      channel: CHANNEL,
      what: 'guest kicks',
      onNotification: (payload) => {
        const kick = kickOf(payload);
        if (kick && kick.from !== this.#self) rooms.kickGuests(kick.room, kick.reason);
      },
    });
  }

  start() {
    return this.#listener.start();
  }

  /** Ends the room's guest connections here and on every other process. */
  async kick(room, reason) {
    this.#rooms.kickGuests(room, reason);
    await this.#pool.query('select pg_catalog.pg_notify($1, $2)', [CHANNEL, JSON.stringify({ room, reason, from: this.#self })]);
  }

  stop() {
    return this.#listener.stop();
  }
}
