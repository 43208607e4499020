// Archiving a project and restoring it: archive removes every collaborator and flags the project
// in one transaction, restore unflags it and leaves the removed collaborators out (they come back
// only by a new invitation), only the project's administrators may do either, an archive that
// fails half-way changes nothing, and nobody but the service role writes the archive flags
// directly. Deleting a folder with its projects archives only those its owner administers.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'
import { rm } from 'node:fs/promises'

import { migrationsWith, startBackend } from '../support/backend.mjs'

// A project titled like this cannot be flagged archived: the update after the collaborators
// were removed fails, as a constraint or a lost connection would.
const FAILING_TITLE = 'Fails on archive'
const failingUpdate = `
create function public.refuse_archive() returns trigger language plpgsql as $$
begin
  if new.is_archived and new.title = '${FAILING_TITLE}' then
    raise exception 'archive refused for the test';
  end if;
  return new;
end $$;
create trigger refuse_archive before update on public.projects
  for each row execute function public.refuse_archive();
`

let backend
let migrations
let owner, editor, viewer, outsider
let workspaceId

before(async () => {
  migrations = await migrationsWith({ '9999_refuse_archive.sql': failingUpdate })
  backend = await startBackend({ migrations })
  owner = await backend.signedInUser('owner')
  editor = await backend.signedInUser('editor')
  viewer = await backend.signedInUser('viewer')
  outsider = await backend.signedInUser('outsider')
  const personal = await owner.sb.from('workspaces').select('id').eq('type', 'personal').single()
  workspaceId = personal.data.id
})

after(async () => {
  await backend?.stop()
  if (migrations) await rm(migrations, { recursive: true, force: true })
})

// A project of the owner shared with the editor and the viewer; the viewer sees one page only.
async function sharedProject(title) {
  const created = await owner.sb.from('projects').insert({ user_id: owner.id, title, workspace_id: workspaceId, is_starred: true }).select().single()
  assert.equal(created.error, null)
  const admin = backend.serviceClient()
  const rows = await admin.from('project_collaborators').insert([
    { project_id: created.data.id, user_id: editor.id, role: 'editor', page_permissions: { overview: 'edit', script: 'edit' } },
    { project_id: created.data.id, user_id: viewer.id, role: 'viewer', page_permissions: { overview: 'view', script: 'none' } },
  ])
  assert.equal(rows.error, null)
  return created.data.id
}

async function collaboratorsOf(projectId) {
  const { data, error } = await backend
    .serviceClient()
    .from('project_collaborators')
    .select('user_id, role, page_permissions')
    .eq('project_id', projectId)
    .order('role')
  assert.equal(error, null)
  return data
}

async function flagsOf(projectId) {
  const { data } = await backend.serviceClient().from('projects').select('is_archived, archived_at, is_starred').eq('id', projectId).single()
  return data
}

test('archive removes every collaborator and restore does not bring them back', async () => {
  const id = await sharedProject('Night Train')
  const before = await collaboratorsOf(id)
  assert.equal(before.length, 2)

  assert.equal((await owner.sb.rpc('archive_project', { p_project_id: id })).error, null)
  assert.deepEqual(await collaboratorsOf(id), [])
  const archived = await flagsOf(id)
  assert.equal(archived.is_archived, true)
  assert.notEqual(archived.archived_at, null)
  assert.equal(archived.is_starred, false)
  const seenByEditor = await editor.sb.from('projects').select('id').eq('id', id)
  assert.deepEqual(seenByEditor.data, [])

  assert.equal((await owner.sb.rpc('restore_project', { p_project_id: id })).error, null)
  assert.deepEqual(await collaboratorsOf(id), [])
  const restored = await flagsOf(id)
  assert.equal(restored.is_archived, false)
  assert.equal(restored.archived_at, null)
  const seenByOwner = await owner.sb.from('projects').select('id').eq('id', id)
  assert.deepEqual(seenByOwner.data, [{ id }])
  for (const former of [editor, viewer]) {
    const seen = await former.sb.from('projects').select('id').eq('id', id)
    assert.deepEqual(seen.data, [], 'a removed collaborator stays out after the restore')
  }
})

test('an archive that fails after removing the collaborators leaves them and the project as they were', async () => {
  const id = await sharedProject(FAILING_TITLE)
  const before = await collaboratorsOf(id)

  const failed = await owner.sb.rpc('archive_project', { p_project_id: id })
  assert.match(failed.error?.message ?? '', /archive refused for the test/)
  assert.deepEqual(await collaboratorsOf(id), before)
  assert.equal((await flagsOf(id)).is_archived, false)
})

test('a collaborator invited again while archived keeps the access given since, and only they', async () => {
  const id = await sharedProject('Second Cut')
  assert.equal((await owner.sb.rpc('archive_project', { p_project_id: id })).error, null)
  const again = await backend.serviceClient().from('project_collaborators').insert({ project_id: id, user_id: viewer.id, role: 'editor' })
  assert.equal(again.error, null)

  assert.equal((await owner.sb.rpc('restore_project', { p_project_id: id })).error, null)
  const roles = Object.fromEntries((await collaboratorsOf(id)).map((row) => [row.user_id, row.role]))
  assert.deepEqual(roles, { [viewer.id]: 'editor' })
})

