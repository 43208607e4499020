// The open canvas rooms of this process: each loaded from its snapshot and change log on first
// use, every change logged before any client hears of it, the snapshot saved a short while after
// changes (and at once when its last client leaves or the service stops), and closed when nobody
// is connected. Opening a room takes its lease: the newest opener serves it, and a process whose
// room was taken by another (its writes refused, or the take announced) closes the room without
// saving, so that its clients reconnect to the new owner.
import { isDeepStrictEqual } from 'node:util';

import { DEFAULT_INITIAL_SNAPSHOT, InMemorySyncStorage, TLSocketRoom, TLSyncErrorCloseEventReason } from '@tldraw/sync-core';

import { ChangeLog } from './changeLog.mjs';
import { replayChanges, roomSnapshot } from './changes.mjs';
import { commentAuthorizers } from './commentAuthors.mjs';
import { heldSocket } from './heldSocket.mjs';
import { canvasSchema, commentRecordTypes } from './schema.mjs';
import { RoomLeaseLost, deleteSnapshots, leaseEpochs, saveSnapshot, takeRoom } from './snapshots.mjs';

// As the room library keeps it: without undefined values.
const roomSchema = JSON.parse(JSON.stringify(canvasSchema.serialize()));
const emptyRoom = { ...DEFAULT_INITIAL_SNAPSHOT, schema: roomSchema };

export class RoomRegistry {
  #pool;
  #saveDelayMs;
  #rooms = new Map();

  constructor({ pool, saveDelayMs }) {
    this.#pool = pool;
    this.#saveDelayMs = saveDelayMs;
  }

