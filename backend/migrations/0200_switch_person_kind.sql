-- Moving a person between cast and crew, as one transaction: the new entry with what carries
-- over, their availability, day rows, finance records and call-sheet places, then the old entry
-- goes. A failure anywhere leaves everything as it was, so a person is never left under both
-- kinds or half moved.

-- A call sheet's notes after the move of one person, or null when they do not change. The
-- planning record is read as the page reads it (the last readable block between the markers, and
-- nothing when the first end marker does not follow the first begin marker) from the text as it
-- is now, and written back as the page writes it: the plain notes, a line feed and one block. Only
-- the two people lists change; every other key keeps its stored text and place.
create function reelmark_private.callsheet_notes_after_move(p_notes text, p_from text, p_old_id uuid, p_new_id uuid)
returns text
language plpgsql
immutable
set search_path = ''
as $$
declare
  c_block constant text := '<RK_CALLSHEET_V5>(.*?)</RK_CALLSHEET_V5>';
  v_begin integer := pg_catalog.strpos(p_notes, '<RK_CALLSHEET_V5>');
  v_end integer := pg_catalog.strpos(p_notes, '</RK_CALLSHEET_V5>');
  v_json text;
  v_candidate json;
  v_meta json;
  v_talent json;
  v_overrides json;
  v_entry json;
  v_talent_items text[];
  v_override_items text[];
  v_keys text[] := '{}';
  v_parts text[] := '{}';
  v_key text;
  v_value json;
  v_plain text;
  v_block text;
begin
  if p_notes is null or v_begin = 0 or v_end = 0 or v_end < v_begin + pg_catalog.length('<RK_CALLSHEET_V5>') then
    return null;
  end if;
  for v_json in select m[1] from pg_catalog.regexp_matches(p_notes, c_block, 'g') as m loop
    begin
      v_candidate := v_json::json;
      if pg_catalog.json_typeof(v_candidate) = 'object' then
        v_meta := v_candidate;
      end if;
    exception when invalid_text_representation then
      -- An unreadable block is skipped, as the page skips it.
    end;
  end loop;
  if v_meta is null then
    return null;
  end if;

  v_talent := case when pg_catalog.json_typeof(v_meta -> 'talentCalls') = 'array' then v_meta -> 'talentCalls' else '[]'::json end;
  v_overrides := case when pg_catalog.json_typeof(v_meta -> 'crewOverrides') = 'array' then v_meta -> 'crewOverrides' else '[]'::json end;

  if p_from = 'cast' then
    -- A cast member on the sheet becomes an included crew member at their talent call time.
    select e into v_entry from pg_catalog.json_array_elements(v_talent) e where e ->> 'castId' = p_old_id::text limit 1;
    if v_entry is null then
      return null;
    end if;
    select coalesce(pg_catalog.array_agg(e::text order by n), '{}') into v_talent_items
    from pg_catalog.json_array_elements(v_talent) with ordinality t(e, n)
    where (e ->> 'castId') is distinct from p_old_id::text;
    select coalesce(pg_catalog.array_agg(e::text order by n), '{}') into v_override_items
    from pg_catalog.json_array_elements(v_overrides) with ordinality t(e, n)
    where (e ->> 'crewId') is distinct from p_new_id::text;
    v_override_items := v_override_items || pg_catalog.format('{"crewId":%s,"callTime":%s,"included":true}',
      pg_catalog.to_json(p_new_id::text), pg_catalog.to_json(coalesce(v_entry ->> 'callTime', '')));
  else
    -- A crew member becomes a talent call at their override's time, unless the sheet left them off.
    select e into v_entry from pg_catalog.json_array_elements(v_overrides) e where e ->> 'crewId' = p_old_id::text limit 1;
    select coalesce(pg_catalog.array_agg(e::text order by n), '{}') into v_override_items
    from pg_catalog.json_array_elements(v_overrides) with ordinality t(e, n)
    where (e ->> 'crewId') is distinct from p_old_id::text;
    select coalesce(pg_catalog.array_agg(e::text order by n), '{}') into v_talent_items
    from pg_catalog.json_array_elements(v_talent) with ordinality t(e, n)
    where (e ->> 'castId') is distinct from p_new_id::text;
    if not (pg_catalog.json_typeof(v_entry -> 'included') = 'boolean' and (v_entry ->> 'included') = 'false') then
      v_talent_items := v_talent_items || pg_catalog.format('{"castId":%s,"callTime":%s,"pickupTime":"","hmuTime":"","status":""}',
        pg_catalog.to_json(p_new_id::text), pg_catalog.to_json(coalesce(v_entry ->> 'callTime', '')));
    end if;
  end if;

  for v_key, v_value in select t.key, t.value from pg_catalog.json_each(v_meta) with ordinality t(key, value, n) order by t.n loop
    v_keys := v_keys || v_key;
    v_parts := v_parts || (pg_catalog.to_json(v_key)::text || ':' || case v_key
      when 'talentCalls' then '[' || pg_catalog.array_to_string(v_talent_items, ',') || ']'
      when 'crewOverrides' then '[' || pg_catalog.array_to_string(v_override_items, ',') || ']'
      -- Locations are filled from the shoot day on every load and never kept.
      when 'locations' then '[]'
      else v_value::text
    end);
  end loop;
  if not ('talentCalls' = any (v_keys)) then
    v_parts := v_parts || ('"talentCalls":[' || pg_catalog.array_to_string(v_talent_items, ',') || ']');
  end if;
  if not ('crewOverrides' = any (v_keys)) then
    v_parts := v_parts || ('"crewOverrides":[' || pg_catalog.array_to_string(v_override_items, ',') || ']');
  end if;

  v_block := '<RK_CALLSHEET_V5>{' || pg_catalog.array_to_string(v_parts, ',') || '}</RK_CALLSHEET_V5>';
  v_plain := pg_catalog.regexp_replace(pg_catalog.regexp_replace(p_notes, c_block, '', 'g'), '^\s+|\s+$', '', 'g');
  return case when v_plain = '' then v_block else v_plain || E'\n' || v_block end;
