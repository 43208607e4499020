// Keeps open room connections within what their users may still do. A connection is checked when
// it opens; when the database announces that some users' access changed (a project membership
// removed or its role or page permissions changed, a project deleted: {"users": [...]} on
// "realtime_access", sent after the commit), each of those users' connections is checked again
// with the same rule. One that may no longer read its room is closed for good; one whose right
// to edit changed is closed so that its client reconnects and is checked anew (a member turned
// viewer comes back read-only).
import { ChannelListener } from '../channelListener.mjs';
import { roomAccess } from '../credentials.mjs';
import { HttpError, roomRefusalReason } from '../http/errors.mjs';

const CHANNEL = 'realtime_access';
// Names the listening connection in the database's list of sessions.
export const LISTENER_NAME = 'reelmark-sync access changes';

// The user ids of one announcement; nothing for announcements about other things.
function usersOf(payload) {
  try {
    const { users } = JSON.parse(payload);
    return Array.isArray(users) ? users.filter((user) => typeof user === 'string') : [];
  } catch {
    return [];
  }
}

export class AccessWatch {
  #pool;
  #rooms;
  #listener;
  // Counts the announcements heard (and the times the listening connection was replaced, when
  // some may have been missed), so that a connection whose check overlapped one is checked again.
  #generation = 0;

  constructor({ config, pool, rooms }) {
    this.#pool = pool;
    this.#rooms = rooms;
    this.#listener = new ChannelListener({
      config,
      name: LISTENER_NAME,
      channel: CHANNEL,
      what: 'access changes',
      onNotification: (payload) => {
        const users = usersOf(payload);
        if (!users.length) return;
        this.#generation += 1;
        void this.recheck(users);
      },
      // Whatever was announced while the listening connection was being replaced is unknown, so
      // every connection is checked again once it listens.
      onListening: async (again) => {
        if (!again) return;
        this.#generation += 1;
        await this.recheck(null);
      },
    });
  }

  get generation() {
    return this.#generation;
  }

  /** Resolves once the database's announcements are heard; rejects when it cannot listen. */
  start() {
    return this.#listener.start();
  }

  /** Checks again the connections of these users (of everyone when `userIds` is null). */
  async recheck(userIds) {
    await Promise.all(this.#rooms.userSessions(userIds).map((session) => this.#recheckSession(session)));
  }

  async #recheckSession({ roomId, sessionId, userId, isReadonly }) {
    let access;
    try {
      ({ access } = await roomAccess(this.#pool, { kind: 'user', userId }, roomId));
    } catch (error) {
      if (error instanceof HttpError) {
        this.#rooms.closeSession(roomId, sessionId, roomRefusalReason(error));
        return;
      }
      // Unknown is not allowed: the client reconnects and is checked as it opens.
      console.error(`sync: checking a room connection again failed: ${error.message}`);
      this.#rooms.closeSession(roomId, sessionId);
      return;
    }
    if (isReadonly !== (access !== 'edit')) this.#rooms.closeSession(roomId, sessionId);
  }

  stop() {
    return this.#listener.stop();
  }
}
