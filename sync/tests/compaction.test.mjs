// The stored CRDT rows of a document are merged into about one copy of it: whole states stored by
// several writers become one row, nothing is lost when the compaction dies before its commit or
// when a writer stores while it runs, and the service compacts on its own once rows are stored.
import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';

import * as Y from 'yjs';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { openDatabase } from '../src/database.mjs';
import { compactRoom } from '../src/documents/compactRoom.mjs';
import { startSync } from './support/syncService.mjs';

let backend;
let pool;

before(async () => {
  backend = await startBackend();
  pool = openDatabase({ databaseUrl: null, socketDir: join(backend.dataDir, 'run') });
});

after(async () => {
  await pool?.end();
  await backend?.stop();
});

const base64 = (bytes) => Buffer.from(bytes).toString('base64');
const fullState = (doc) => base64(Y.encodeStateAsUpdate(doc));
const newRoom = () => `richdoc:${randomUUID()}`;

// A screenplay-sized document of one text, and a writer who opened it and typed `typed` at `at`.
function documentOf(text) {
  const doc = new Y.Doc();
  doc.getText('body').insert(0, text);
  return doc;
}
function writerOf(original, at, typed) {
  const doc = new Y.Doc();
  Y.applyUpdate(doc, Y.encodeStateAsUpdate(original));
  doc.getText('body').insert(at, typed);
  return doc;
}

async function store(room, state) {
  const { rows } = await pool.query('insert into public.document_yjs_states (room, state) values ($1, $2) returning seq', [room, state]);
  return rows[0].seq;
}

async function storedRows(room) {
  const { rows } = await pool.query('select seq, state from public.document_yjs_states where room = $1 order by seq', [room]);
  return rows;
}

// The document a reader builds from every stored row, as the editors load a room.
async function loadedText(room) {
  const doc = new Y.Doc();
  for (const row of await storedRows(room)) {
    try {
      Y.applyUpdate(doc, Buffer.from(row.state, 'base64'));
    } catch {
      // A row that does not apply is skipped by readers too.
    }
  }
  return doc.getText('body').toString();
}

const storedBytes = async (room) => (await storedRows(room)).reduce((sum, row) => sum + Buffer.from(row.state, 'base64').length, 0);

// The pool with a step run just before (or, with `afterwards`, just after) each statement of the
// compaction's transaction whose text contains `marker`; the step gets that connection's server
// process id.
function poolPausingAt(marker, step, { afterwards = false } = {}) {
  return {
    transaction: (work) =>
      pool.transaction(async (tx) => {
        const [{ pid }] = (await tx.query('select pg_catalog.pg_backend_pid() as pid')).rows;
        return work({
          async query(text, values) {
            const pausing = text.includes(marker);
            if (pausing && !afterwards) await step(pid);
            const result = await tx.query(text, values);
            if (pausing && afterwards) await step(pid);
            return result;
          },
        });
      }),
  };
}

const script = 'INT. FERRY DECK - NIGHT\n\nRain hammers the deck. MARA grips the rail.\n'.repeat(200);

test('the rows of several writers become one row that holds every edit and is about the size of the document', async () => {
  const cases = [
    {
      name: 'writers who typed apart',
      rows: (original) => [original, writerOf(original, 0, 'FADE IN:\n'), writerOf(original, script.length, 'THE END\n')],
      text: `FADE IN:\n${script}THE END\n`,
    },
    {
      name: 'the newest row holds the others',
      rows: (original) => {
        const first = writerOf(original, 0, 'FADE IN:\n');
        return [original, first, writerOf(first, first.getText('body').length, 'THE END\n')];
      },
      text: `FADE IN:\n${script}THE END\n`,
    },
  ];
  for (const { name, rows, text } of cases) {
    const room = newRoom();
    const original = documentOf(script);
    for (const doc of rows(original)) await store(room, fullState(doc));
    const everything = new Y.Doc();
    for (const row of await storedRows(room)) Y.applyUpdate(everything, Buffer.from(row.state, 'base64'));

    assert.deepEqual(await compactRoom(pool, room), { before: 3, after: 1 }, name);
    assert.equal(await loadedText(room), text, name);
    const documentBytes = Y.encodeStateAsUpdate(everything).length;
    assert.ok((await storedBytes(room)) <= documentBytes * 1.2, `${name}: ${await storedBytes(room)} stored for ${documentBytes}`);
  }
});

