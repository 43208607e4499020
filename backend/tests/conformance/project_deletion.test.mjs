// Permanent deletion of a project: the owner's delete removes the project's rows and every stored
// file of it (the collaborators' uploads too), its bytes on disk as soon as the deletion commits,
// and every per-user row that names it, and writes the deletion log; nobody else may delete it;
// a delete that fails half-way leaves the project, its files and the log as they were; the
// storage sweep stays behind as the safety net for bytes left on the disk.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'
import { readdir, rm, utimes } from 'node:fs/promises'
import { join } from 'node:path'
import { setTimeout as sleep } from 'node:timers/promises'

import { migrationsWith, startBackend } from '../support/backend.mjs'

// A project titled like this cannot be deleted: the delete fails after the objects' trigger ran.
const FAILING_TITLE = 'Fails on delete'
const failingDelete = `
create function public.refuse_delete() returns trigger language plpgsql as $$
begin
  if old.title = '${FAILING_TITLE}' then
    raise exception 'delete refused for the test';
  end if;
  return old;
end $$;
create trigger zz_refuse_delete after delete on public.projects
  for each row execute function public.refuse_delete();
`

// Every table of every schema whose rows mention the text, and a way to lose the release
// notices, for the service role.
const testHelpers = `
create function public.tables_naming(p_text text) returns setof text
language plpgsql security definer set search_path = '' as $$
declare
  t record;
  found boolean;
begin
  for t in select n.nspname, c.relname from pg_catalog.pg_class c join pg_catalog.pg_namespace n on n.oid = c.relnamespace
           where c.relkind in ('r', 'p') and n.nspname not in ('pg_catalog', 'information_schema', 'pg_toast') loop
    execute pg_catalog.format('select exists (select 1 from %I.%I x where pg_catalog.strpos(x::text, $1) > 0)', t.nspname, t.relname)
      into found using p_text;
    if found then return next t.nspname || '.' || t.relname; end if;
  end loop;
end $$;
revoke execute on function public.tables_naming(text) from public, anon, authenticated;
grant execute on function public.tables_naming(text) to service_role;

-- From now on deleted objects announce nothing, as when the storage service missed the notices.
create function public.silence_release_notices() returns void
language sql security definer set search_path = '' as $$
  alter table storage.objects disable trigger objects_announce_released;
$$;
revoke execute on function public.silence_release_notices() from public, anon, authenticated;
grant execute on function public.silence_release_notices() to service_role;
`

const png = (text) => new Blob([text], { type: 'image/png' })

let backend
let migrations
// The data folder kept across the restart of the last test, which its second backend leaves behind.
let keptDataDir
let owner, editor, outsider
let workspaceId

before(async () => {
  migrations = await migrationsWith({ '9999_refuse_delete.sql': failingDelete, '9999_test_helpers.sql': testHelpers })
  backend = await startBackend({ migrations })
  owner = await backend.signedInUser('owner')
  editor = await backend.signedInUser('editor')
  outsider = await backend.signedInUser('outsider')
  const personal = await owner.sb.from('workspaces').select('id').eq('type', 'personal').single()
  workspaceId = personal.data.id
})

after(async () => {
  await backend?.stop()
  if (migrations) await rm(migrations, { recursive: true, force: true })
  if (keptDataDir) await rm(keptDataDir, { recursive: true, force: true })
})

// A project of the owner with an editor, a scene, and files uploaded by both of them.
async function projectWithFiles(title) {
  const created = await owner.sb.from('projects').insert({ user_id: owner.id, title, workspace_id: workspaceId, status: 'Prep' }).select().single()
  assert.equal(created.error, null)
  const id = created.data.id
  const admin = backend.serviceClient()
  assert.equal((await admin.from('project_collaborators').insert({ project_id: id, user_id: editor.id, role: 'editor', page_permissions: {} })).error, null)
  assert.equal((await owner.sb.from('scenes').insert({ project_id: id, name: 'Opening' })).error, null)
  const files = [
    [owner.sb, 'project-covers', `${owner.id}/${id}/cover.png`],
    [editor.sb, 'project-covers', `${editor.id}/${id}/cover.png`],
    [editor.sb, 'reelmark-assets', `project/${id}/documents/board.png`],
    [editor.sb, 'shot-storyboards', `${id}/shot-1.png`],
  ]
  for (const [client, bucket, path] of files) {
    const up = await client.storage.from(bucket).upload(path, png(path))
    assert.equal(up.error, null, `${bucket}/${path}`)
  }
  return { id, files: files.map(([, bucket, path]) => ({ bucket, path })) }
}

