-- username_available: whether a handle may be taken by the caller. A handle is free when it
-- follows the username rule and no other account holds it; the caller's own handle counts as free,
-- so re-saving a profile never reports a clash with itself.
create function public.username_available(p_username text) returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select p_username is not null
     and p_username operator(pg_catalog.~) '^[a-z0-9_]{3,}$'
     and not exists (
       select 1 from public.profiles
        where pg_catalog.lower(username) = pg_catalog.lower(p_username)
          and id is distinct from (select auth.uid())
     );
$$;

revoke execute on function public.username_available(text) from public, anon;
grant execute on function public.username_available(text) to authenticated, service_role;
