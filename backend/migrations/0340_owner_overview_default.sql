-- The project owner's default layout for new projects, told to everyone who may fill the
-- project's empty overview. Whoever opens a new project first fills its overview with the
-- owner's choice, so a collaborator's page must learn of that default as the owner's own page
-- does; the owner's profile row and templates are theirs alone, so this function reads them.
--
-- Answers the owner's three default columns and, for a template default, the template's blocks
-- under template_blocks (null once the template is gone). Null when the owner has no default,
-- when the project has had it applied already, and for a caller who may not edit the overview.
create function public.owner_overview_default(p_project_id uuid) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object(
           'default_overview_layout_kind', pr.default_overview_layout_kind,
           'default_overview_layout_builtin_id', pr.default_overview_layout_builtin_id,
           'default_overview_layout_template_id', pr.default_overview_layout_template_id,
           'template_blocks', (select t.blocks from public.user_layout_templates t
                               where pr.default_overview_layout_kind = 'template'
                                 and t.id::text = pr.default_overview_layout_template_id
                                 and t.user_id = p.user_id))
  from public.projects p
  join public.profiles pr on pr.id = p.user_id
  where p.id = p_project_id
    and not p.owner_default_overview_layout_applied
    and pr.default_overview_layout_kind is not null
    and public.can_edit_page(p_project_id, 'overview');
$$;

revoke execute on function public.owner_overview_default(uuid) from public, anon;
grant execute on function public.owner_overview_default(uuid) to authenticated, service_role;
