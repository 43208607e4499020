-- The screenplay's discussion and working material: threaded comments on its elements with emoji
-- reactions, one production note per script and a stash of snippets. Readers of a script read
-- them; its editors write them. A comment or a reaction is always the caller's own, only its
-- author changes the text of a comment or deletes it, and any editor resolves one.
--
-- Also the project's cast as the shot list links it: cast members by character name (one per
-- normalised name) and the shots they appear in.

-- script_comments: a comment anchored to an element of the script; a reply names its parent and
-- shares its anchor.
create table public.script_comments (
  id uuid primary key default gen_random_uuid(),
  script_id uuid not null references public.scripts (id) on delete cascade,
  project_id uuid references public.projects (id) on delete cascade,
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  parent_id uuid references public.script_comments (id) on delete cascade,
  element_index integer not null check (element_index >= 0),
  body text not null check (pg_catalog.btrim(body) <> '' and pg_catalog.length(body) <= 10000),
  is_resolved boolean not null default false,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  check (parent_id is distinct from id)
);
comment on table public.script_comments is 'A comment on an element of a screenplay, or a reply to one (parent_id).';
create index script_comments_script on public.script_comments (script_id, created_at);
create index script_comments_parent on public.script_comments (parent_id);

-- The project comes from the script and a reply takes its parent's script and anchor, so neither
-- can be set apart from what the comment is on. After creation only the text and the resolved
-- flag change: the author edits the text, editors resolve.
create function reelmark_private.shape_script_comment() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
declare
  parent public.script_comments;
begin
  if tg_op = 'UPDATE' then
    if new.script_id <> old.script_id or new.user_id <> old.user_id or new.parent_id is distinct from old.parent_id
       or new.element_index <> old.element_index or new.project_id is distinct from old.project_id
       or new.created_at <> old.created_at then
      raise exception 'only the text and the resolved state of a comment can change' using errcode = '42501';
    end if;
    if new.body <> old.body and old.user_id is distinct from (select auth.uid()) then
      raise exception 'only the author can edit a comment' using errcode = '42501';
    end if;
    new.updated_at := pg_catalog.now();
    return new;
  end if;
  new.project_id := (select s.project_id from public.scripts s where s.id = new.script_id);
  if new.parent_id is not null then
    select * into parent from public.script_comments c where c.id = new.parent_id;
    if parent.id is null or parent.script_id <> new.script_id then
      raise exception 'the reply''s parent is not a comment of this script' using errcode = '23503';
    end if;
    new.element_index := parent.element_index;
  end if;
  return new;
end
$$;
create trigger script_comments_shape before insert or update on public.script_comments
  for each row execute function reelmark_private.shape_script_comment();

alter table public.script_comments enable row level security;
grant select, insert, update, delete on table public.script_comments to authenticated;
grant all on table public.script_comments to service_role;
create policy script_readers_read on public.script_comments for select to authenticated
  using (public.script_access(script_id) in ('view', 'edit'));
create policy editors_comment_as_themselves on public.script_comments for insert to authenticated
  with check (user_id = (select auth.uid()) and public.script_access(script_id) = 'edit');
create policy editors_update on public.script_comments for update to authenticated
  using (public.script_access(script_id) = 'edit')
  with check (public.script_access(script_id) = 'edit');
create policy authors_delete on public.script_comments for delete to authenticated
  using (user_id = (select auth.uid()) and public.script_access(script_id) in ('view', 'edit'));

-- script_comment_reactions: one emoji of one user on one comment.
create table public.script_comment_reactions (
  id uuid primary key default gen_random_uuid(),
  comment_id uuid not null references public.script_comments (id) on delete cascade,
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  emoji text not null check (pg_catalog.length(emoji) between 1 and 16),
  created_at timestamptz not null default pg_catalog.now(),
  unique (comment_id, user_id, emoji)
);
comment on table public.script_comment_reactions is 'An emoji reaction of a user to a script comment; one per user, comment and emoji.';
create index script_comment_reactions_user on public.script_comment_reactions (user_id);

-- The script a reaction belongs to, for its policies.
create function public.script_of_comment(p_comment_id uuid) returns uuid
language sql
stable
security definer
set search_path = ''
as $$
  select c.script_id from public.script_comments c where c.id = p_comment_id;
$$;
revoke execute on function public.script_of_comment(uuid) from public, anon;
grant execute on function public.script_of_comment(uuid) to authenticated, service_role;

alter table public.script_comment_reactions enable row level security;
grant select, insert, delete on table public.script_comment_reactions to authenticated;
grant all on table public.script_comment_reactions to service_role;
create policy script_readers_read on public.script_comment_reactions for select to authenticated
  using (public.script_access(public.script_of_comment(comment_id)) in ('view', 'edit'));
create policy editors_react_as_themselves on public.script_comment_reactions for insert to authenticated
  with check (user_id = (select auth.uid())
              and public.script_access(public.script_of_comment(comment_id)) = 'edit');
create policy own_reactions_delete on public.script_comment_reactions for delete to authenticated
  using (user_id = (select auth.uid()));

