-- A cast member's normalised character name folds case, punctuation and runs of blanks, as the
-- page's cast look-up does: "DETECTIVE  HALE!" and "Detective Hale" are one character, so the
-- second is refused with 23505 and the page returns the first. Folding only case and blanks let
-- both be stored.
--
-- Rows that fold together only under the new rule are kept, every one of them, with what links
-- to them: the oldest keeps its name, each later one gets " (2)", " (3)" ... behind its name
-- (the first free number, shortened to fit the name's limit), so the page shows the doubles and
-- an editor can merge them by hand.

create function public.fold_cast_name(p_name text) returns text
language sql immutable parallel safe
set search_path = ''
as $$
  select nullif(pg_catalog.btrim(pg_catalog.regexp_replace(
    pg_catalog.regexp_replace(pg_catalog.upper(pg_catalog.btrim(p_name)), '[^A-Z0-9 ]', '', 'g'),
    ' +', ' ', 'g')), '')
$$;
comment on function public.fold_cast_name(text) is
  'The normalised character name of a cast member: upper case, letters, digits and single blanks.';

do $$
declare
  v_row record;
  v_taken text[];
  v_number integer;
  v_suffix text;
  v_name text;
begin
  for v_row in
    select c.id, c.project_id, c.character_name,
           pg_catalog.row_number() over (partition by c.project_id, public.fold_cast_name(c.character_name)
                                         order by c.created_at, c.id) as place
    from public.project_cast c
    where public.fold_cast_name(c.character_name) is not null
    order by c.project_id, c.created_at, c.id
  loop
    continue when v_row.place = 1;
    select coalesce(pg_catalog.array_agg(public.fold_cast_name(o.character_name)), '{}') into v_taken
    from public.project_cast o
    where o.project_id = v_row.project_id and o.id <> v_row.id and public.fold_cast_name(o.character_name) is not null;
    v_number := 1;
    loop
      v_number := v_number + 1;
      v_suffix := ' (' || v_number || ')';
      v_name := pg_catalog.left(pg_catalog.btrim(v_row.character_name), 200 - pg_catalog.length(v_suffix)) || v_suffix;
      exit when not (public.fold_cast_name(v_name) = any (v_taken));
    end loop;
    update public.project_cast set character_name = v_name where id = v_row.id;
  end loop;
end
$$;

drop index public.project_cast_character;
alter table public.project_cast drop column character_name_norm;
alter table public.project_cast add column character_name_norm text
  generated always as (public.fold_cast_name(character_name)) stored;
create unique index project_cast_character on public.project_cast (project_id, character_name_norm);
