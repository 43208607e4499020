// A room's state as it is stored: the whole room as a snapshot, what changed in it after a clock
// as a row of its change log, and those rows laid over a saved snapshot again. Records keep the
// clock of their last change and removals the clock of their removal, so a replayed room answers
// reconnecting clients exactly as the room before it did.

/**
 * The whole room in `storage` (its in-memory storage), comment records included: the room
 * library keeps them in a lane of their own.
 */
export function roomSnapshot(storage) {
  const snapshot = storage.getSnapshot();
  return { ...snapshot, documents: [...snapshot.documents, ...storage.getObjectsSnapshot()] };
}

/**
 * The changes of `storage` (both record lanes) after `since`:
 * {clock, changes: {puts, deletes, full}}. When the room has forgotten removals made after
 * `since` (old ones are pruned), the row holds the whole room instead, says so in `full` and
 * names the clock from which the room still knows its removals.
 */
export function changesSince(storage, since) {
  const full = since < storage.tombstoneHistoryStartsAtClock.get();
  const puts = [];
  for (const lane of [storage.documents, storage.objects]) {
    for (const entry of lane.values()) if (full || entry.lastChangedClock > since) puts.push(entry);
  }
  const deletes = {};
  for (const [id, clock] of storage.tombstones.entries()) if (full || clock > since) deletes[id] = clock;
  const changes = { puts, deletes, full };
  if (full) changes.tombstoneHistoryStartsAtClock = storage.tombstoneHistoryStartsAtClock.get();
  return { clock: storage.getClock(), changes };
}

/**
 * The saved room `base` with the log `rows` ({clock, changes}) laid over it in clock order. Rows
 * at or below the snapshot's clock are already in it and are skipped, so replaying is the same
 * however often it runs.
 */
export function replayChanges(base, rows) {
  const later = rows.filter((row) => row.clock > base.documentClock).sort((a, b) => a.clock - b.clock);
  if (!later.length) return base;
  const documents = new Map(base.documents.map((entry) => [entry.state.id, entry]));
  let tombstones = { ...base.tombstones };
  let { tombstoneHistoryStartsAtClock } = base;
  for (const { changes } of later) {
    if (changes.full) {
      documents.clear();
      tombstones = {};
      tombstoneHistoryStartsAtClock = changes.tombstoneHistoryStartsAtClock;
    }
    for (const entry of changes.puts) {
      documents.set(entry.state.id, entry);
      delete tombstones[entry.state.id];
    }
    for (const [id, clock] of Object.entries(changes.deletes)) {
      documents.delete(id);
      tombstones[id] = clock;
    }
  }
  return { ...base, documentClock: later.at(-1).clock, tombstoneHistoryStartsAtClock, documents: [...documents.values()], tombstones };
}
