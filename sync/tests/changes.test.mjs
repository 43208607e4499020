// A room's change log rows laid over its snapshot give the room back exactly: later rows win in
// clock order, rows the snapshot covers change nothing, and replaying twice is replaying once.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { DEFAULT_INITIAL_SNAPSHOT, InMemorySyncStorage } from '@tldraw/sync-core';

import { changesSince, replayChanges, roomSnapshot } from '../src/rooms/changes.mjs';

const shape = (id, x = 0) => ({ id, typeName: 'shape', x });
const entry = (state, lastChangedClock) => ({ state, lastChangedClock });

const base = {
  ...DEFAULT_INITIAL_SNAPSHOT,
  documentClock: 5,
  documents: [entry(shape('shape:a'), 3), entry(shape('shape:b'), 5)],
  tombstones: { 'shape:gone': 4 },
  tombstoneHistoryStartsAtClock: 0,
};

// The room as a comparable value: records by id, whatever order the lanes list them in.
const contents = (snapshot) => ({
  documentClock: snapshot.documentClock,
  tombstoneHistoryStartsAtClock: snapshot.tombstoneHistoryStartsAtClock,
  documents: [...snapshot.documents].sort((a, b) => a.state.id.localeCompare(b.state.id)),
  tombstones: snapshot.tombstones,
});

test('log rows over a snapshot', async (t) => {
  const cases = [
    {
      name: 'rows the snapshot covers change nothing, not even a record removed since',
      rows: [{ clock: 4, changes: { puts: [entry(shape('shape:gone', 9), 2)], deletes: { 'shape:a': 4 }, full: false } }],
      expected: contents(base),
    },
    {
      name: 'later rows win in clock order whatever order they come in',
      rows: [
        { clock: 7, changes: { puts: [], deletes: { 'shape:a': 7 }, full: false } },
        { clock: 6, changes: { puts: [entry(shape('shape:a', 40), 6), entry(shape('shape:gone', 60), 6)], deletes: {}, full: false } },
      ],
      expected: {
        documentClock: 7,
        tombstoneHistoryStartsAtClock: 0,
        documents: [entry(shape('shape:b'), 5), entry(shape('shape:gone', 60), 6)],
        tombstones: { 'shape:a': 7 },
      },
    },
    {
      name: 'a row of the whole room replaces it, with the removals it still knew',
      rows: [
        {
          clock: 9,
          changes: { puts: [entry(shape('shape:c'), 8)], deletes: { 'shape:b': 9 }, full: true, tombstoneHistoryStartsAtClock: 8 },
        },
      ],
      expected: {
        documentClock: 9,
        tombstoneHistoryStartsAtClock: 8,
        documents: [entry(shape('shape:c'), 8)],
        tombstones: { 'shape:b': 9 },
      },
    },
  ];
  for (const { name, rows, expected } of cases) {
    await t.test(name, () => {
      const once = replayChanges(base, rows);
      assert.deepEqual(contents(once), expected);
      assert.deepEqual(contents(replayChanges(once, rows)), expected, 'replayed twice');
    });
  }
});

test('rows taken from a room after its snapshot give the room back, comments and forgotten removals included', () => {
  const storage = new InMemorySyncStorage({ objectTypes: ['comment'] });
  const change = (work) => storage.transaction(work);
  change((txn) => txn.set('shape:kept', shape('shape:kept')));
  const snapshot = roomSnapshot(storage);

  const rows = [];
  const logged = () => rows.push(changesSince(storage, rows.at(-1)?.clock ?? snapshot.documentClock));
  change((txn) => txn.set('shape:brief', shape('shape:brief')));
  change((txn) => txn.set('comment:note', { id: 'comment:note', typeName: 'comment' }));
  logged();
  change((txn) => txn.delete('shape:brief'));
  change((txn) => txn.set('shape:kept', shape('shape:kept', 500)));
  logged();
  change((txn) => txn.set('shape:brief', shape('shape:brief', 20)));
  // The room forgets its removals up to now, as its pruning does: the next row holds it all.
  storage.tombstoneHistoryStartsAtClock.set(storage.getClock());
  storage.tombstones.deleteMany([...storage.tombstones.keys()]);
  change((txn) => txn.delete('page:page'));
  logged();
  assert.equal(rows.at(-1).changes.full, true);

  const replayed = replayChanges(snapshot, rows);
  assert.deepEqual(contents(replayed), contents(roomSnapshot(storage)));
  assert.deepEqual(contents(replayChanges(replayed, rows)), contents(replayed), 'replayed twice');
  const reloaded = new InMemorySyncStorage({ snapshot: replayed, objectTypes: ['comment'] });
  assert.deepEqual(contents(roomSnapshot(reloaded)), contents(replayed), 'loaded into a room');
});