end
$$;
revoke execute on function reelmark_private.callsheet_notes_after_move(text, text, uuid, uuid) from public, anon, authenticated;

-- The move itself, for those who edit the people page. It also rewrites the person's rows on the
-- schedule and the call sheets, which follow the person wherever they are listed. The person's
-- row is locked first, so two moves of one person run one after the other and the second finds
-- nobody to move. Finance records and custom field values are re-pointed or cleared where their
-- tables exist.
create function public.switch_person_kind(p_from text, p_id uuid, p_name text default null, p_role text default null,
                                          p_character_name text default null)
returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_cast public.project_cast;
  v_crew public.project_crew;
  v_project uuid;
  v_new uuid;
  v_text text;
  v_role text;
  v_sheet record;
  v_notes text;
  v_patched integer := 0;
begin
  if (select auth.uid()) is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  if p_from is null or p_from not in ('cast', 'crew') then
    raise exception 'A person moves from cast or from crew' using errcode = '22023';
  end if;

  if p_from = 'cast' then
    select c.* into v_cast from public.project_cast c where c.id = p_id for update;
    if not found then
      raise exception 'This person no longer exists' using errcode = 'P0002';
    end if;
    v_project := v_cast.project_id;
  else
    select w.* into v_crew from public.project_crew w where w.id = p_id for update;
    if not found then
      raise exception 'This person no longer exists' using errcode = 'P0002';
    end if;
    v_project := v_crew.project_id;
  end if;
  if not public.can_edit_page(v_project, 'people') then
    raise exception 'permission denied: only editors of the people page move people' using errcode = '42501';
  end if;

  if p_from = 'cast' then
    v_text := coalesce(nullif(pg_catalog.btrim(p_name), ''), nullif(pg_catalog.btrim(v_cast.actor_name), ''));
    v_role := nullif(pg_catalog.btrim(p_role), '');
    if v_text is null then
      raise exception 'A crew member needs a name' using errcode = '22023';
    end if;
    if v_role is null then
      raise exception 'A crew member needs a role' using errcode = '22023';
    end if;
    insert into public.project_crew (project_id, name, role, status, email, phone, notes, photo_url, social_links, deal_memo,
                                     pay_rate, pay_rate_unit, pay_rate_currency, payment_terms, manual_days_override,
                                     manual_hours_override, is_archived, contact_id)
    values (v_project, v_text, v_role, 'pending', v_cast.email, v_cast.phone, v_cast.notes, v_cast.photo_url,
            v_cast.social_links, v_cast.deal_memo, v_cast.pay_rate, v_cast.pay_rate_unit, v_cast.pay_rate_currency,
            v_cast.payment_terms, v_cast.manual_days_override, v_cast.manual_hours_override, v_cast.is_archived,
            v_cast.contact_id)
    returning id into v_new;

    insert into public.crew_availability (project_id, crew_id, shoot_day_id, status, notes)
    select v_project, v_new, a.shoot_day_id, a.status, a.notes from public.cast_availability a where a.cast_id = p_id;

    insert into public.shoot_day_crew (project_id, crew_id, shoot_day_id, call_time, role_override, notes, is_removed)
    select v_project, v_new, r.shoot_day_id, r.call_time, r.role_override, r.notes, r.is_removed
    from public.shoot_day_cast r where r.cast_id = p_id;
  else
    v_text := nullif(pg_catalog.btrim(p_character_name), '');
    if v_text is null then
      raise exception 'A cast member needs a character name' using errcode = '22023';
    end if;
    insert into public.project_cast (project_id, actor_name, character_name, email, phone, notes, photo_url, social_links,
                                     deal_memo, pay_rate, pay_rate_unit, pay_rate_currency, payment_terms,
                                     manual_days_override, manual_hours_override, is_archived, contact_id)
    values (v_project, v_crew.name, v_text, v_crew.email, v_crew.phone, v_crew.notes, v_crew.photo_url, v_crew.social_links,
            v_crew.deal_memo, v_crew.pay_rate, v_crew.pay_rate_unit, v_crew.pay_rate_currency, v_crew.payment_terms,
            v_crew.manual_days_override, v_crew.manual_hours_override, v_crew.is_archived, v_crew.contact_id)
    returning id into v_new;

    insert into public.cast_availability (project_id, cast_id, shoot_day_id, status, notes)
    select v_project, v_new, a.shoot_day_id, a.status, a.notes from public.crew_availability a where a.crew_id = p_id;

    -- The new cast member is placed on every day the crew member could work or was called for,
    -- keeping the crew call's details where there was one.
    insert into public.shoot_day_cast (project_id, cast_id, shoot_day_id, call_time, role_override, notes, is_removed)
    select v_project, v_new, d.shoot_day_id, r.call_time, r.role_override, r.notes, coalesce(r.is_removed, false)
    from (select a.shoot_day_id from public.crew_availability a
          where a.crew_id = p_id and a.status in ('available', 'tentative')
          union
          select x.shoot_day_id from public.shoot_day_crew x where x.crew_id = p_id and not x.is_removed) d
    left join public.shoot_day_crew r on r.crew_id = p_id and r.shoot_day_id = d.shoot_day_id;
  end if;

  -- Finance records name a person of either kind by one column.
  if pg_catalog.to_regclass('public.finance_person_rates') is not null then
    execute 'update public.finance_person_rates set crew_member_id = $1 where crew_member_id = $2' using v_new, p_id;
  end if;
  if pg_catalog.to_regclass('public.finance_cost_lines') is not null then
    execute 'update public.finance_cost_lines set crew_member_id = $1 where crew_member_id = $2' using v_new, p_id;
  end if;

  -- Each call sheet is patched against its text as it is now, under a lock, so an edit saved
  -- since the page looked is kept.
  for v_sheet in
    select c.id, c.notes from public.callsheets c
    where c.project_id = v_project and c.notes like '%<RK_CALLSHEET_V5>%'
    order by c.id
    for update
  loop
    v_notes := reelmark_private.callsheet_notes_after_move(v_sheet.notes, p_from, p_id, v_new);
    if v_notes is not null then
      update public.callsheets set notes = v_notes where id = v_sheet.id;
      v_patched := v_patched + 1;
    end if;
  end loop;

  -- The old entry's availability, day rows and shot links go with it.
  if p_from = 'cast' then
    delete from public.project_cast where id = p_id;
  else
    delete from public.project_crew where id = p_id;
  end if;
  -- Custom fields belong to one kind, so the old values have no place on the new entry.
  if pg_catalog.to_regclass('public.people_custom_field_values') is not null then
    execute 'delete from public.people_custom_field_values where entity_id = $1' using p_id;
  end if;

  return pg_catalog.jsonb_build_object('new_id', v_new, 'from', p_from,
                                       'to', case p_from when 'cast' then 'crew' else 'cast' end,
                                       'callsheets_patched', v_patched);
end
$$;
revoke execute on function public.switch_person_kind(text, uuid, text, text, text) from public, anon;
grant execute on function public.switch_person_kind(text, uuid, text, text, text) to authenticated, service_role;