// The object files on disk, as "<bucket>/<version>".
async function filesOnDisk() {
  const root = join(backend.dataDir, 'storage')
  const found = new Set()
  for (const bucket of await readdir(root)) for (const file of await readdir(join(root, bucket))) found.add(join(bucket, file))
  return found
}

// Waits until check() holds, asking again every 50 ms for at most 20 s.
async function until(what, check) {
  for (let waited = 0; waited < 20_000; waited += 50) {
    if (await check()) return
    await sleep(50)
  }
  assert.fail(`never ${what}`)
}

// What is left of a project, as the service role sees it.
async function remains(id, files) {
  const admin = backend.serviceClient()
  const project = await admin.from('projects').select('id').eq('id', id)
  const collaborators = await admin.from('project_collaborators').select('user_id').eq('project_id', id)
  const scenes = await admin.from('scenes').select('id').eq('project_id', id)
  const stored = []
  for (const { bucket, path } of files) {
    const down = await admin.storage.from(bucket).download(path)
    if (!down.error) stored.push(`${bucket}/${path}`)
  }
  const logs = await admin.from('project_deletion_log').select('*').eq('project_id', id)
  return { project: project.data.length, collaborators: collaborators.data.length, scenes: scenes.data.length, stored, logs: logs.data }
}

test("the owner's delete removes the project's rows and everyone's files and writes the log", async () => {
  const { id, files } = await projectWithFiles('Salt Marsh')
  const other = await owner.sb.from('projects').insert({ user_id: owner.id, title: 'Kept', workspace_id: workspaceId }).select().single()
  const keptPath = `${owner.id}/${other.data.id}/cover.png`
  assert.equal((await owner.sb.storage.from('project-covers').upload(keptPath, png('kept'))).error, null)

  const deleted = await owner.sb.rpc('hard_delete_project', { p_project_id: id })
  assert.equal(deleted.error, null)

  const left = await remains(id, files)
  assert.deepEqual({ ...left, logs: left.logs.length }, { project: 0, collaborators: 0, scenes: 0, stored: [], logs: 1 })
  const [log] = left.logs
  assert.equal(log.id, deleted.data)
  assert.equal(log.project_title, 'Salt Marsh')
  assert.equal(log.deleted_by, owner.id)
  assert.equal(log.project_metadata.owner_user_id, owner.id)
  assert.equal(log.project_metadata.status, 'Prep')
  assert.notEqual(log.purged_at, null)
  const purge = log.storage_purge
  assert.deepEqual({ attempted: purge.attempted, removed: purge.removed, failures: purge.failures, survivors: purge.survivors }, { attempted: 4, removed: 4, failures: [], survivors: [] })
  assert.deepEqual(purge.r2, { prefix: `whiteboard/${id}/` })
  assert.deepEqual(purge.targets.map((t) => `${t.bucket}:${t.prefix}`), [
    `project-covers:${owner.id}/${id}/`,
    `reelmark-assets:project/${id}/`,
    `shot-storyboards:${id}/`,
    `markup-pages:${id}/`,
    `script-files:${owner.id}/${id}/`,
    `project-covers:${editor.id}/${id}/`,
  ])

  const kept = await backend.serviceClient().storage.from('project-covers').download(keptPath)
  assert.equal(kept.error, null, "another project's cover stays")
  // The deleter reads their log row; the project's former editor does not.
  assert.equal((await owner.sb.from('project_deletion_log').select('id').eq('project_id', id)).data.length, 1)
  assert.equal((await editor.sb.from('project_deletion_log').select('id').eq('project_id', id)).data.length, 0)
})

test("anyone but the owner is refused with an error and the project stays whole", async () => {
  const { id, files } = await projectWithFiles('Low Tide')
  const before = await remains(id, files)
  for (const [who, user, code] of [['the editor', editor, '42501'], ['an outsider', outsider, 'P0002']]) {
    const refused = await user.sb.rpc('hard_delete_project', { p_project_id: id })
    assert.equal(refused.error?.code, code, who)
  }
  const missing = await owner.sb.rpc('hard_delete_project', { p_project_id: '00000000-0000-4000-8000-000000000000' })
  assert.equal(missing.error?.code, 'P0002')
  assert.deepEqual(await remains(id, files), before)
  assert.deepEqual(before.stored.length, files.length)
})

