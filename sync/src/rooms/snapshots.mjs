// A room's stored state in the database: its last saved snapshot and the log of changes made
// since. Every statement here is one transaction: a snapshot replaces the whole room and removes
// the log rows it covers at once, so a crash keeps either the previous state or the new one.

/** The room's snapshot (null when never saved) and its log rows ({clock, changes}) in clock order, as one reading. */
export async function loadRoom(pool, room) {
  const { rows } = await pool.query(
    `select (select snapshot from reelmark_sync.room_snapshots where room = $1) as snapshot,
            coalesce((select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('clock', clock, 'changes', changes) order by clock)
                      from reelmark_sync.room_changes where room = $1), '[]'::jsonb) as changes`,
    [room],
  );
  return { snapshot: rows[0].snapshot, changes: rows[0].changes };
}

export async function saveSnapshot(pool, room, snapshot) {
  await pool.query(
    `with covered as (delete from reelmark_sync.room_changes where room = $1 and clock <= $3)
     insert into reelmark_sync.room_snapshots (room, snapshot, document_clock, updated_at)
     values ($1, $2, $3, pg_catalog.now())
     on conflict (room) do update
       set snapshot = excluded.snapshot, document_clock = excluded.document_clock, updated_at = excluded.updated_at`,
    [room, JSON.stringify(snapshot), snapshot.documentClock ?? 0],
  );
}

/**
 * Appends one log row: the room's changes up to `clock`. An append retried after a lost reply
 * may find its row already there; the changes up to one clock are the same each time.
 */
export async function appendChanges(pool, room, { clock, changes }) {
  await pool.query(
    `insert into reelmark_sync.room_changes (room, clock, changes) values ($1, $2, $3)
     on conflict (room, clock) do update set changes = excluded.changes`,
    [room, clock, JSON.stringify(changes)],
  );
}

export async function deleteSnapshots(pool, rooms) {
  if (!rooms.length) return;
  await pool.query(
    `with changes as (delete from reelmark_sync.room_changes where room = any($1::text[]))
     delete from reelmark_sync.room_snapshots where room = any($1::text[])`,
    [rooms],
  );
}
