// Room snapshots in the database: the whole room replaced in one statement (one transaction),
// so a crash keeps either the previous snapshot or the new one.

export async function loadSnapshot(pool, room) {
  const { rows } = await pool.query('select snapshot from reelmark_sync.room_snapshots where room = $1', [room]);
  return rows[0]?.snapshot ?? null;
}

export async function saveSnapshot(pool, room, snapshot) {
  await pool.query(
    `insert into reelmark_sync.room_snapshots (room, snapshot, document_clock, updated_at)
     values ($1, $2, $3, pg_catalog.now())
     on conflict (room) do update
       set snapshot = excluded.snapshot, document_clock = excluded.document_clock, updated_at = excluded.updated_at`,
    [room, JSON.stringify(snapshot), snapshot.documentClock ?? 0],
  );
}

export async function deleteSnapshots(pool, rooms) {
  if (rooms.length) await pool.query('delete from reelmark_sync.room_snapshots where room = any($1::text[])', [rooms]);
}