  // The room's entry, loading it once however many clients ask at the same time.
  #open(roomId) {
    let entry = this.#rooms.get(roomId);
    if (entry) return entry.ready;
    entry = { room: null, storage: null, log: null, epoch: null, lost: false, dirty: false, timer: null, saving: Promise.resolve() };
    entry.ready = this.#load(roomId, entry).catch((error) => {
      this.#rooms.delete(roomId);
      throw error;
    });
    this.#rooms.set(roomId, entry);
    return entry.ready;
  }

  async #load(roomId, entry) {
    const stored = await takeRoom(this.#pool, roomId);
    const snapshot = replayChanges(stored.snapshot ?? emptyRoom, stored.changes);
    const storage = new InMemorySyncStorage({ snapshot, objectTypes: commentRecordTypes });
    const room = new TLSocketRoom({
      schema: canvasSchema,
      objectTypes: commentRecordTypes,
      authorizeRecord: commentAuthorizers,
      storage,
      onSessionRemoved: (_room, { numSessionsRemaining }) => {
        if (numSessionsRemaining === 0) void this.#retire(roomId, entry);
      },
    });
    // A replayed log is folded into the snapshot, and a room migrated to a newer schema on load
    // is saved before it changes: log rows always continue a snapshot of the room's own schema.
    const migrated = !isDeepStrictEqual(snapshot.schema, roomSchema) || storage.getClock() !== snapshot.documentClock;
    if (stored.changes.length || migrated) {
      try {
        await saveSnapshot(this.#pool, roomId, stored.epoch, roomSnapshot(storage));
      } catch (error) {
        room.close();
        throw error;
      }
    }
    entry.storage = storage;
    entry.room = room;
    entry.epoch = stored.epoch;
    entry.log = new ChangeLog({
      pool: this.#pool,
      room: roomId,
      epoch: stored.epoch,
      storage,
      onLost: () => this.#surrender(roomId, entry),
    });
    storage.onChange(() => {
      entry.log.write();
      this.#changed(roomId, entry);
    });
    return entry;
  }

  #changed(roomId, entry) {
    entry.dirty = true;
    entry.timer ??= setTimeout(() => {
      entry.timer = null;
      void this.#save(roomId, entry);
    }, this.#saveDelayMs);
  }

  // Saves run one after another per room; a failed save keeps the room dirty for the next one.
  #save(roomId, entry) {
    entry.saving = entry.saving.then(async () => {
      if (!entry.dirty || !entry.room || entry.lost) return;
      entry.dirty = false;
      try {
        await saveSnapshot(this.#pool, roomId, entry.epoch, roomSnapshot(entry.storage));
      } catch (error) {
        if (error instanceof RoomLeaseLost) {
          this.#surrender(roomId, entry);
          return;
        }
        entry.dirty = true;
        console.error(`sync: saving room ${roomId} failed: ${error.message}`);
      }
    });
    return entry.saving;
  }

  // Another process has taken the room. What this one stored is in what the new owner read, and
  // anything since was refused, so the room closes here without saving; its clients reconnect
  // (through the router, to the new owner) and resend what they had not been answered.
  #surrender(roomId, entry) {
    if (entry.lost) return;
    entry.lost = true;
    entry.dirty = false;
    clearTimeout(entry.timer);
    entry.timer = null;
    if (this.#rooms.get(roomId) === entry) this.#rooms.delete(roomId);
    console.error(`sync: room ${roomId} is served by another process now; its connections here are closed`);
    entry.room.close();
    void entry.log.close();
  }

  /** The room's lease was taken under `epoch` (by this process or another). */
  taken(roomId, epoch) {
    const entry = this.#rooms.get(roomId);
    if (!entry) return;
    entry.ready.then(
      (ready) => {
        if (BigInt(ready.epoch) < BigInt(epoch)) this.#surrender(roomId, ready);
      },
      () => {},
    );
  }

  /** Closes the open rooms whose lease another process has taken (when a take may have gone unheard). */
  async checkLeases() {
    const open = [...this.#rooms].filter(([, entry]) => entry.room && !entry.lost);
    if (!open.length) return;
    const epochs = await leaseEpochs(
      this.#pool,
      open.map(([roomId]) => roomId),
    );
    for (const [roomId, entry] of open) if (epochs[roomId] !== entry.epoch) this.#surrender(roomId, entry);
  }

  async #retire(roomId, entry) {
    if (entry.lost) return;
    clearTimeout(entry.timer);
    entry.timer = null;
    await this.#save(roomId, entry);
    if (this.#rooms.get(roomId) === entry && entry.room.getNumActiveSessions() === 0) {
      this.#rooms.delete(roomId);
      entry.room.close();
      await entry.log.close();
    }
  }

  /**
   * Joins `socket` (a `ws` socket) to the room once it has loaded; `early` holds the messages
   * that arrived before, which are handed over first. A read-only session may write neither
   * shapes nor comments; `meta.owner` names whose comments a session may write.
   */
  async connect(roomId, socket, { sessionId, isReadonly, meta, early }) {
    let entry;
    try {
      entry = await this.#open(roomId);
    } catch (error) {
      if (!(error instanceof RoomLeaseLost)) throw error;
    }
    if (socket.readyState !== socket.OPEN) return;
    // Taken by another process while this client waited: it reconnects there.
    if (!entry || entry.lost) {
      socket.close();
      return;
    }
    entry.room.handleSocketConnect({
      sessionId,
      socket: heldSocket(socket, entry.log),
      isReadonly,
      objectAccess: isReadonly ? 'read' : 'write',
      meta,
    });
    for (const data of early) entry.room.handleSocketMessage(sessionId, data.toString());
  }

  /**
   * Ends the connections of share guests in a room. A revoked link's guests are closed for good;
   * on any other reason they reconnect and are checked again.
   */
  kickGuests(roomId, reason) {
    const room = this.#rooms.get(roomId)?.room;
    if (!room) return 0;
    const guests = room.getSessions().filter((session) => session.meta?.kind === 'guest');
    const fatal = reason === 'access_revoked' ? TLSyncErrorCloseEventReason.FORBIDDEN : undefined;
    for (const session of guests) room.closeSession(session.sessionId, fatal);
    return guests.length;
  }

  /**
   * The open connections of signed-in users, of these user ids or of everyone when `userIds` is
   * null: {roomId, sessionId, userId, isReadonly}.
   */
  userSessions(userIds) {
    const sessions = [];
    for (const [roomId, { room }] of this.#rooms) {
      for (const { sessionId, isReadonly, meta } of room?.getSessions() ?? []) {
        if (meta?.kind === 'user' && (userIds === null || userIds.includes(meta.userId))) {
          sessions.push({ roomId, sessionId, userId: meta.userId, isReadonly });
        }
      }
    }
    return sessions;
  }

  /** Ends one connection; with a fatal reason its client does not reconnect. */
  closeSession(roomId, sessionId, fatalReason) {
    this.#rooms.get(roomId)?.room?.closeSession(sessionId, fatalReason);
  }

  /** Closes the rooms and removes their snapshots (their documents are gone). */
  async discard(roomIds) {
    for (const roomId of roomIds) {
      const entry = this.#rooms.get(roomId);
      if (!entry) continue;
      this.#rooms.delete(roomId);
      clearTimeout(entry.timer);
      entry.dirty = false;
      const ready = await entry.ready.catch(() => null);
      if (!ready) continue;
      ready.room.close();
      await ready.log.close();
    }
    await deleteSnapshots(this.#pool, roomIds);
  }

  /** Saves every room with unsaved changes and closes them all. */
  async closeAll() {
    const entries = [...this.#rooms.entries()];
    this.#rooms.clear();
    await Promise.all(
      entries.map(async ([roomId, entry]) => {
        clearTimeout(entry.timer);
        const ready = await entry.ready.catch(() => null);
        if (!ready) return;
        await this.#save(roomId, ready);
        ready.room.close();
        await ready.log.close();
      }),
    );
  }
}
