-- A widget type occurs at most once on a page. Layout blocks (titles, text, spacers,
-- separators) may repeat, so the key is null for them and nulls never collide. Two clients
-- filling the same empty page at once insert with "on conflict do nothing" on this key, and the
-- second one's rows are skipped instead of doubling every widget.

alter table public.layout_blocks
  add column widget_key text generated always as (
    case when type in ('project-title', 'project-actions', 'spacer', 'section-header', 'body-text', 'separator')
         then null else type end) stored;

create unique index layout_blocks_one_widget_per_type on public.layout_blocks (project_id, page_key, widget_key);