test('a delete that fails inside leaves the project, its files and the log as they were', async () => {
  const { id, files } = await projectWithFiles(FAILING_TITLE)
  const before = await remains(id, files)
  const onDisk = await filesOnDisk()
  const failed = await owner.sb.rpc('hard_delete_project', { p_project_id: id })
  assert.match(failed.error?.message ?? '', /delete refused for the test/)
  assert.deepEqual(await remains(id, files), before)
  assert.deepEqual(before.logs, [])
  // A later deletion's release reaches the storage service after this one; by then every file
  // of the project that stayed must still be on the disk.
  const { id: later } = await projectWithFiles('Released after')
  const laterFiles = [...(await filesOnDisk())].filter((file) => !onDisk.has(file))
  assert.equal((await owner.sb.rpc('hard_delete_project', { p_project_id: later })).error, null)
  await until('the later project\'s files are gone', async () => {
    const now = await filesOnDisk()
    return laterFiles.every((file) => !now.has(file))
  })
  const now = await filesOnDisk()
  assert.deepEqual([...onDisk].filter((file) => !now.has(file)), [])
})

test("the deleted project's bytes leave the disk as soon as the deletion commits", async () => {
  const before = await filesOnDisk()
  const { id } = await projectWithFiles('Quick Sand')
  const projectFiles = [...(await filesOnDisk())].filter((file) => !before.has(file))
  assert.equal(projectFiles.length, 4)
  assert.equal((await owner.sb.rpc('hard_delete_project', { p_project_id: id })).error, null)
  // No restart, no aging: the files are young, which the sweep would leave alone.
  await until("the deleted project's files are gone", async () => {
    const now = await filesOnDisk()
    return projectFiles.every((file) => !now.has(file))
  })
  const now = await filesOnDisk()
  assert.deepEqual([...before].filter((file) => !now.has(file)), [], 'every other file stays')
})

test('no row anywhere names a deleted project but its deletion log', async () => {
  const { id } = await projectWithFiles('Still Water')
  const other = (await owner.sb.from('projects').insert({ user_id: owner.id, title: 'Running Water', workspace_id: workspaceId }).select('id').single()).data.id
  // Both people keep per-project choices: views scoped to the project, preference entries
  // keyed by its id, next to those of another project and the global ones.
  const preferences = (projectId) => ({
    byProject: { [projectId]: { shotlist: { viewMode: 'board' } } },
    scheduleDetailColumns: { [projectId]: ['status', 'notes'] },
    pdfExportPrefs: { lastPageSize: 'A4', pageSizeByProject: { [projectId]: 'Letter' } },
  })
  const merged = (a, b) => ({
    byProject: { ...a.byProject, ...b.byProject },
    scheduleDetailColumns: { ...a.scheduleDetailColumns, ...b.scheduleDetailColumns },
    pdfExportPrefs: { lastPageSize: 'A4', pageSizeByProject: { ...a.pdfExportPrefs.pageSizeByProject, ...b.pdfExportPrefs.pageSizeByProject } },
    toolbarStyle: 'icon-only',
  })
  for (const user of [owner, editor]) {
    const views = ['shotlist', 'people'].flatMap((page) => [id, other, 'global'].map((scope) => ({ user_id: user.id, scope_key: `${page}:${scope}`, view_mode: 'board' })))
    assert.equal((await user.sb.from('user_view_preferences').insert(views)).error, null)
    const settings = { user_id: user.id, shotlist_toolbar_config: merged(preferences(id), preferences(other)) }
    assert.equal((await user.sb.from('user_settings').upsert(settings, { onConflict: 'user_id' })).error, null)
  }

  assert.equal((await owner.sb.rpc('hard_delete_project', { p_project_id: id })).error, null)

  const admin = backend.serviceClient()
  const naming = await admin.rpc('tables_naming', { p_text: id })
  assert.equal(naming.error, null)
  assert.deepEqual(naming.data, ['public.project_deletion_log'])
  for (const user of [owner, editor]) {
    const views = await admin.from('user_view_preferences').select('scope_key').eq('user_id', user.id)
    assert.deepEqual(views.data.map((row) => row.scope_key).sort(), [`people:${other}`, 'people:global', `shotlist:${other}`, 'shotlist:global'].sort())
    const settings = await admin.from('user_settings').select('shotlist_toolbar_config').eq('user_id', user.id).single()
    const kept = merged(preferences(other), { byProject: {}, scheduleDetailColumns: {}, pdfExportPrefs: { pageSizeByProject: {} } })
    assert.deepEqual(settings.data.shotlist_toolbar_config, kept)
  }
})

