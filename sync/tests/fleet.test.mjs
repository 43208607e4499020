// Two sync processes on one database and one shared files folder, as a router in front of them
// sends each room to one of them: a room written on one opens on the other with every answered
// change once the first is killed, moves back when it returns, and a process that lost a room
// stores nothing over its new owner's writes. The test connects to one process or the other as the
// router would.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import { mkdtemp, rm } from 'node:fs/promises';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';

import { TLSyncErrorCloseEventReason } from '@tldraw/sync-core';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { openDatabase } from '../src/database.mjs';
import { RoomLeaseLost, appendChanges, saveSnapshot, takeRoom } from '../src/rooms/snapshots.mjs';
import { projectWithBoard, sharedWithGuest } from './support/canvasRecords.mjs';
import { colourCard, pushDiff, roomClient } from './support/roomProtocol.mjs';
import { startSync } from './support/syncService.mjs';

// No timed snapshot saves while a test runs: only the log keeps edits.
const NO_TIMED_SAVES = { REELMARK_SYNC_SAVE_DELAY_MS: '600000' };
// Every wait for the other process is bounded by this.
const WITHIN_MS = 10_000;
// Failed attempts to reach the database after which the client library, left to its own waits
// between attempts, waits 10 to 20 s before the next one.
const REFUSED_ATTEMPTS = 7;

let backend;
let pool;
let owner;
let shared;

before(async () => {
  backend = await startBackend();
  pool = openDatabase({ databaseUrl: null, socketDir: join(backend.dataDir, 'run') });
  owner = await backend.signedInUser('fleet-owner');
  shared = await mkdtemp(join(tmpdir(), 'reelmark-sync-files-'));
});

after(async () => {
  await pool?.end();
  await backend?.stop();
  await rm(shared, { recursive: true, force: true });
});

const startMember = (options = {}) =>
  startSync(backend, { env: NO_TIMED_SAVES, ...options, args: ['--files-dir', shared, ...(options.args ?? [])] });

const roomUrl = (sync, board) => `${sync.url.replace('http', 'ws')}/rooms/${board.documentId}?token=${owner.token}`;

const shapeIds = (hello) =>
  Object.entries(hello.diff)
    .filter(([id, [op]]) => id.startsWith('shape:') && op === 'put')
    .map(([id]) => id)
    .sort();

// Resolves once the socket has closed; rejects when it is still open after WITHIN_MS.
function closedWithin(socket, what) {
  if (socket.readyState === socket.CLOSED) return Promise.resolve();
  return Promise.race([
    once(socket, 'close'),
    sleep(WITHIN_MS, null, { ref: false }).then(() => assert.fail(`${what} was not closed within ${WITHIN_MS} ms`)),
  ]);
}

// Whether the room's stored state (snapshot or log) names the shape anywhere.
async function storedMentions(room, shapeId) {
  const { rows } = await pool.query(
    `select exists (select from reelmark_sync.room_snapshots where room = $1 and pg_catalog.strpos(snapshot::text, $2) > 0)
         or exists (select from reelmark_sync.room_changes where room = $1 and pg_catalog.strpos(changes::text, $2) > 0) as found`,
    [room, shapeId],
  );
  return rows[0].found;
}

async function crash(sync) {
  process.kill(sync.pid, 'SIGKILL');
  assert.equal((await sync.exited).signal, 'SIGKILL');
}

test('a room answered on a killed process opens on the other with every change, and moves back when the first returns', async () => {
  const board = await projectWithBoard(owner, 'Fleet Board');
  let first = await startMember();
  const second = await startMember();
  try {
    const writer = await roomClient(roomUrl(first, board));
    const ids = ['shape:fleet-one', 'shape:fleet-two', 'shape:fleet-three'];
    for (const [n, id] of ids.entries()) {
      assert.equal(await pushDiff(writer.socket, { [id]: ['put', colourCard(id, `a${n + 2}`, n * 220)] }, n), 'commit');
    }
    await crash(first);
    await closedWithin(writer.socket, 'the socket to the killed process');

    const moved = await roomClient(roomUrl(second, board));
    assert.deepEqual(shapeIds(moved.hello), [...ids].sort());
    assert.equal(
      await pushDiff(moved.socket, { 'shape:fleet-on-second': ['put', colourCard('shape:fleet-on-second', 'a5')] }, 0),
      'commit',
    );

    // The first process is back and the router sends the room to it again: the second closes the
    // room, whose client reconnects to the first and finds everything.
    first = await startMember();
    const back = await roomClient(roomUrl(first, board));
    await closedWithin(moved.socket, 'the room on the process that lost it');
    assert.deepEqual(shapeIds(back.hello), [...ids, 'shape:fleet-on-second'].sort());
    assert.equal(await pushDiff(back.socket, { 'shape:fleet-back': ['put', colourCard('shape:fleet-back', 'a6')] }, 0), 'commit');
    back.socket.close();
  } finally {
    await first.stop();
    await second.stop();
  }
});