test('only the project\'s administrators archive or restore it', async () => {
  const id = await sharedProject('Locked Room')
  const cases = [
    ['editor', editor, 'archive_project', '42501'],
    ['viewer', viewer, 'archive_project', '42501'],
    ['outsider', outsider, 'archive_project', '42501'],
    ['outsider', outsider, 'restore_project', '42501'],
  ]
  for (const [who, user, fn, code] of cases) {
    const { error } = await user.sb.rpc(fn, { p_project_id: id })
    assert.equal(error?.code, code, `${who} ${fn}`)
  }
  assert.equal((await collaboratorsOf(id)).length, 2)
  assert.equal((await flagsOf(id)).is_archived, false)

  const missing = await owner.sb.rpc('archive_project', { p_project_id: '00000000-0000-4000-8000-000000000000' })
  assert.equal(missing.error?.code, 'P0002')
  const anonymous = await backend.client().rpc('archive_project', { p_project_id: id })
  assert.notEqual(anonymous.error, null)
})

test('nobody but the service role writes the archive flags directly', async () => {
  const id = await sharedProject('Open Water')
  const archived = await sharedProject('Deep Water')
  assert.equal((await owner.sb.rpc('archive_project', { p_project_id: archived })).error, null)
  const archivedFlags = await flagsOf(archived)
  const now = new Date().toISOString()
  const cases = [
    ['the editor archives', editor, id, { is_archived: true, archived_at: now }],
    ['the editor sets only the flag', editor, id, { is_archived: true }],
    ['the editor sets only the time', editor, id, { archived_at: now }],
    ['the owner archives', owner, id, { is_archived: true, archived_at: now }],
    ['the owner unarchives', owner, archived, { is_archived: false, archived_at: null }],
  ]
  for (const [what, user, projectId, patch] of cases) {
    const { error } = await user.sb.from('projects').update(patch).eq('id', projectId)
    assert.equal(error?.code, '42501', what)
  }
  assert.deepEqual(await flagsOf(id), { is_archived: false, archived_at: null, is_starred: true })
  assert.deepEqual(await flagsOf(archived), archivedFlags)
  assert.equal((await collaboratorsOf(id)).length, 2)

  const bornArchived = await owner.sb.from('projects').insert({ user_id: owner.id, title: 'Born Archived', workspace_id: workspaceId, is_archived: true })
  assert.equal(bornArchived.error?.code, '42501')

  // A write that leaves the flags as they are passes, as does the service role's own.
  const renamed = await editor.sb.from('projects').update({ title: 'Open Sea', is_archived: false, archived_at: null }).eq('id', id).select('title')
  assert.equal(renamed.error, null)
  assert.deepEqual(renamed.data, [{ title: 'Open Sea' }])
  const service = await backend.serviceClient().from('projects').update({ is_archived: true, archived_at: now }).eq('id', id)
  assert.equal(service.error, null)
  assert.equal((await flagsOf(id)).is_archived, true)
})

test('deleting a folder with its projects archives only those its owner administers', async () => {
  const admin = backend.serviceClient()
  const folderOf = async (user, name) => (await user.sb.from('folders').insert({ user_id: user.id, name, workspace_id: workspaceId }).select('id').single()).data.id
  const folderIdOf = async (projectId) => (await admin.from('projects').select('folder_id').eq('id', projectId).single()).data.folder_id

  // The owner's folder archives the owner's project, keeping its star, time and collaborators.
  const ownFolder = await folderOf(owner, 'Festival cuts')
  const own = await sharedProject('Harbour Lights')
  assert.equal((await owner.sb.from('projects').update({ folder_id: ownFolder }).eq('id', own)).error, null)
  assert.equal((await owner.sb.rpc('delete_folder', { p_folder_id: ownFolder, p_archive_projects: true })).error, null)
  assert.deepEqual(await flagsOf(own), { is_archived: true, archived_at: null, is_starred: true })
  assert.equal(await folderIdOf(own), null)
  assert.equal((await collaboratorsOf(own)).length, 2)

  // An editor who filed the owner's project into a folder of their own only unfiles it.
  const editorsFolder = await folderOf(editor, 'Borrowed')
  const borrowed = await sharedProject('Borrowed Light')
  assert.equal((await editor.sb.from('projects').update({ folder_id: editorsFolder }).eq('id', borrowed)).error, null)
  assert.equal((await editor.sb.rpc('delete_folder', { p_folder_id: editorsFolder, p_archive_projects: true })).error, null)
  assert.equal((await flagsOf(borrowed)).is_archived, false)
  assert.equal(await folderIdOf(borrowed), null)

  // Keeping the projects unfiles them; someone else's folder is not found.
  const keptFolder = await folderOf(owner, 'Kept')
  const kept = await sharedProject('Kept Light')
  assert.equal((await owner.sb.from('projects').update({ folder_id: keptFolder }).eq('id', kept)).error, null)
  const foreign = await outsider.sb.rpc('delete_folder', { p_folder_id: keptFolder, p_archive_projects: true })
  assert.equal(foreign.error?.code, 'P0002')
  assert.equal((await owner.sb.rpc('delete_folder', { p_folder_id: keptFolder, p_archive_projects: false })).error, null)
  assert.deepEqual({ archived: (await flagsOf(kept)).is_archived, folder: await folderIdOf(kept) }, { archived: false, folder: null })
  assert.deepEqual((await admin.from('folders').select('id').in('id', [ownFolder, editorsFolder, keptFolder])).data, [])
})
