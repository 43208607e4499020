// One compaction of a room's stored CRDT rows, in one transaction: the room's compaction lock, its
// rows, then their merge written in place of exactly the rows read. A crash before the commit
// leaves the old rows; a row stored meanwhile was not read, so it stays beside the merge.
import { planCompaction } from './mergeStates.mjs';

/** Answers how many rows it read and how many of those (or their merge) the room keeps. */
export function compactRoom(pool, room) {
  return pool.transaction(async (client) => {
    const { rows } = await client.query('select seq, state from reelmark_sync.yjs_states_to_compact($1)', [room]);
    const plan = planCompaction(rows);
    if (!plan) return { before: rows.length, after: rows.length };
    await client.query('select reelmark_sync.replace_yjs_states($1, $2, $3)', [room, plan.state, plan.merged]);
    return { before: rows.length, after: rows.length - plan.merged.length + (plan.state === null ? 0 : 1) };
  });
}
