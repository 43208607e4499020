-- seed_document_yjs_state: fills the room of a rich document that has never been edited with its
-- first state, once. Editors that open a never-edited document at the same moment each build the
-- state from the document's JSON snapshot; only the first of them stores it, the others get the
-- stored rows back and apply those instead of their own, so the content is never doubled. The
-- room's lock serialises the callers; the room's policies decide who may write.
create function public.seed_document_yjs_state(p_room text, p_state text) returns jsonb
language plpgsql
security invoker
set search_path = ''
as $$
declare
  v_seeded boolean := false;
begin
  if p_room not like 'richdoc:%' then
    raise exception 'only rich document rooms are seeded, not "%"', p_room using errcode = '22023';
  end if;
  perform pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtextextended(p_room, 0));
  if not exists (select 1 from public.document_yjs_states s where s.room = p_room) then
    insert into public.document_yjs_states (room, state) values (p_room, p_state);
    v_seeded := true;
  end if;
  return pg_catalog.jsonb_build_object(
    'seeded', v_seeded,
    'states', coalesce((select pg_catalog.jsonb_agg(s.state order by s.seq)
                        from public.document_yjs_states s where s.room = p_room), '[]'::jsonb));
end
$$;
revoke execute on function public.seed_document_yjs_state(text, text) from public, anon;
grant execute on function public.seed_document_yjs_state(text, text) to authenticated, service_role;
