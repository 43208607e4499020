-- One length limit for handles: at most 30 characters, the same limit the page applies wherever a
-- handle is typed or suggested. username_available refuses longer handles, and a trigger holds
-- every new or changed handle to it. Handles stored before the limit stay valid until they change,
-- so an old account can still update the rest of its profile.

create or replace function public.username_available(p_username text) returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select p_username is not null
     and p_username operator(pg_catalog.~) '^[a-z0-9_]{3,30}$'
     and not exists (
       select 1 from public.profiles
        where pg_catalog.lower(username) = pg_catalog.lower(p_username)
          and id is distinct from (select auth.uid())
     );
$$;

create function public.check_username_length() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if new.username is not null
     and pg_catalog.char_length(new.username) > 30
     and (tg_op = 'INSERT' or new.username is distinct from old.username) then
    raise exception 'A username has at most 30 characters' using errcode = '23514';
  end if;
  return new;
end;
$$;

create trigger profiles_username_length before insert or update of username on public.profiles
  for each row execute function public.check_username_length();
