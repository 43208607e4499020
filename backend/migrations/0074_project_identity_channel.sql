-- The project's rename channel ("project-identity:<project id>"): when someone renames their
-- profile, a broadcast there tells every open page of the project to refetch people's names.
-- Whoever can read the project may listen and announce; nobody else learns who works on it.
create policy project_identity_readers_read on realtime.messages for select to authenticated
  using (realtime.topic() like 'project-identity:%'
         and exists (select from public.projects p
                     where p.id::text = split_part(realtime.topic(), ':', 2)));
create policy project_identity_readers_write on realtime.messages for insert to authenticated
  with check (realtime.topic() like 'project-identity:%'
              and exists (select from public.projects p
                          where p.id::text = split_part(realtime.topic(), ':', 2)));
