// What one compaction of a room's stored CRDT rows writes: their merge as one state, or nothing new
// when the newest row already holds every other. Rows that cannot be read as updates are left out
// of the merge and stay stored as they are.
import * as Y from 'yjs';

const bytesOf = (state) => new Uint8Array(Buffer.from(state, 'base64'));

function decodes(bytes) {
  try {
    Y.decodeUpdate(bytes);
    return true;
  } catch {
    return false;
  }
}

/**
 * rows: the room's rows {seq, state (Base64)}, oldest first. Answers null when there is nothing
 * to merge, else {state, merged}: the rows `merged` are to be removed and, unless `state` is null,
 * replaced by that Base64 state.
 */
export function planCompaction(rows) {
  const readable = rows.map((row) => ({ seq: row.seq, bytes: bytesOf(row.state) })).filter((row) => decodes(row.bytes));
  if (readable.length < 2) return null;
  const newest = readable.at(-1);
  const older = readable.slice(0, -1);

  const doc = new Y.Doc();
  try {
    Y.applyUpdate(doc, newest.bytes);
    let changed = false;
    doc.on('update', () => (changed = true));
    for (const row of older) Y.applyUpdate(doc, row.bytes);
    if (!changed) return { state: null, merged: older.map((row) => row.seq) };
    return { state: Buffer.from(Y.encodeStateAsUpdate(doc)).toString('base64'), merged: readable.map((row) => row.seq) };
  } finally {
    doc.destroy();
  }
}
