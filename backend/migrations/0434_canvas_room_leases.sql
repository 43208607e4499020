-- room_leases: which sync process serves a canvas room. Several sync processes share the
-- database; a process that opens a room takes the room's lease, which gives it a new `epoch` from
-- one sequence (so no epoch is ever handed out twice, even after a room's row was removed). Every
-- write of the room's change log and snapshot names the epoch its room was opened under and
-- stores nothing once the lease holds another one: a process that lost the room (to a peer that
-- opened it after a failover, or on its way back) cannot store over its new owner's writes. A
-- taken lease is announced on "room_lease_taken" ({"room", "epoch"}) so that the old owner closes
-- the room and its clients reconnect to the new one.
create sequence reelmark_sync.room_lease_epochs;

create table reelmark_sync.room_leases (
  room text primary key,
  epoch bigint not null check (epoch > 0)
);
comment on table reelmark_sync.room_leases is 'The epoch under which one sync process serves a canvas room.';

alter table reelmark_sync.room_leases enable row level security;
revoke all on table reelmark_sync.room_leases from public, anon, authenticated;
revoke all on sequence reelmark_sync.room_lease_epochs from public, anon, authenticated;
