-- mcp_tool_calls: the audit trail of changes that outside applications, connected to an account
-- through OAuth consent, made or tried to make on that account's behalf. A row is written as an
-- intent before the change is attempted and committed with its outcome afterwards, by the tool
-- server under the service role; the account's user only reads their own rows.

create table public.mcp_tool_calls (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null references public.profiles (id) on delete cascade,
  tool_name text not null check (pg_catalog.char_length(tool_name) between 1 and 200),
  status text not null default 'intent' check (status in ('intent', 'committed')),
  -- ok, refused_rls, not_found, invalid_arguments, rate_limited, error; kept open so a newer
  -- tool server can record outcomes this page does not know yet.
  outcome text check (pg_catalog.char_length(outcome) <= 64),
  -- The application stays named after it is removed, so the trail keeps its meaning.
  client_id uuid,
  client_name text check (pg_catalog.char_length(client_name) <= 200),
  project_id uuid references public.projects (id) on delete set null,
  document_id uuid,
  target_table text check (pg_catalog.char_length(target_table) <= 64),
  target_label text check (pg_catalog.char_length(target_label) <= 200),
  changed_fields text[],
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.mcp_tool_calls is 'One change a connected application made or attempted for a user: the tool, the target, whether it was committed and with which outcome.';

create index mcp_tool_calls_user_recent on public.mcp_tool_calls (user_id, created_at desc, id desc);
create index mcp_tool_calls_project_id on public.mcp_tool_calls (project_id);

revoke all on table public.mcp_tool_calls from anon, authenticated;
grant all on table public.mcp_tool_calls to service_role;
grant select on table public.mcp_tool_calls to authenticated;

alter table public.mcp_tool_calls enable row level security;

-- Each user sees only the calls made for their own account, whatever filter the reader sends.
create policy mcp_tool_calls_own_read on public.mcp_tool_calls for select to authenticated
  using (user_id = (select auth.uid()));
