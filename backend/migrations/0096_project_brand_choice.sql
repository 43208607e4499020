-- A project may only take a brand its editor can already read: one of their own, or the one
-- another project they read carries (a duplicate keeps its original's brand). Without this
-- check, writing a stranger's brand id onto one's own project would make that brand readable
-- through the project readers' policy.

create function public.check_project_brand() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if new.brand_id is not null
     and (tg_op = 'INSERT' or new.brand_id is distinct from old.brand_id)
     and not exists (select 1 from public.user_brands b where b.id = new.brand_id) then
    raise exception 'brand % is not one of yours', new.brand_id
      using errcode = '42501', hint = 'Choose one of your own brands for the project.';
  end if;
  return new;
end;
$$;

create trigger projects_brand_choice before insert or update of brand_id on public.projects
  for each row execute function public.check_project_brand();
