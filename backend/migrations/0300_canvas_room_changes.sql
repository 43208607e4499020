-- room_changes: the changes a canvas room has made since its saved snapshot, written before the
-- room tells any client of them, so an answered edit survives a crash of the sync service. A row
-- holds the records changed up to `clock`, each with the clock of its last change, and the ids
-- removed, each with the clock of its removal (or, when the room no longer remembered every
-- removal, the whole room). Rows are replayed in clock order over the snapshot when the room
-- loads, and removed by the snapshot save that covers them, in the same transaction.
create table reelmark_sync.room_changes (
  room text not null,
  clock bigint not null check (clock > 0),
  changes jsonb not null,
  primary key (room, clock)
);
comment on table reelmark_sync.room_changes is 'Changes of one canvas room since its saved snapshot, up to a clock.';

alter table reelmark_sync.room_changes enable row level security;
revoke all on table reelmark_sync.room_changes from public, anon, authenticated;
