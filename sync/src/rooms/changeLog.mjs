// A room's write-ahead log: every change the room makes is appended to the database, and the
// room's sockets hold back each message until the state it reflects is stored (heldSocket.mjs),
// so a change a client has been answered or shown survives a crash of the service. One append runs
// at a time; the changes made meanwhile go out together in the next one. A failed append is
// retried, and the messages wait for it, while the room is open. An append refused because another
// process has taken the room is not retried: `onLost` hands the room over, and the messages that
// waited for it are never sent.
import { setTimeout as sleep } from 'node:timers/promises';

import { changesSince } from './changes.mjs';
import { RoomLeaseLost, appendChanges } from './snapshots.mjs';

const RETRY_FIRST_MS = 100;
const RETRY_MAX_MS = 5000;

export class ChangeLog {
  #pool;
  #room;
  #epoch;
  #storage;
  #onLost;
  #storedClock;
  #waiters = [];
  #writing = null;
  #closed = false;

  /**
   * `storage` holds nothing unstored yet: the log starts at its current clock. Rows are written
   * under the room's lease `epoch`.
   */
  constructor({ pool, room, epoch, storage, onLost }) {
    this.#pool = pool;
    this.#room = room;
    this.#epoch = epoch;
    this.#storage = storage;
    this.#onLost = onLost;
    this.#storedClock = storage.getClock();
  }

  /** Null when everything the room holds is stored, else a promise that resolves once the room as it is now is. */
  stored() {
    const clock = this.#storage.getClock();
    if (clock <= this.#storedClock) return null;
    const stored = new Promise((resolve) => this.#waiters.push({ clock, resolve }));
    this.write();
    return stored;
  }

  /** Starts appending what the room changed, unless an append is already under way. */
  write() {
    if (this.#writing || this.#closed || this.#storage.getClock() <= this.#storedClock) return;
    this.#writing = this.#drain().finally(() => {
      this.#writing = null;
      this.write();
    });
  }

  async #drain() {
    let retryMs = RETRY_FIRST_MS;
    while (!this.#closed && this.#storage.getClock() > this.#storedClock) {
      const row = changesSince(this.#storage, this.#storedClock);
      try {
        await appendChanges(this.#pool, this.#room, this.#epoch, row);
      } catch (error) {
        if (error instanceof RoomLeaseLost) {
          this.#closed = true;
          this.#onLost();
          return;
        }
        console.error(`sync: logging the changes of room ${this.#room} failed: ${error.message}`);
        await sleep(retryMs);
        retryMs = Math.min(retryMs * 2, RETRY_MAX_MS);
        continue;
      }
      retryMs = RETRY_FIRST_MS;
      this.#storedClock = row.clock;
      // Waiters come in clock order: the room's clock only rises.
      while (this.#waiters[0]?.clock <= row.clock) this.#waiters.shift().resolve();
    }
  }

  /** Stops logging (the room is closing, saved or gone) once the append under way has ended. */
  async close() {
    this.#closed = true;
    await this.#writing;
  }
}
