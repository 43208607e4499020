// Canvas rooms over the room protocol: what a room holds is saved in the database and survives a
// restart of the service; a read-only connection is told so and its writes never reach the room.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { openDatabase } from '../src/database.mjs';
import { projectWithBoard, sharedWithGuest } from './support/canvasRecords.mjs';
import { colourCard, pushDiff, roomClient } from './support/roomProtocol.mjs';
import { startSync } from './support/syncService.mjs';

let backend;
let sync;
let pool;
let owner;
let board;

before(async () => {
  backend = await startBackend();
  sync = await startSync(backend);
  pool = openDatabase({ databaseUrl: null, socketDir: join(backend.dataDir, 'run') });
  owner = await backend.signedInUser('owner');
  board = await projectWithBoard(owner);
});

after(async () => {
  await pool?.end();
  await sync?.stop();
  await backend?.stop();
});

const roomUrl = (query) => `${sync.url.replace('http', 'ws')}/rooms/${board.documentId}?${new URLSearchParams(query)}`;

// Pushes one new shape and resolves with the room's answer to it ("commit", "rebase" …).
const pushShape = (socket, id, clientClock) => pushDiff(socket, { [id]: ['put', colourCard(id, 'a2')] }, clientClock);

async function savedSnapshot() {
  const { rows } = await pool.query('select snapshot from reelmark_sync.room_snapshots where room = $1', [board.documentId]);
  return rows[0]?.snapshot ?? null;
}

const holds = (snapshot, id) => snapshot.documents.some((document) => document.state.id === id);

test('a room is saved when its last client leaves and comes back the same after a restart', async () => {
  const { socket } = await roomClient(roomUrl({ token: owner.token }));
  assert.equal(await pushShape(socket, 'shape:kept-card', 0), 'commit');
  socket.close();
  for (let waited = 0; !(await savedSnapshot()); waited += 1) {
    assert.ok(waited < 600, 'the room was not saved after its last client left');
    await sleep(50);
  }
  assert.ok(holds(await savedSnapshot(), 'shape:kept-card'));

  await sync.stop();
  sync = await startSync(backend);
  const again = await roomClient(roomUrl({ token: owner.token }));
  assert.ok(Object.hasOwn(again.hello.diff, 'shape:kept-card'), 'the restarted service loads the saved room');
  again.socket.close();
});

test('a view-link guest is connected read-only and its writes never reach the room', async () => {
  const link = await sharedWithGuest(backend, owner, board.documentId, 'view');
  const guest = await roomClient(roomUrl({ share: link.token, guest: link.guestSecret }));
  assert.equal(guest.hello.isReadonly, true);
  assert.equal(guest.hello.objectAccess, 'read');
  await pushShape(guest.socket, 'shape:guest-card', 0);

  const host = await roomClient(roomUrl({ token: owner.token }));
  assert.equal(host.hello.isReadonly, false);
  assert.ok(Object.hasOwn(host.hello.diff, 'shape:kept-card'));
  assert.ok(!Object.hasOwn(host.hello.diff, 'shape:guest-card'));
  guest.socket.close();
  host.socket.close();
});
