-- The product's buckets and who may use them. Keys are paths whose first folders say what an
-- object belongs to, and the policies decide by those folders:
--   reelmark-assets      project/<projectId>/...   readers and editors of the project
--                        workspace/<userId>/...    that user (workspace documents' files)
--   markup-pages         <projectId>/...           readers and editors of the project
--   shot-storyboards     <projectId>/...           readers and editors of the project
--   project-covers       <userId>/...              public read; the user writes own folder
--   avatars              <userId>/...              public read; the user writes own folder
--   brand-logos          <userId>/...              public read; the user writes own folder
--   announcement-images  <userId>/...              public read; the user writes own folder
--   workspace-logos      <workspaceId>/...         public read; workspace owners and admins write
-- Public buckets are read by public URL without any policy; their select policies only say
-- who may list them (and overwrite, which reads the row it replaces).

insert into storage.buckets (id, name, public, file_size_limit, allowed_mime_types) values
  ('reelmark-assets', 'reelmark-assets', false, 20971520,
   array['image/png', 'image/jpeg', 'image/jpg', 'image/webp', 'image/gif', 'video/mp4',
         'video/webm', 'video/quicktime', 'audio/mpeg', 'audio/mp4', 'audio/x-m4a', 'audio/wav',
         'audio/x-wav', 'audio/ogg', 'audio/webm', 'application/pdf']),
  ('markup-pages', 'markup-pages', false, 52428800,
   array['application/pdf', 'image/png', 'image/jpeg', 'image/webp']),
  ('shot-storyboards', 'shot-storyboards', false, 20971520,
   array['image/png', 'image/jpeg', 'image/jpg', 'image/webp', 'image/gif', 'image/avif',
         'image/heic', 'image/heif', 'image/bmp']),
  ('project-covers', 'project-covers', true, 20971520,
   array['image/png', 'image/jpeg', 'image/jpg', 'image/webp', 'image/gif']),
  ('avatars', 'avatars', true, 5242880,
   array['image/png', 'image/jpeg', 'image/jpg', 'image/webp', 'image/gif']),
  ('workspace-logos', 'workspace-logos', true, 5242880,
   array['image/png', 'image/jpeg', 'image/jpg', 'image/webp', 'image/gif']),
  ('brand-logos', 'brand-logos', true, 10485760,
   array['image/png', 'image/jpeg', 'image/jpg', 'image/webp', 'image/gif']),
  ('announcement-images', 'announcement-images', true, 10485760,
   array['image/png', 'image/jpeg', 'image/jpg', 'image/webp', 'image/gif', 'video/webm'])
on conflict (id) do update set public = excluded.public,
  file_size_limit = excluded.file_size_limit, allowed_mime_types = excluded.allowed_mime_types;

-- reelmark-assets: a project's files follow the project's read and edit rights; a workspace
-- document's files belong to the user whose folder holds them.
create policy assets_project_readers_read on storage.objects for select to authenticated
  using (bucket_id = 'reelmark-assets'
         and ((storage.foldername(name))[1] = 'project'
              and (storage.foldername(name))[2] in (select p::text from public.readable_project_ids() p)
              or (storage.foldername(name))[1] = 'workspace'
                 and (storage.foldername(name))[2] = (select auth.uid())::text));
create policy assets_project_editors_insert on storage.objects for insert to authenticated
  with check (bucket_id = 'reelmark-assets'
              and ((storage.foldername(name))[1] = 'project'
                   and (storage.foldername(name))[2] in (select p::text from public.editable_project_ids() p)
                   or (storage.foldername(name))[1] = 'workspace'
                      and (storage.foldername(name))[2] = (select auth.uid())::text));
create policy assets_project_editors_update on storage.objects for update to authenticated
  using (bucket_id = 'reelmark-assets'
         and ((storage.foldername(name))[1] = 'project'
              and (storage.foldername(name))[2] in (select p::text from public.editable_project_ids() p)
              or (storage.foldername(name))[1] = 'workspace'
                 and (storage.foldername(name))[2] = (select auth.uid())::text))
  with check (bucket_id = 'reelmark-assets'
              and ((storage.foldername(name))[1] = 'project'
                   and (storage.foldername(name))[2] in (select p::text from public.editable_project_ids() p)
                   or (storage.foldername(name))[1] = 'workspace'
                      and (storage.foldername(name))[2] = (select auth.uid())::text));
create policy assets_project_editors_delete on storage.objects for delete to authenticated
  using (bucket_id = 'reelmark-assets'
         and ((storage.foldername(name))[1] = 'project'
              and (storage.foldername(name))[2] in (select p::text from public.editable_project_ids() p)
              or (storage.foldername(name))[1] = 'workspace'
                 and (storage.foldername(name))[2] = (select auth.uid())::text));

-- markup-pages and shot-storyboards: keyed by project first.
create policy canvas_project_readers_read on storage.objects for select to authenticated
  using (bucket_id in ('markup-pages', 'shot-storyboards')
         and (storage.foldername(name))[1] in (select p::text from public.readable_project_ids() p));
create policy canvas_project_editors_insert on storage.objects for insert to authenticated
  with check (bucket_id in ('markup-pages', 'shot-storyboards')
              and (storage.foldername(name))[1] in (select p::text from public.editable_project_ids() p));
create policy canvas_project_editors_update on storage.objects for update to authenticated
  using (bucket_id in ('markup-pages', 'shot-storyboards')
         and (storage.foldername(name))[1] in (select p::text from public.editable_project_ids() p))
  with check (bucket_id in ('markup-pages', 'shot-storyboards')
              and (storage.foldername(name))[1] in (select p::text from public.editable_project_ids() p));
create policy canvas_project_editors_delete on storage.objects for delete to authenticated
  using (bucket_id in ('markup-pages', 'shot-storyboards')
         and (storage.foldername(name))[1] in (select p::text from public.editable_project_ids() p));

-- Public buckets whose first folder is the uploader's user id.
create policy own_folder_read on storage.objects for select to authenticated
  using (bucket_id in ('project-covers', 'avatars', 'brand-logos', 'announcement-images')
         and (storage.foldername(name))[1] = (select auth.uid())::text);
create policy own_folder_insert on storage.objects for insert to authenticated
  with check (bucket_id in ('project-covers', 'avatars', 'brand-logos', 'announcement-images')
              and (storage.foldername(name))[1] = (select auth.uid())::text);
create policy own_folder_update on storage.objects for update to authenticated
  using (bucket_id in ('project-covers', 'avatars', 'brand-logos', 'announcement-images')
         and (storage.foldername(name))[1] = (select auth.uid())::text)
  with check (bucket_id in ('project-covers', 'avatars', 'brand-logos', 'announcement-images')
              and (storage.foldername(name))[1] = (select auth.uid())::text);
create policy own_folder_delete on storage.objects for delete to authenticated
  using (bucket_id in ('project-covers', 'avatars', 'brand-logos', 'announcement-images')
         and (storage.foldername(name))[1] = (select auth.uid())::text);

-- workspace-logos: members list their workspace's folder; owners and admins change the logo.
create policy workspace_logos_members_read on storage.objects for select to authenticated
  using (bucket_id = 'workspace-logos'
         and (storage.foldername(name))[1] in (select w::text from public.my_workspace_ids() w));
create policy workspace_logos_admins_insert on storage.objects for insert to authenticated
  with check (bucket_id = 'workspace-logos'
              and (storage.foldername(name))[1] in
                  (select w::text from public.my_workspace_ids(array['owner', 'admin']) w));
create policy workspace_logos_admins_update on storage.objects for update to authenticated
  using (bucket_id = 'workspace-logos'
         and (storage.foldername(name))[1] in
             (select w::text from public.my_workspace_ids(array['owner', 'admin']) w))
  with check (bucket_id = 'workspace-logos'
              and (storage.foldername(name))[1] in
                  (select w::text from public.my_workspace_ids(array['owner', 'admin']) w));
create policy workspace_logos_admins_delete on storage.objects for delete to authenticated
  using (bucket_id = 'workspace-logos'
         and (storage.foldername(name))[1] in
             (select w::text from public.my_workspace_ids(array['owner', 'admin']) w));
