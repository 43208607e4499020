-- merge_user_preferences: merges a JSON merge patch into the caller's general preference object
-- (user_settings.shotlist_toolbar_config) inside the database, so that a page writing its own
-- member never writes back a stale copy of the members other pages wrote meanwhile. The patch
-- follows JSON merge-patch rules: objects merge member by member, a null removes the member,
-- any other value replaces it. It runs as the caller, under the row's own policies.

create function public.jsonb_merge_patch(p_target jsonb, p_patch jsonb) returns jsonb
language plpgsql
immutable
set search_path = ''
as $$
declare
  v_result jsonb;
  v_key text;
  v_value jsonb;
begin
  if pg_catalog.jsonb_typeof(p_patch) is distinct from 'object' then
    return p_patch;
  end if;
  v_result := case when pg_catalog.jsonb_typeof(p_target) = 'object' then p_target else '{}'::jsonb end;
  for v_key, v_value in select e.key, e.value from pg_catalog.jsonb_each(p_patch) as e(key, value) loop
    if v_value = 'null'::jsonb then
      v_result := v_result - v_key;
    else
      v_result := v_result || pg_catalog.jsonb_build_object(v_key, public.jsonb_merge_patch(v_result -> v_key, v_value));
    end if;
  end loop;
  return v_result;
end;
$$;
comment on function public.jsonb_merge_patch(jsonb, jsonb) is 'JSON merge patch: objects merge member by member, null removes a member, other values replace.';

create function public.merge_user_preferences(p_patch jsonb) returns jsonb
language plpgsql
security invoker
set search_path = ''
as $$
declare
  v_user uuid := (select auth.uid());
  v_merged jsonb;
begin
  if v_user is null then
    raise exception 'merge_user_preferences needs a signed-in user' using errcode = '42501';
  end if;
  if pg_catalog.jsonb_typeof(p_patch) is distinct from 'object' then
    raise exception 'merge_user_preferences expects a JSON object patch' using errcode = '22023';
  end if;
  insert into public.user_settings as s (user_id, shotlist_toolbar_config)
  values (v_user, public.jsonb_merge_patch('{}'::jsonb, p_patch))
  on conflict (user_id) do update
    set shotlist_toolbar_config = public.jsonb_merge_patch(s.shotlist_toolbar_config, p_patch)
  returning s.shotlist_toolbar_config into v_merged;
  return v_merged;
end;
$$;
comment on function public.merge_user_preferences(jsonb) is 'Merges a JSON merge patch into the caller''s general preference object and returns the result.';

revoke execute on function public.jsonb_merge_patch(jsonb, jsonb) from public;
revoke execute on function public.merge_user_preferences(jsonb) from public;
grant execute on function public.jsonb_merge_patch(jsonb, jsonb) to authenticated, service_role;
grant execute on function public.merge_user_preferences(jsonb) to authenticated, service_role;