test('a room of one row, and a row that is not an update, are left as they are', async () => {
  const single = newRoom();
  const seq = await store(single, fullState(documentOf(script)));
  assert.deepEqual(await compactRoom(pool, single), { before: 1, after: 1 });
  assert.deepEqual(
    (await storedRows(single)).map((row) => row.seq),
    [seq],
  );

  const damaged = newRoom();
  const original = documentOf(script);
  const unreadable = await store(damaged, base64(new Uint8Array([0xff, 0xff, 0xff, 0xff, 0x07])));
  await store(damaged, fullState(original));
  await store(damaged, fullState(writerOf(original, 0, 'FADE IN:\n')));
  assert.deepEqual(await compactRoom(pool, damaged), { before: 3, after: 2 });
  const rows = await storedRows(damaged);
  assert.equal(rows[0].seq, unreadable);
  assert.equal(await loadedText(damaged), `FADE IN:\n${script}`);
});

test('a compaction that dies before its commit leaves the old rows as they were', async () => {
  const room = newRoom();
  const original = documentOf(script);
  await store(room, fullState(writerOf(original, 0, 'FADE IN:\n')));
  await store(room, fullState(writerOf(original, script.length, 'THE END\n')));
  const before = await storedRows(room);

  // The server process of the compaction's connection ends once the merge is written, before the
  // commit, as when the service or its connection dies at that moment.
  const dying = poolPausingAt(
    'replace_yjs_states',
    async (pid) => {
      await pool.query('select pg_catalog.pg_terminate_backend($1)', [pid]);
    },
    { afterwards: true },
  );
  await assert.rejects(compactRoom(dying, room));

  assert.deepEqual(await storedRows(room), before);
  assert.equal(await loadedText(room), `FADE IN:\n${script}THE END\n`);
});

test('a row stored while the room is compacted stays beside the merge', async () => {
  const room = newRoom();
  const original = documentOf(script);
  const opener = writerOf(original, 0, 'FADE IN:\n');
  await store(room, fullState(opener));
  await store(room, fullState(writerOf(original, script.length, 'THE END\n')));
  let late;

  // A writer stores its latest edit after the compaction has read the rows, before it writes.
  const racing = poolPausingAt('replace_yjs_states', async () => {
    const before = Y.encodeStateVector(opener);
    opener.getText('body').insert(0, 'COLD OPEN\n');
    late = await store(room, base64(Y.encodeStateAsUpdate(opener, before)));
  });
  assert.deepEqual(await compactRoom(racing, room), { before: 2, after: 1 });

  const rows = await storedRows(room);
  assert.equal(rows.length, 2);
  assert.ok(rows.some((row) => row.seq === late));
  assert.equal(await loadedText(room), `COLD OPEN\nFADE IN:\n${script}THE END\n`);
});

test('the service compacts rooms stored before it started and rooms stored while it runs', async () => {
  const waiting = newRoom();
  const original = documentOf(script);
  await store(waiting, fullState(writerOf(original, 0, 'FADE IN:\n')));
  await store(waiting, fullState(writerOf(original, script.length, 'THE END\n')));

  const sync = await startSync(backend, { env: { REELMARK_SYNC_COMPACT_DELAY_MS: '100' } });
  try {
    const live = `script:${randomUUID()}`;
    const scriptRows = async () => (await pool.query('select state from public.script_yjs_states where room = $1', [live])).rows;
    await pool.query('insert into public.script_yjs_states (room, state) values ($1, $2), ($1, $3)', [
      live,
      fullState(writerOf(original, 0, 'FADE IN:\n')),
      fullState(writerOf(original, script.length, 'THE END\n')),
    ]);

    const deadline = Date.now() + 30_000;
    while ((await storedRows(waiting)).length > 1 || (await scriptRows()).length > 1) {
      assert.ok(Date.now() < deadline, `not compacted within 30 s:\n${sync.output()}`);
      await sleep(50);
    }
    assert.equal(await loadedText(waiting), `FADE IN:\n${script}THE END\n`);
    const merged = new Y.Doc();
    Y.applyUpdate(merged, Buffer.from((await scriptRows())[0].state, 'base64'));
    assert.equal(merged.getText('body').toString(), `FADE IN:\n${script}THE END\n`);
  } finally {
    await sync.stop();
  }
});
