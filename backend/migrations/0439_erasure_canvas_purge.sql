-- An erased account takes its canvas files with it. The erasure removes the rows in one
-- transaction; in that same transaction it now records, for the server's purge run, the canvas
-- purges it owes: every project and every document that went with the account (a document of a
-- project that went is purged with the project) and the account's own upload folder in the sync
-- service. Until the sync service confirms them gone the erasure's outcome and its obligation
-- report the canvas part as outstanding.

-- user_id: an erased account whose own folder is to purge. erasure_of: the erased account whose
-- erasure owes the purge, so the obligation can say what is left.
alter table reelmark_private.canvas_purges
  add column user_id uuid unique,
  add column erasure_of uuid,
  drop constraint canvas_purges_check,
  add constraint canvas_purges_one_target check (pg_catalog.num_nonnulls(project_id, document_id, user_id) = 1);
create index canvas_purges_erasure on reelmark_private.canvas_purges (erasure_of) where erasure_of is not null;
comment on table reelmark_private.canvas_purges is
  'A removed project or document, or an erased account''s folder, whose canvas files are still to purge.';

-- The purge records outlive the account they name, as the obligation does: the search for rows
-- that name an account passes both by.
create or replace function reelmark_private.account_reference_columns()
returns table (table_name text, column_name text, kind text, delete_rule "char", nullable boolean)
language sql
stable
set search_path = ''
as $$
  with keys as (
    select c.conrelid, c.conkey[1] as attnum, c.confdeltype
    from pg_catalog.pg_constraint c
    where c.contype = 'f' and pg_catalog.array_length(c.conkey, 1) = 1
      and c.confrelid in ('auth.users'::pg_catalog.regclass, 'public.profiles'::pg_catalog.regclass))
  select n.nspname || '.' || t.relname, a.attname,
         case when k.conrelid is null then 'loose' else 'fk' end, k.confdeltype, not a.attnotnull
  from pg_catalog.pg_class t
  join pg_catalog.pg_namespace n on n.oid = t.relnamespace
  join pg_catalog.pg_attribute a on a.attrelid = t.oid and a.attnum > 0 and not a.attisdropped
  left join keys k on k.conrelid = t.oid and k.attnum = a.attnum
  where t.relkind in ('r', 'p') and not t.relispartition
    and n.nspname not in ('auth', 'storage', 'information_schema') and n.nspname !~ '^pg_'
    and t.oid not in ('reelmark_private.erasure_obligations'::pg_catalog.regclass,
                      'reelmark_private.canvas_purges'::pg_catalog.regclass)
    and (k.conrelid is not null
         or a.atttypid = 'uuid'::pg_catalog.regtype
            and (a.attname ~ '_by$'
                 or a.attname in ('user_id', 'owner_id', 'author_id', 'sender_id', 'actor_id', 'account_id',
                                  'assigned_to', 'assignee_id')))
  group by 1, 2, 3, 4, 5
$$;

-- Where the canvas part of an account's erasure stands, in the obligation's status words:
-- verified_gone once every purge it owed is done (the sync service removes and answers what it
-- could not), failed when the last attempt at one failed, pending before any attempt.
create function reelmark_private.erasure_canvas_status(p_user_id uuid) returns text
language sql
stable
set search_path = ''
as $$
  select case
    when not exists (select from reelmark_private.canvas_purges c where c.erasure_of = p_user_id) then 'verified_gone'
    when exists (select from reelmark_private.canvas_purges c where c.erasure_of = p_user_id and c.last_error is not null)
      then 'failed'
    else 'pending'
  end
$$;
revoke execute on function reelmark_private.erasure_canvas_status(uuid) from public;

create or replace function reelmark_private.obligation_json(p_row reelmark_private.erasure_obligations) returns jsonb
language sql
stable
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object('user_id', p_row.user_id, 'email', p_row.email, 'posthog_status', p_row.posthog_status,
                                       'resend_status', p_row.resend_status,
                                       'canvas_status', reelmark_private.erasure_canvas_status(p_row.user_id),
                                       'attempts', p_row.attempts)
$$;

-- The erasure of the rows stays as it was, under the private schema; the administrator's
-- function runs it and records the canvas purges from the deletion logs it wrote (all stamped
-- with this transaction's time).
alter function reelmark_admin.erase_account(uuid, text) rename to erase_account_rows;
alter function reelmark_admin.erase_account_rows(uuid, text) set schema reelmark_private;
revoke execute on function reelmark_private.erase_account_rows(uuid, text) from public, anon, authenticated;

create function reelmark_admin.erase_account(p_user_id uuid, p_confirm_email text) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  answer jsonb := reelmark_private.erase_account_rows(p_user_id, p_confirm_email);
  obligation reelmark_private.erasure_obligations;
begin
  -- The projects' logs count the stored objects only; they are stamped purged once the canvas
  -- files are gone too.
  with logged as (
    update public.project_deletion_log l set purged_at = null
    where l.created_at = pg_catalog.now()
      and not exists (select from public.projects p where p.id = l.project_id)
    returning l.id, l.project_id, l.storage_purge)
  insert into reelmark_private.canvas_purges (project_id, log_id, storage_purge, erasure_of)
  select logged.project_id, logged.id, logged.storage_purge, p_user_id from logged
  on conflict (project_id) do nothing;

  insert into reelmark_private.canvas_purges (document_id, erasure_of)
  select distinct l.document_id, p_user_id
  from public.document_deletion_log l
  where l.created_at = pg_catalog.now()
    and not exists (select from public.documents d where d.id = l.document_id)
    and (l.project_id is null or exists (select from public.projects p where p.id = l.project_id))
  on conflict (document_id) do nothing;

  insert into reelmark_private.canvas_purges (user_id, erasure_of) values (p_user_id, p_user_id)
  on conflict (user_id) do update set erasure_of = excluded.erasure_of;

  select * into obligation from reelmark_private.erasure_obligations e where e.user_id = p_user_id;
  return answer || pg_catalog.jsonb_build_object('obligation', reelmark_private.obligation_json(obligation));
end
$$;
revoke execute on function reelmark_admin.erase_account(uuid, text) from public, anon;
grant execute on function reelmark_admin.erase_account(uuid, text) to authenticated;

drop function public.claim_canvas_purges(integer, integer);
-- Takes up to p_limit purges that are due for p_lease_seconds; answers each one's id and its
-- project, document or account folder.
create function public.claim_canvas_purges(p_limit integer, p_lease_seconds integer)
returns table (id uuid, project_id uuid, document_id uuid, user_id uuid)
language sql
volatile
set search_path = ''
as $$
  update reelmark_private.canvas_purges c
  set claimed_until = pg_catalog.clock_timestamp() + pg_catalog.make_interval(secs => p_lease_seconds),
      attempts = c.attempts + 1
  where c.id in (
    select q.id from reelmark_private.canvas_purges q
    where q.claimed_until is null or q.claimed_until < pg_catalog.clock_timestamp()
    order by q.queued_at
    limit p_limit
    for update skip locked)
  returning c.id, c.project_id, c.document_id, c.user_id
$$;
revoke execute on function public.claim_canvas_purges(integer, integer) from public, anon, authenticated;
grant execute on function public.claim_canvas_purges(integer, integer) to service_role;