test('a process that lost its room, frozen while the other took it, stores nothing of what it is sent afterwards', async () => {
  const board = await projectWithBoard(owner, 'Stale Board');
  const stale = await startMember();
  const owning = await startMember();
  try {
    const left = await roomClient(roomUrl(stale, board));
    assert.equal(await pushDiff(left.socket, { 'shape:before': ['put', colourCard('shape:before', 'a2')] }, 0), 'commit');

    // Frozen, the stale process hears neither the take nor its client until it thaws; whichever it
    // handles first, the write it was sent meanwhile must not be stored.
    process.kill(stale.pid, 'SIGSTOP');
    let answer = null;
    try {
      const right = await roomClient(roomUrl(owning, board));
      assert.deepEqual(shapeIds(right.hello), ['shape:before']);
      assert.equal(await pushDiff(right.socket, { 'shape:owner': ['put', colourCard('shape:owner', 'a3')] }, 0), 'commit');
      void pushDiff(left.socket, { 'shape:stale': ['put', colourCard('shape:stale', 'a4')] }, 1).then((action) => (answer = action));
    } finally {
      process.kill(stale.pid, 'SIGCONT');
    }
    // An answer would have come before the close, on the same socket.
    await closedWithin(left.socket, 'the room on the stale process');
    assert.equal(answer, null, 'the stale process answered the write');
    assert.equal(await storedMentions(board.documentId, 'shape:stale'), false, 'the stale write was stored');
    assert.equal(await storedMentions(board.documentId, 'shape:owner'), true);
  } finally {
    await stale.stop();
    await owning.stop();
  }
});

// Whether a take of a room's lease is waiting for a lock.
async function takeWaits() {
  const { rows } = await pool.query(
    `select count(*)::int as waiting from pg_catalog.pg_stat_activity
     where wait_event_type = 'Lock' and pg_catalog.strpos(query, 'insert into reelmark_sync.room_leases') > 0`,
  );
  return rows[0].waiting > 0;
}

test('writes under a taken lease are refused, and a write the old owner had under way is in what the new owner reads', async () => {
  const room = `fleet-lease-${Date.now()}`;
  const change = (id, clock) => ({ clock, changes: { puts: [{ state: { id }, lastChangedClock: clock }], deletes: {}, full: false } });
  const { epoch: old } = await takeRoom(pool, room);
  await appendChanges(pool, room, old, change('shape:kept', 1));

  // The old owner's append holds the lease row while the new owner takes it.
  let taken;
  await pool.transaction(async (client) => {
    await appendChanges(client, room, old, change('shape:racing', 2));
    taken = takeRoom(pool, room);
    for (let waited = 0; !(await takeWaits()); waited += 50) {
      assert.ok(waited < WITHIN_MS, 'the take never waited for the append under way');
      await sleep(50);
    }
  });
  const { epoch, changes } = await taken;
  assert.ok(BigInt(epoch) > BigInt(old));
  assert.deepEqual(
    changes.map((row) => row.changes.puts[0].state.id),
    ['shape:kept', 'shape:racing'],
  );

  await assert.rejects(appendChanges(pool, room, old, change('shape:late', 3)), RoomLeaseLost);
  await assert.rejects(saveSnapshot(pool, room, old, { documentClock: 3, documents: [] }), RoomLeaseLost);
  assert.equal(await storedMentions(room, 'shape:late'), false);
  const { rows } = await pool.query('select count(*)::int as saved from reelmark_sync.room_snapshots where room = $1', [room]);
  assert.equal(rows[0].saved, 0);
  await saveSnapshot(pool, room, epoch, { documentClock: 2, documents: [] });
});

test('an asset uploaded through one process is served by the other from the shared folder', async () => {
  const board = await projectWithBoard(owner, 'Shared Files Board');
  const one = await startMember();
  const other = await startMember();
  try {
    const bytes = Buffer.from('\x89PNG\r\n\x1a\nshared between processes');
    const query = new URLSearchParams({ projectId: board.projectId, documentId: board.documentId, contentType: 'image/png' });
    const reply = await fetch(`${one.url}/assets/upload?${query}`, {
      method: 'POST',
      headers: { authorization: `Bearer ${owner.token}`, 'content-type': 'image/png' },
      body: bytes,
    });
    assert.equal(reply.status, 200, await reply.clone().text());
    const { pathname } = new URL((await reply.json()).url);
    const served = await fetch(`${other.url}${pathname}`);
    assert.equal(served.status, 200);
    assert.deepEqual(Buffer.from(await served.arrayBuffer()), bytes);
  } finally {
    await one.stop();
    await other.stop();
  }
});

test('removing a room\u2019s guests through one process ends their connections to the other', async () => {
  const board = await projectWithBoard(owner, 'Kick Board');
  const routed = await startMember();
  const serving = await startMember();
  try {
    const guest = await sharedWithGuest(backend, owner, board.documentId, 'edit');
    const query = new URLSearchParams({ share: guest.token, guest: guest.guestSecret });
    const { socket } = await roomClient(`${serving.url.replace('http', 'ws')}/rooms/${board.documentId}?${query}`);
    const closed = once(socket, 'close');
    const reply = await fetch(`${routed.url}/rooms/${board.documentId}/kick?reason=access_revoked`, {
      method: 'POST',
      headers: { authorization: `Bearer ${owner.token}` },
    });
    assert.equal(reply.status, 204, await reply.text());
    await closedWithin(socket, 'the guest\u2019s connection to the other process');
    const [code, reason] = await closed;
    assert.deepEqual([code, reason.toString()], [4099, TLSyncErrorCloseEventReason.FORBIDDEN]);
  } finally {
    await routed.stop();
    await serving.stop();
  }
});