-- script_notes: the production notes of a script, one row per script.
create table public.script_notes (
  id uuid primary key default gen_random_uuid(),
  script_id uuid not null unique references public.scripts (id) on delete cascade,
  content text not null default '' check (pg_catalog.length(content) <= 200000),
  updated_by uuid default auth.uid() references public.profiles (id) on delete set null,
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.script_notes is 'The production notes of a screenplay; one row per script.';

alter table public.script_notes enable row level security;
grant select, insert, update, delete on table public.script_notes to authenticated;
grant all on table public.script_notes to service_role;
create policy script_readers_read on public.script_notes for select to authenticated
  using (public.script_access(script_id) in ('view', 'edit'));
create policy script_editors_write on public.script_notes for all to authenticated
  using (public.script_access(script_id) = 'edit')
  with check (public.script_access(script_id) = 'edit');

-- script_stash_items: a snippet of text kept beside a script to insert later.
create table public.script_stash_items (
  id uuid primary key default gen_random_uuid(),
  script_id uuid not null references public.scripts (id) on delete cascade,
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  title text not null default '' check (pg_catalog.length(title) <= 200),
  content text not null check (pg_catalog.btrim(content) <> '' and pg_catalog.length(content) <= 100000),
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.script_stash_items is 'A stashed text snippet of a screenplay, shared by its editors.';
create index script_stash_items_script on public.script_stash_items (script_id, created_at desc);

-- The snippet's author stays who made it.
create function reelmark_private.keep_stash_author() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if new.user_id <> old.user_id or new.script_id <> old.script_id then
    raise exception 'a stash item keeps its script and author' using errcode = '42501';
  end if;
  return new;
end
$$;
create trigger script_stash_items_author before update on public.script_stash_items
  for each row execute function reelmark_private.keep_stash_author();

alter table public.script_stash_items enable row level security;
grant select, insert, update, delete on table public.script_stash_items to authenticated;
grant all on table public.script_stash_items to service_role;
create policy script_readers_read on public.script_stash_items for select to authenticated
  using (public.script_access(script_id) in ('view', 'edit'));
create policy editors_stash_as_themselves on public.script_stash_items for insert to authenticated
  with check (user_id = (select auth.uid()) and public.script_access(script_id) = 'edit');
create policy script_editors_change on public.script_stash_items for update to authenticated
  using (public.script_access(script_id) = 'edit')
  with check (public.script_access(script_id) = 'edit');
create policy script_editors_delete on public.script_stash_items for delete to authenticated
  using (public.script_access(script_id) = 'edit');

-- project_cast: a cast member of a project. The normalised character name (case and runs of
-- blanks folded) is unique per project, so cast made from script cues never doubles up.
create table public.project_cast (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  character_name text not null default '' check (pg_catalog.length(character_name) <= 200),
  character_name_norm text generated always as
    (nullif(pg_catalog.lower(pg_catalog.regexp_replace(pg_catalog.btrim(character_name), '\s+', ' ', 'g')), '')) stored,
  actor_name text,
  photo_url text,
  email text,
  social_links jsonb not null default '{}'::jsonb,
  is_archived boolean not null default false,
  created_by uuid default auth.uid() references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.project_cast is 'A cast member of a project: the character and the actor who plays it.';
create unique index project_cast_character on public.project_cast (project_id, character_name_norm);
create unique index project_cast_project_id on public.project_cast (project_id, id);
create trigger project_cast_updated_at before update on public.project_cast
  for each row execute function public.set_updated_at();

alter table public.project_cast enable row level security;
grant select, insert, update, delete on table public.project_cast to authenticated;
grant all on table public.project_cast to service_role;
-- The cast page owns the cast; the screenplay and the shot list read it and add characters.
create policy cast_readers_read on public.project_cast for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('people'))
         or project_id in (select public.viewable_page_project_ids('script'))
         or project_id in (select public.viewable_page_project_ids('shotlist')));
create policy cast_editors_add on public.project_cast for insert to authenticated
  with check (project_id in (select public.editable_page_project_ids('people'))
              or project_id in (select public.editable_page_project_ids('script'))
              or project_id in (select public.editable_page_project_ids('shotlist')));
create policy people_editors_change on public.project_cast for update to authenticated
  using (project_id in (select public.editable_page_project_ids('people')))
  with check (project_id in (select public.editable_page_project_ids('people')));
create policy people_editors_delete on public.project_cast for delete to authenticated
  using (project_id in (select public.editable_page_project_ids('people')));

-- shot_cast_links: a cast member who appears in a shot; shot and cast member of one project.
create unique index shots_project_id on public.shots (project_id, id);
create table public.shot_cast_links (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  shot_id uuid not null,
  cast_id uuid not null,
  created_at timestamptz not null default pg_catalog.now(),
  unique (shot_id, cast_id),
  foreign key (project_id, shot_id) references public.shots (project_id, id) on delete cascade,
  foreign key (project_id, cast_id) references public.project_cast (project_id, id) on delete cascade
);
comment on table public.shot_cast_links is 'A cast member appearing in a shot of the same project.';
create index shot_cast_links_cast on public.shot_cast_links (cast_id);

alter table public.shot_cast_links enable row level security;
grant select, insert, delete on table public.shot_cast_links to authenticated;
grant all on table public.shot_cast_links to service_role;
create policy shotlist_viewers_read on public.shot_cast_links for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('shotlist'))
         or project_id in (select public.viewable_page_project_ids('people')));
create policy shotlist_editors_link on public.shot_cast_links for insert to authenticated
  with check (project_id in (select public.editable_page_project_ids('shotlist')));
create policy shotlist_editors_unlink on public.shot_cast_links for delete to authenticated
  using (project_id in (select public.editable_page_project_ids('shotlist')));
