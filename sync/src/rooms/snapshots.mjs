// A room's stored state in the database: its last saved snapshot, the log of changes made since,
// and its lease (which process serves it, under which epoch). Every statement here is one
// transaction: a snapshot replaces the whole room and removes the log rows it covers at once, so a
// crash keeps either the previous state or the new one. Writes are fenced by the lease: each one
// locks the lease row as it stands under the writer's epoch, so it either commits before a newer
// lease is taken (whose owner then reads it) or stores nothing and fails with RoomLeaseLost.

/** A write refused because another process has taken the room since it was opened here. */
export class RoomLeaseLost extends Error {
  constructor(room) {
    super(`room ${room} is now served under a newer lease`);
    this.name = 'RoomLeaseLost';
  }
}

export const LEASE_CHANNEL = 'room_lease_taken';

const HOLDS_LEASE = 'select from reelmark_sync.room_leases where room = $1 and epoch = $2::bigint for share';

/**
 * Takes the room's lease and reads the room under it, in one transaction: {epoch, snapshot (null
 * when never saved), changes (log rows {clock, changes} in clock order)}. A write of the previous
 * owner either is in what is read or is refused.
 */
export function takeRoom(pool, room) {
  return pool.transaction(async (client) => {
    const { rows: taken } = await client.query(
      `insert into reelmark_sync.room_leases (room, epoch) values ($1, pg_catalog.nextval('reelmark_sync.room_lease_epochs'))
       on conflict (room) do update set epoch = excluded.epoch
       returning epoch::text`,
      [room],
    );
    const epoch = taken[0].epoch;
    await client.query('select pg_catalog.pg_notify($1, $2)', [LEASE_CHANNEL, JSON.stringify({ room, epoch })]);
    const { rows } = await client.query(
      `select (select snapshot from reelmark_sync.room_snapshots where room = $1) as snapshot,
              coalesce((select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('clock', clock, 'changes', changes) order by clock)
                        from reelmark_sync.room_changes where room = $1), '[]'::jsonb) as changes`,
      [room],
    );
    return { epoch, snapshot: rows[0].snapshot, changes: rows[0].changes };
  });
}

/** The current epochs ({room: epoch}) of those of `rooms` that have a lease. */
export async function leaseEpochs(pool, rooms) {
  const { rows } = await pool.query('select room, epoch::text from reelmark_sync.room_leases where room = any($1::text[])', [rooms]);
  return Object.fromEntries(rows.map((row) => [row.room, row.epoch]));
}

export async function saveSnapshot(pool, room, epoch, snapshot) {
  const { rowCount } = await pool.query(
    `with lease as (${HOLDS_LEASE}),
     covered as (delete from reelmark_sync.room_changes where room = $1 and clock <= $4::bigint and exists (select from lease))
     insert into reelmark_sync.room_snapshots (room, snapshot, document_clock, updated_at)
     select $1, $3::jsonb, $4::bigint, pg_catalog.now() from lease
     on conflict (room) do update
       set snapshot = excluded.snapshot, document_clock = excluded.document_clock, updated_at = excluded.updated_at`,
    [room, epoch, snapshot, snapshot.documentClock ?? 0],
  );
  if (!rowCount) throw new RoomLeaseLost(room);
}

/**
 * Appends one log row: the room's changes up to `clock`. An append retried after a lost reply
 * may find its row already there; the changes up to one clock are the same each time.
 */
export async function appendChanges(pool, room, epoch, { clock, changes }) {
  const { rowCount } = await pool.query(
    `with lease as (${HOLDS_LEASE})
     insert into reelmark_sync.room_changes (room, clock, changes)
     select $1, $3::bigint, $4::jsonb from lease
     on conflict (room, clock) do update set changes = excluded.changes`,
    [room, epoch, clock, changes],
  );
  if (!rowCount) throw new RoomLeaseLost(room);
}

export async function deleteSnapshots(pool, rooms) {
  if (!rooms.length) return;
  await pool.query(
    `with changes as (delete from reelmark_sync.room_changes where room = any($1::text[])),
     leases as (delete from reelmark_sync.room_leases where room = any($1::text[]))
     delete from reelmark_sync.room_snapshots where room = any($1::text[])`,
    [rooms],
  );
}