// A TCP door to the database's socket that can drop every connection through it, as a failover
// of the database does, and refuse new ones for a while.
async function databaseDoor() {
  const connections = new Set();
  let refusing = false;
  let refused = 0;
  const server = createServer((client) => {
    if (refusing) {
      // Counted by what the connection names itself: the service's pool, not its listeners.
      client.once('data', (startup) => {
        if (startup.includes('\0reelmark-sync\0')) refused += 1;
        client.destroy();
      });
      return;
    }
    const upstream = connect(join(backend.dataDir, 'run', '.s.PGSQL.5432'));
    for (const [from, to] of [
      [client, upstream],
      [upstream, client],
    ]) {
      connections.add(from);
      from.on('error', () => to.destroy());
      from.on('close', () => {
        connections.delete(from);
        to.destroy();
      });
      from.pipe(to);
    }
  });
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const dropAll = () => {
    for (const socket of connections) socket.destroy();
  };
  return {
    port: server.address().port,
    dropAll,
    refuse: () => {
      refusing = true;
      dropAll();
    },
    admit: () => (refusing = false),
    /** How many connections of the service's pool it refused. */
    refused: () => refused,
    close: () => {
      dropAll();
      return new Promise((closed) => server.close(closed));
    },
  };
}

// A port on which nothing listens: a database host that is down.
async function deadPort() {
  const server = createServer().listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  await new Promise((closed) => server.close(closed));
  return port;
}

test('a multi-host database address finds the live host, and the service goes on after its connections drop', async () => {
  const board = await projectWithBoard(owner, 'Failover Board');
  const door = await databaseDoor();
  const url = `postgres://postgres@127.0.0.1:${await deadPort()},127.0.0.1:${door.port}/postgres?target_session_attrs=read-write`;
  const sync = await startMember({ args: ['--database-url', url] });
  const peer = await startMember();
  try {
    const client = await roomClient(roomUrl(sync, board));
    assert.equal(await pushDiff(client.socket, { 'shape:before-drop': ['put', colourCard('shape:before-drop', 'a2')] }, 0), 'commit');

    door.dropAll();
    assert.equal(await pushDiff(client.socket, { 'shape:after-drop': ['put', colourCard('shape:after-drop', 'a3')] }, 1), 'commit');
    assert.equal(await storedMentions(board.documentId, 'shape:after-drop'), true);

    // Only the announcement of the take, heard on the replaced listening connection (or the
    // check made when it listens again), tells it that the room has moved.
    door.dropAll();
    const moved = await roomClient(roomUrl(peer, board));
    await closedWithin(client.socket, 'the room after its listening connection dropped');
    assert.deepEqual(shapeIds(moved.hello), ['shape:after-drop', 'shape:before-drop']);
    moved.socket.close();
  } finally {
    await sync.stop();
    await peer.stop();
    await door.close();
  }
});

test('a client that opens a room while the database cannot be reached is not refused, and gets the room soon after it is back', async () => {
  const board = await projectWithBoard(owner, 'Outage Board');
  const door = await databaseDoor();
  const sync = await startMember({ args: ['--database-url', `postgres://postgres@127.0.0.1:${door.port}/postgres`] });
  try {
    door.refuse();
    // The outage lasts until the service's waits between attempts to reach the database have
    // grown as far as they go.
    const outageEnd = Date.now() + 6 * WITHIN_MS;
    let admittedAt = null;
    let ended = false;
    void (async () => {
      while (!ended && door.refused() < REFUSED_ATTEMPTS) await sleep(50);
      door.admit();
      admittedAt = Date.now();
    })();
    const sinceReturn = () => Date.now() - admittedAt;
    try {
      // As the room client does, it reconnects until the room opens.
      for (;;) {
        const opened = await roomClient(roomUrl(sync, board)).catch((error) => error);
        if (!(opened instanceof Error)) {
          assert.notEqual(admittedAt, null, 'the room opened while the database could not be reached');
          assert.ok(sinceReturn() < WITHIN_MS, `the room opened ${sinceReturn()} ms after the database's return`);
          assert.deepEqual(shapeIds(opened.hello), []);
          opened.socket.close();
          break;
        }
        assert.match(opened.message, /closed the connection: 1005/);
        if (admittedAt === null) assert.ok(Date.now() < outageEnd, `the service tried the database only ${door.refused()} times`);
        else assert.ok(sinceReturn() < WITHIN_MS, `the room did not open within ${WITHIN_MS} ms of the database's return`);
        await sleep(100);
      }
    } finally {
      ended = true;
    }
  } finally {
    await sync.stop();
    await door.close();
  }
});
