-- A quick idea or to-do may name only a project its author can read. Without this check any
-- project id was taken: the foreign key's answer told which ids exist, and the row tied a
-- stranger's project to the author's list. A project that does not exist and one the author
-- cannot read are refused alike, before the foreign key is consulted.
--
-- The check applies when the project is set or changed, not on every update: an author who has
-- since lost access to the project can still complete, edit or archive their own row.

create function public.check_quick_capture_project() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if current_user not in ('anon', 'authenticated') or new.project_id is null then
    return new;
  end if;
  if (tg_op = 'INSERT' or new.project_id is distinct from old.project_id)
     and not public.can_read_project(new.project_id) then
    raise exception 'project % is not one you can open', new.project_id
      using errcode = '42501', hint = 'Leave the project empty or choose one of your projects.';
  end if;
  return new;
end;
$$;
revoke execute on function public.check_quick_capture_project() from public;

create trigger quick_ideas_project_access before insert or update of project_id on public.quick_ideas
  for each row execute function public.check_quick_capture_project();

create trigger quick_todos_project_access before insert or update of project_id on public.quick_todos
  for each row execute function public.check_quick_capture_project();
