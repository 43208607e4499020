// What a room has answered survives a crash of the service: a change is logged in the database
// before its "commit" leaves the room (a failed write is retried and the answer waits for it), and
// a restarted service replays the log over the last snapshot, the same however often it restarts.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { openDatabase } from '../src/database.mjs';
import { projectWithBoard } from './support/canvasRecords.mjs';
import { colourCard, pushDiff, roomClient } from './support/roomProtocol.mjs';
import { startSync } from './support/syncService.mjs';

// Long enough that no timed snapshot save happens while a test runs: only the log can keep edits.
const NO_TIMED_SAVES = { env: { REELMARK_SYNC_SAVE_DELAY_MS: '600000' } };

let backend;
let pool;
let owner;

before(async () => {
  backend = await startBackend();
  pool = openDatabase({ databaseUrl: null, socketDir: join(backend.dataDir, 'run') });
  owner = await backend.signedInUser('durable-owner');
});

after(async () => {
  await pool?.end();
  await backend?.stop();
});

const connect = (sync, board) => roomClient(`${sync.url.replace('http', 'ws')}/rooms/${board.documentId}?token=${owner.token}`);

// Ends the service the hard way, as a crash would: nothing it holds in memory is saved.
async function crash(sync, socket) {
  process.kill(sync.pid, 'SIGKILL');
  assert.equal((await sync.exited).signal, 'SIGKILL');
  socket.terminate();
}

// The shapes a newly connected client is given (its first diff also names removed records).
const shapeIds = (hello) =>
  Object.entries(hello.diff)
    .filter(([id, [op]]) => id.startsWith('shape:') && op === 'put')
    .map(([id]) => id)
    .sort();

async function stored(room) {
  const { rows } = await pool.query(
    `select (select document_clock from reelmark_sync.room_snapshots where room = $1) as clock,
            (select count(*)::int from reelmark_sync.room_changes where room = $1) as changes`,
    [room],
  );
  return { clock: rows[0].clock === null ? null : Number(rows[0].clock), changes: rows[0].changes };
}

test('shapes the room committed are all there after the service is killed right after the last commit', async () => {
  const board = await projectWithBoard(owner, 'Crash Board');
  const first = await startSync(backend, NO_TIMED_SAVES);
  const { socket } = await connect(first, board);
  const ids = ['shape:crash-one', 'shape:crash-two', 'shape:crash-three'];
  for (const [n, id] of ids.entries()) {
    assert.equal(await pushDiff(socket, { [id]: ['put', colourCard(id, `a${n + 2}`, n * 220)] }, n), 'commit');
  }
  await crash(first, socket);

  const restarted = await startSync(backend);
  try {
    const reader = await connect(restarted, board);
    assert.deepEqual(shapeIds(reader.hello), [...ids].sort());
    reader.socket.close();
  } finally {
    await restarted.stop();
  }
});

test('a restart after a saved snapshot brings back neither removed shapes nor old versions, however often it runs', async () => {
  const board = await projectWithBoard(owner, 'Replay Board');
  let sync = await startSync(backend, NO_TIMED_SAVES);
  try {
    let client = await connect(sync, board);
    let clock = 0;
    const push = async (diff) => assert.equal(await pushDiff(client.socket, diff, clock++), 'commit');
    await push({ 'shape:kept': ['put', colourCard('shape:kept', 'a2')] });
    await push({ 'shape:removed-early': ['put', colourCard('shape:removed-early', 'a3')] });
    await push({ 'shape:removed-early': ['remove'] });

    // The last client leaving saves the room; the snapshot takes the log rows it covers with it.
    client.socket.close();
    for (let waited = 0; (await stored(board.documentId)).clock === null; waited += 1) {
      assert.ok(waited < 600, 'the room was not saved after its last client left');
      await sleep(50);
    }
    assert.equal((await stored(board.documentId)).changes, 0);

    client = await connect(sync, board);
    clock = 0;
    await push({ 'shape:removed-late': ['put', colourCard('shape:removed-late', 'a4')] });
    await push({ 'shape:kept': ['patch', { x: ['put', 500] }] });
    await push({ 'shape:removed-late': ['remove'] });
    await crash(sync, client.socket);

    for (let restart = 1; restart <= 2; restart += 1) {
      sync = await startSync(backend, NO_TIMED_SAVES);
      client = await connect(sync, board);
      assert.deepEqual(shapeIds(client.hello), ['shape:kept'], `restart ${restart}`);
      assert.equal(client.hello.diff['shape:kept'][1].x, 500, `restart ${restart}`);
      await crash(sync, client.socket);
    }
  } finally {
    await sync.stop();
  }
});

test('while the log cannot be written the room holds its answer, and gives it once a retry has stored the change', async () => {
  const board = await projectWithBoard(owner, 'Outage Board');
  const sync = await startSync(backend, NO_TIMED_SAVES);
  const refusal = `room_changes_refused_${board.documentId.replaceAll('-', '_')}`;
  try {
    const { socket } = await connect(sync, board);
    await pool.query(`alter table reelmark_sync.room_changes add constraint ${refusal} check (room <> '${board.documentId}') not valid`);
    let answer = null;
    const answered = pushDiff(socket, { 'shape:held': ['put', colourCard('shape:held', 'a2')] }, 0).then((action) => (answer = action));
    for (let waited = 0; !sync.output().includes(`logging the changes of room ${board.documentId} failed`); waited += 1) {
      assert.ok(waited < 600, 'the service never tried to log the change');
      await sleep(50);
    }
    assert.equal(answer, null, 'no answer before the change is stored');

    await pool.query(`alter table reelmark_sync.room_changes drop constraint ${refusal}`);
    assert.equal(await answered, 'commit');
    assert.equal((await stored(board.documentId)).changes, 1);
    socket.close();
  } finally {
    await pool.query(`alter table reelmark_sync.room_changes drop constraint if exists ${refusal}`);
    await sync.stop();
  }
});
