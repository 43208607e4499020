-- Compaction of the stored CRDT states of rich documents and screenplays. A room's stored rows grow
-- with every writer that stores before it has loaded the others' rows (each row then holds a whole
-- state), so the sync service merges them back into one row a moment after they were stored.
-- Each compaction runs in one transaction: it reads the room's rows, writes their merge and removes
-- exactly the rows it read, so a crash leaves either the old rows or the merged one, and a row
-- stored meanwhile stays beside the merge.

-- Tells the compactor which room has a new row ("yjs_state_stored", payload the room name).
create function reelmark_sync.announce_yjs_state() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  perform pg_catalog.pg_notify('yjs_state_stored', new.room);
  return null;
end
$$;
revoke execute on function reelmark_sync.announce_yjs_state() from public;

create trigger yjs_state_stored after insert on public.document_yjs_states
  for each row execute function reelmark_sync.announce_yjs_state();
create trigger yjs_state_stored after insert on public.script_yjs_states
  for each row execute function reelmark_sync.announce_yjs_state();

-- The rooms with more than one stored row (the compactor's sweep when it starts listening).
create function reelmark_sync.yjs_rooms_to_compact() returns setof text
language sql
stable
set search_path = ''
as $$
  select room from public.document_yjs_states group by room having pg_catalog.count(*) > 1
  union all
  select room from public.script_yjs_states group by room having pg_catalog.count(*) > 1;
$$;
revoke execute on function reelmark_sync.yjs_rooms_to_compact() from public;

-- Starts a compaction of the room: holds the room's compaction lock until the transaction ends,
-- so two compactors never merge the same rows twice, and answers the room's rows, oldest first.
create function reelmark_sync.yjs_states_to_compact(p_room text) returns table (seq bigint, state text)
language plpgsql
set search_path = ''
as $$
begin
  perform pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtextextended('yjs compaction ' || p_room, 0));
  if p_room like 'richdoc:%' then
    return query select s.seq, s.state from public.document_yjs_states s where s.room = p_room order by s.seq;
  elsif p_room like 'script:%' then
    return query select s.seq, s.state from public.script_yjs_states s where s.room = p_room order by s.seq;
  else
    raise exception 'no CRDT states are stored for the room "%"', p_room using errcode = '22023';
  end if;
end
$$;
revoke execute on function reelmark_sync.yjs_states_to_compact(text) from public;

-- Ends a compaction: removes the rows p_merged and, unless p_state is null (one of the rows kept
-- already holds all of them), stores their merge as a new row.
create function reelmark_sync.replace_yjs_states(p_room text, p_state text, p_merged bigint[]) returns void
language plpgsql
set search_path = ''
as $$
begin
  if p_room like 'richdoc:%' then
    if p_state is not null then
      insert into public.document_yjs_states (room, state, created_by) values (p_room, p_state, null);
    end if;
    delete from public.document_yjs_states where room = p_room and seq = any (p_merged);
  elsif p_room like 'script:%' then
    if p_state is not null then
      insert into public.script_yjs_states (room, state, created_by) values (p_room, p_state, null);
    end if;
    delete from public.script_yjs_states where room = p_room and seq = any (p_merged);
  else
    raise exception 'no CRDT states are stored for the room "%"', p_room using errcode = '22023';
  end if;
end
$$;
revoke execute on function reelmark_sync.replace_yjs_states(text, text, bigint[]) from public;