test('a delete through the table API writes the same deletion log as the deletion function', async () => {
  const { id, files } = await projectWithFiles('Dry Creek')
  const deleted = await owner.sb.from('projects').delete().eq('id', id).select('id')
  assert.deepEqual(deleted.data, [{ id }])

  const left = await remains(id, files)
  assert.deepEqual({ ...left, logs: left.logs.length }, { project: 0, collaborators: 0, scenes: 0, stored: [], logs: 1 })
  const [log] = left.logs
  assert.equal(log.deleted_by, owner.id)
  assert.equal(log.project_title, 'Dry Creek')
  assert.equal(log.project_metadata.owner_user_id, owner.id)
  assert.notEqual(log.purged_at, null)
  assert.deepEqual(log.storage_purge.r2, { prefix: `whiteboard/${id}/` })
  const { attempted, removed, failures, survivors } = log.storage_purge
  assert.deepEqual({ attempted, removed, failures, survivors }, { attempted: 4, removed: 4, failures: [], survivors: [] })
  assert.equal((await owner.sb.from('project_deletion_log').select('id').eq('project_id', id)).data.length, 1)
})

test('subscribers hear of the deletion, and then no row but the log names the project', async () => {
  const { id } = await projectWithFiles('Open Water')
  const heard = []
  const channel = await new Promise((resolve, reject) => {
    const joined = owner.sb
      .channel(`deletion-${id}`)
      .on('postgres_changes', { event: 'DELETE', schema: 'public', table: 'projects' }, (change) => heard.push(change.old.id))
      .on('postgres_changes', { event: '*', schema: 'public', table: 'project_collaborators' }, () => {})
      .on('postgres_changes', { event: '*', schema: 'public', table: 'scenes' }, () => {})
    joined.subscribe((status, error) => (status === 'SUBSCRIBED' ? resolve(joined) : status !== 'CLOSED' && reject(new Error(`${status}: ${error?.message}`))))
  })
  try {
    assert.equal((await owner.sb.rpc('hard_delete_project', { p_project_id: id })).error, null)
    await until('the deletion reached its subscriber', () => heard.includes(id))
    const admin = backend.serviceClient()
    let naming
    await until(`no row but the log names the project (${JSON.stringify(naming)})`, async () => {
      naming = (await admin.rpc('tables_naming', { p_text: id })).data
      return JSON.stringify(naming) === JSON.stringify(['public.project_deletion_log'])
    })
  } finally {
    await owner.sb.removeChannel(channel)
  }
})

test("the storage sweep takes off the disk a deleted project's files whose release went unheard, and keeps every named one", async () => {
  const root = join(backend.dataDir, 'storage')
  const onDisk = async () => {
    const found = new Set()
    for (const bucket of await readdir(root)) for (const file of await readdir(join(root, bucket))) found.add(join(bucket, file))
    return found
  }
  const before = await onDisk()
  const { id } = await projectWithFiles('Sand Bar')
  const projectFiles = [...(await onDisk())].filter((file) => !before.has(file))
  assert.equal(projectFiles.length, 4)
  const kept = await owner.sb.from('projects').insert({ user_id: owner.id, title: 'Dune', workspace_id: workspaceId }).select().single()
  const keptPath = `${owner.id}/${kept.data.id}/cover.png`
  assert.equal((await owner.sb.storage.from('project-covers').upload(keptPath, png('dune'))).error, null)
  assert.equal((await backend.serviceClient().rpc('silence_release_notices')).error, null)
  assert.equal((await owner.sb.rpc('hard_delete_project', { p_project_id: id })).error, null)
  const unheard = await onDisk()
  assert.deepEqual(projectFiles.filter((file) => !unheard.has(file)), [], 'without the notices the files stay for now')

  // The sweep leaves young files alone (an upload may still be committing), so age them all.
  keptDataDir = backend.dataDir
  await backend.stop({ keepData: true })
  const hourAgo = new Date(Date.now() - 3600 * 1000)
  for (const file of await onDisk()) await utimes(join(root, file), hourAgo, hourAgo)
  backend = await startBackend({ dataDir: keptDataDir, migrations })

  const after = await onDisk()
  assert.deepEqual(projectFiles.filter((file) => after.has(file)), [])
  const down = await backend.serviceClient().storage.from('project-covers').download(keptPath)
  assert.equal(await down.data?.text(), 'dune')
})
