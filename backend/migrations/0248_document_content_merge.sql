-- Setting some top-level fields of a document's content in one statement, keeping the others.
-- Editors that keep small records of their own in the content (a markup's legend and the record
-- of its placed pages) write them this way, so two clients saving different fields at the same
-- moment never undo each other's write, as reading the content and writing it back would.
-- Security invoker: the documents policies decide who may change the row.
create function public.merge_document_content(p_document_id uuid, p_fields jsonb) returns jsonb
language plpgsql
volatile
security invoker
set search_path = ''
as $$
declare
  v_content jsonb;
begin
  if p_fields is null or pg_catalog.jsonb_typeof(p_fields) <> 'object' then
    raise exception 'the fields to merge must be a JSON object' using errcode = '22023';
  end if;
  update public.documents d
     set content = case when pg_catalog.jsonb_typeof(d.content) = 'object' then d.content else '{}'::jsonb end || p_fields,
         updated_at = pg_catalog.now(),
         updated_by = (select auth.uid())
   where d.id = p_document_id
  returning d.content into v_content;
  if not found then
    raise exception 'document % is not one you can edit', p_document_id using errcode = '42501';
  end if;
  return v_content;
end;
$$;
revoke execute on function public.merge_document_content(uuid, jsonb) from public, anon;
grant execute on function public.merge_document_content(uuid, jsonb) to authenticated, service_role;
