// The table API and database functions against the real client library: every kind of call the
// page makes (select with aliases and embeds, each filter, order, range, counts, writes that
// return rows, upserts, single and maybeSingle, rpc) and row-level security between users.
// The backend runs on its own embedded database; users are made through the auth admin API.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { execFile } from 'node:child_process'
import { join } from 'node:path'
import { setTimeout as sleep } from 'node:timers/promises'
import { promisify } from 'node:util'

import { startBackend } from '../support/backend.mjs'

let backend
let admin // service role: passes every policy
let anon
const users = {} // name -> { id, sb }
const projects = {} // title -> id
let workspace // Ann's personal workspace

const signedInUser = (name, metadata) => backend.signedInUser(name, { metadata })

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  anon = backend.client()
  users.ann = await signedInUser('ann', { full_name: '  Ann   Lee ' })
  users.ben = await signedInUser('ben', {})
  users.cy = await signedInUser('cy', {})
  const ws = await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()
  assert.equal(ws.error, null)
  workspace = ws.data.id
  const rows = [
    { title: 'Alpha', stage: 'Production', start_date: '2027-01-10', director: 'Ida' },
    { title: 'Beta', stage: null, start_date: '2027-03-01', director: 'Olof' },
    { title: 'Gamma', stage: 'Development', start_date: null, director: null },
  ].map((row) => ({ ...row, user_id: users.ann.id, workspace_id: workspace }))
  const inserted = await users.ann.sb.from('projects').insert(rows).select('id, title')
  assert.equal(inserted.error, null)
  for (const row of inserted.data) projects[row.title] = row.id
  // Collaborator rows come from accepted invitations; here the service role stands in.
  const collab = await admin.from('project_collaborators').insert({ project_id: projects.Alpha, user_id: users.ben.id, role: 'viewer' })
  assert.equal(collab.error, null)
  assert.equal((await users.ben.sb.from('profiles').update({ username: 'ben_b', display_name: 'Ben' }).eq('id', users.ben.id)).error, null)
})

after(async () => {
  await backend?.stop()
})

const titles = (rows) => rows.map((row) => row.title)

describe('reading', () => {
  test('the sign-up trigger made a profile from the metadata and a personal workspace', async () => {
    const { data, error } = await users.ann.sb.from('profiles').select('id, display_name').eq('id', users.ann.id).single()
    assert.equal(error, null)
    assert.deepEqual(data, { id: users.ann.id, display_name: 'Ann Lee' })
    const member = await users.ann.sb.from('workspace_members').select('role, workspaces(name, type, owner_id)').single()
    assert.deepEqual(member.data, { role: 'owner', workspaces: { name: 'Personal', type: 'personal', owner_id: users.ann.id } })
  })

  test('columns, aliases, embeds, hints and inner joins', async () => {
    const ann = users.ann.sb
    const cases = [
      {
        name: 'columns and aliases',
        query: () => ann.from('projects').select('name:title, stage').order('title'),
        data: [{ name: 'Alpha', stage: 'Production' }, { name: 'Beta', stage: null }, { name: 'Gamma', stage: 'Development' }],
      },
      {
        name: 'many-to-one embed of the owner with an alias',
        query: () => ann.from('projects').select('title, owner:profiles(display_name)').eq('title', 'Beta'),
        data: [{ title: 'Beta', owner: { display_name: 'Ann Lee' } }],
      },
      {
        name: 'one-to-many collaborators with their profile through the named key',
        query: () =>
          ann
            .from('projects')
            .select('title, project_collaborators(role, profile:profiles!project_collaborators_user_id_profiles_fkey(display_name, username))')
            .order('title'),
        data: [
          { title: 'Alpha', project_collaborators: [{ role: 'viewer', profile: { display_name: 'Ben', username: 'ben_b' } }] },
          { title: 'Beta', project_collaborators: [] },
          { title: 'Gamma', project_collaborators: [] },
        ],
      },
      {
        name: 'an inner join keeps only projects with collaborators',
        query: () => ann.from('projects').select('title, project_collaborators!inner(role)'),
        data: [{ title: 'Alpha', project_collaborators: [{ role: 'viewer' }] }],
      },
      {
        name: 'a filter on the embedded resource narrows the embed, not the parents',
        query: () =>
          ann.from('projects').select('title, project_collaborators(role)').eq('project_collaborators.role', 'admin').order('title').limit(1),
        data: [{ title: 'Alpha', project_collaborators: [] }],
      },
      {
        name: 'nested embeds three levels deep',
        query: () => ann.from('workspace_members').select('role, workspaces(name, projects(title))').order('title', { referencedTable: 'workspaces.projects' }),
        data: [{ role: 'owner', workspaces: { name: 'Personal', projects: [{ title: 'Alpha' }, { title: 'Beta' }, { title: 'Gamma' }] } }],
      },
    ]
    for (const c of cases) {
      const { data, error, status } = await c.query()
      assert.equal(error, null, c.name)
      assert.equal(status, 200, c.name)
      assert.deepEqual(data, c.data, c.name)
    }
  })

  test('every filter', async () => {
    const ann = users.ann.sb
    const base = () => ann.from('projects').select('title').order('title')
    const cases = [
      ['eq', base().eq('stage', 'Production'), ['Alpha']],
      ['neq', base().neq('stage', 'Production'), ['Gamma']],
      ['gt', base().gt('start_date', '2027-01-10'), ['Beta']],
      ['gte', base().gte('start_date', '2027-01-10'), ['Alpha', 'Beta']],
      ['lt', base().lt('start_date', '2027-03-01'), ['Alpha']],
      ['lte', base().lte('start_date', '2027-03-01'), ['Alpha', 'Beta']],
      ['like', base().like('director', 'I%'), ['Alpha']],
      ['ilike', base().ilike('director', '%LOF'), ['Beta']],
      ['is null', base().is('stage', null), ['Beta']],
      ['not is null', base().not('start_date', 'is', null), ['Alpha', 'Beta']],
      ['in', base().in('title', ['Gamma', 'Alpha', 'a,b']), ['Alpha', 'Gamma']],
      ['not in', base().not('title', 'in', '(Alpha,Beta)'), ['Gamma']],
      ['or', base().or('stage.eq.Development,director.eq.Olof'), ['Beta', 'Gamma']],
      ['or with a nested and', base().or('stage.is.null,and(stage.eq.Production,director.eq.Ida)'), ['Alpha', 'Beta']],
      ['or with quoted values', base().or('title.eq."Alpha",title.in.("Gamma","x,y")'), ['Alpha', 'Gamma']],
    ]
    for (const [name, query, expected] of cases) {
      const { data, error } = await query
      assert.equal(error, null, name)
      assert.deepEqual(titles(data), expected, name)
    }
  })

  test('order with nulls first, range and limit', async () => {
    const ann = users.ann.sb
    const nullsFirst = await ann.from('projects').select('title').order('stage', { ascending: true, nullsFirst: true })
    assert.deepEqual(titles(nullsFirst.data), ['Beta', 'Gamma', 'Alpha'])
    const descNullsLast = await ann.from('projects').select('title').order('start_date', { ascending: false, nullsFirst: false })
    assert.deepEqual(titles(descNullsLast.data), ['Beta', 'Alpha', 'Gamma'])
    const range = await ann.from('projects').select('title').order('title').range(1, 2)
    assert.deepEqual(titles(range.data), ['Beta', 'Gamma'])
    const limited = await ann.from('projects').select('title').order('title', { ascending: false }).limit(1)
    assert.deepEqual(titles(limited.data), ['Gamma'])
  })

  test('exact counts with and without rows', async () => {
    const ann = users.ann.sb
    const head = await ann.from('projects').select('*', { count: 'exact', head: true })
    assert.equal(head.error, null)
    assert.equal(head.count, 3)
    assert.equal(head.data, null)
    const none = await ann.from('projects').select('id', { count: 'exact', head: true }).eq('title', 'Nope')
    assert.equal(none.count, 0)
    const page = await ann.from('projects').select('title', { count: 'exact' }).order('title').range(0, 1)
    assert.equal(page.count, 3)
    assert.equal(page.status, 206)
    assert.deepEqual(titles(page.data), ['Alpha', 'Beta'])
    const inner = await ann.from('projects').select('id, project_collaborators!inner(id)', { count: 'exact', head: true })
    assert.equal(inner.count, 1)
  })

  test('single and maybeSingle', async () => {
    const ann = users.ann.sb
    const one = await ann.from('projects').select('title').eq('title', 'Alpha').single()
    assert.deepEqual([one.error, one.data], [null, { title: 'Alpha' }])
    for (const query of [ann.from('projects').select('title').eq('title', 'Nope').single(), ann.from('projects').select('title').single()]) {
      const { data, error, status } = await query
      assert.equal(data, null)
      assert.equal(status, 406)
      assert.equal(error.code, 'PGRST116')
    }
    const maybeNone = await ann.from('projects').select('title').eq('title', 'Nope').maybeSingle()
    assert.deepEqual([maybeNone.error, maybeNone.data, maybeNone.status], [null, null, 200])
    const maybeMany = await ann.from('projects').select('title').maybeSingle()
    assert.equal(maybeMany.error.code, 'PGRST116')
  })
})

describe('writing', () => {
  test('insert, update and delete return the written rows when asked', async () => {
    const ann = users.ann.sb
    const inserted = await ann
      .from('projects')
      .insert({ user_id: users.ann.id, workspace_id: workspace, title: 'Temp' })
      .select('title, currency, status, owner:profiles(display_name)')
      .single()
    assert.equal(inserted.error, null)
    assert.equal(inserted.status, 201)
    assert.deepEqual(inserted.data, { title: 'Temp', currency: 'AUD', status: 'Pre-Prod', owner: { display_name: 'Ann Lee' } })

    const bare = await ann.from('projects').insert({ user_id: users.ann.id, workspace_id: workspace, title: 'Temp 2' })
    assert.deepEqual([bare.error, bare.data, bare.status], [null, null, 201])

    const updated = await ann.from('projects').update({ is_starred: true }).like('title', 'Temp%').select('title, is_starred').order('title')
    assert.equal(updated.error, null)
    assert.deepEqual(updated.data, [{ title: 'Temp', is_starred: true }, { title: 'Temp 2', is_starred: true }])

    const deleted = await ann.from('projects').delete().like('title', 'Temp%').select('title')
    assert.equal(deleted.error, null)
    assert.deepEqual(titles(deleted.data).sort(), ['Temp', 'Temp 2'])
    const gone = await ann.from('projects').select('id', { count: 'exact', head: true }).like('title', 'Temp%')
    assert.equal(gone.count, 0)
  })

  test('a write asked to roll back answers as usual and stores nothing', async () => {
    const ann = users.ann.sb
    const tried = await ann.from('projects').insert({ user_id: users.ann.id, workspace_id: workspace, title: 'Dry run' }).select('title').rollback()
    assert.deepEqual([tried.error, tried.data], [null, [{ title: 'Dry run' }]])
    const stored = await ann.from('projects').select('id', { count: 'exact', head: true }).eq('title', 'Dry run')
    assert.equal(stored.count, 0)
  })

  test('bulk insert of rows with different keys', async () => {
    const ann = users.ann.sb
    const rows = [
      { user_id: users.ann.id, workspace_id: workspace, title: 'Bulk 1' },
      { user_id: users.ann.id, workspace_id: workspace, title: 'Bulk 2', stage: 'Production' },
    ]
    const { data, error } = await ann.from('projects').insert(rows).select('title, stage').order('title')
    assert.equal(error, null)
    assert.deepEqual(data, [{ title: 'Bulk 1', stage: null }, { title: 'Bulk 2', stage: 'Production' }])
    assert.equal((await ann.from('projects').delete().like('title', 'Bulk%')).error, null)
  })

  test('upsert merges or ignores duplicates on the conflict column', async () => {
    const ann = users.ann.sb
    const first = await ann.from('user_settings').upsert({ user_id: users.ann.id, theme: 'dark' }, { onConflict: 'user_id' })
    assert.deepEqual([first.error, first.status], [null, 201])
    const merged = await ann
      .from('user_settings')
      .upsert({ user_id: users.ann.id, compact_density: true }, { onConflict: 'user_id' })
      .select('theme, theme_variant, compact_density, shotlist_toolbar_config')
      .single()
    assert.equal(merged.error, null)
    assert.deepEqual(merged.data, { theme: 'dark', theme_variant: 'cold', compact_density: true, shotlist_toolbar_config: {} })
    const ignored = await ann
      .from('user_settings')
      .upsert({ user_id: users.ann.id, theme: 'light' }, { onConflict: 'user_id', ignoreDuplicates: true })
      .select('theme')
    assert.deepEqual([ignored.error, ignored.data], [null, []])
    const stored = await ann.from('user_settings').select('theme').single()
    assert.equal(stored.data.theme, 'dark')
    const settingsOfBen = await users.ben.sb.from('user_settings').select('theme').maybeSingle()
    assert.deepEqual([settingsOfBen.error, settingsOfBen.data], [null, null])
  })

  test('database errors keep their codes', async () => {
    const ann = users.ann.sb
    const cases = [
      ['duplicate username', ann.from('profiles').update({ username: 'ben_b' }).eq('id', users.ann.id), 409, '23505'],
      ['unknown folder', ann.from('projects').insert({ user_id: users.ann.id, workspace_id: workspace, folder_id: crypto.randomUUID() }), 409, '23503'],
      ['invalid username', ann.from('profiles').update({ username: 'No Caps' }).eq('id', users.ann.id), 400, '23514'],
      ['bad page permission', ann.from('project_collaborators').update({ page_permissions: { script: 'write' } }).eq('project_id', projects.Alpha), 400, '23514'],
      ['bad uuid', ann.from('projects').select('id').eq('id', 'not-a-uuid'), 400, '22P02'],
      ['unknown table', ann.from('projectz').select('id'), 404, 'PGRST205'],
      ['unknown column', ann.from('projects').select('id, budget'), 400, '42703'],
      ['unknown write column', ann.from('projects').update({ budget: 1 }).eq('id', projects.Alpha), 400, 'PGRST204'],
      ['bad filter', ann.from('projects').select('id').filter('title', 'almost', 'x'), 400, 'PGRST100'],
      ['bad logic tree', ann.from('projects').select('id').or('title.eq.x,and(stage.eq.y'), 400, 'PGRST100'],
      ['unknown relationship', ann.from('projects').select('id, user_settings(theme)'), 400, 'PGRST200'],
    ]
    for (const [name, query, status, code] of cases) {
      const result = await query
      assert.equal(result.status, status, name)
      assert.equal(result.error?.code, code, `${name}: ${result.error?.message}`)
      assert.equal(typeof result.error.message, 'string', name)
    }
  })
})

describe('functions', () => {
  test('rpc with named arguments, void functions and unknown names', async () => {
    const canRead = await users.ben.sb.rpc('can_read_project', { p_project_id: projects.Alpha })
    assert.deepEqual([canRead.error, canRead.data], [null, true])
    const cannot = await users.ben.sb.rpc('can_read_project', { p_project_id: projects.Gamma })
    assert.deepEqual([cannot.error, cannot.data], [null, false])
    const viaGet = await users.ann.sb.rpc('can_edit_project', { p_project_id: projects.Beta }, { get: true })
    assert.deepEqual([viaGet.error, viaGet.data], [null, true])

    const beat = await users.ann.sb.rpc('heartbeat')
    assert.deepEqual([beat.error, beat.data, beat.status], [null, null, 204])
    const seen = await users.ann.sb.from('profiles').select('last_seen_at').eq('id', users.ann.id).single()
    assert.ok(Date.now() - Date.parse(seen.data.last_seen_at) < 60000)

    const unknown = await users.ann.sb.rpc('heartbeet')
    assert.equal(unknown.status, 404)
    assert.equal(unknown.error.code, 'PGRST202')
    assert.match(unknown.error.hint, /heartbeat/)
    const missing = await users.ann.sb.rpc('can_read_project', {})
    assert.equal(missing.error.code, 'PGRST202')
  })

  test('functions meant only for signed-in users refuse anon', async () => {
    const beat = await anon.rpc('heartbeat')
    assert.equal(beat.status, 401)
    assert.equal(beat.error.code, '42501')
    const trigger = await users.ann.sb.rpc('handle_new_user')
    assert.equal(trigger.error.code, 'PGRST202')
  })
})

describe('row-level security', () => {
  test('users see only what they share', async () => {
    const ben = users.ben.sb
    const visible = await ben.from('projects').select('title').order('title')
    assert.deepEqual([visible.error, titles(visible.data)], [null, ['Alpha']])
    const profiles = await ben.from('profiles').select('display_name').order('display_name')
    assert.deepEqual(profiles.data.map((p) => p.display_name), ['Ann Lee', 'Ben'])
    const cy = await users.cy.sb.from('profiles').select('id')
    assert.deepEqual(cy.data, [{ id: users.cy.id }])
    const cyProjects = await users.cy.sb.from('projects').select('id', { count: 'exact', head: true })
    assert.equal(cyProjects.count, 0)
    const settings = await ben.from('user_settings').select('*').eq('user_id', users.ann.id)
    assert.deepEqual([settings.error, settings.data], [null, []])
    const workspaces = await ben.from('workspaces').select('id').eq('id', workspace)
    assert.deepEqual(workspaces.data, [])
  })

  test('users cannot write what is not theirs', async () => {
    const ben = users.ben.sb
    // A viewer's update matches no row it may change: nothing changes, nothing is reported.
    const update = await ben.from('projects').update({ title: 'Hijacked' }).eq('id', projects.Alpha).select('title')
    assert.deepEqual([update.error, update.data], [null, []])
    const insert = await ben.from('projects').insert({ user_id: users.ben.id, workspace_id: workspace, title: 'Intruder' })
    assert.equal(insert.status, 403)
    assert.equal(insert.error.code, '42501')
    const asOwner = await ben.from('projects').insert({ user_id: users.ann.id, workspace_id: workspace, title: 'Forged' })
    assert.equal(asOwner.error.code, '42501')
    const settings = await ben.from('user_settings').upsert({ user_id: users.ann.id, theme: 'light' }, { onConflict: 'user_id' })
    assert.equal(settings.error.code, '42501')
    const role = await ben.from('project_collaborators').update({ role: 'admin' }).eq('user_id', users.ben.id).select('role')
    assert.deepEqual([role.error, role.data], [null, []])
    const deleteOthers = await ben.from('projects').delete().eq('id', projects.Alpha).select('id')
    assert.deepEqual(deleteOthers.data, [])
    const owner = await ben.from('projects').update({ user_id: users.ben.id }).eq('id', projects.Alpha)
    assert.equal(owner.error.code, '42501')
    const still = await users.ann.sb.from('projects').select('title, user_id').eq('id', projects.Alpha).single()
    assert.deepEqual(still.data, { title: 'Alpha', user_id: users.ann.id })
  })

  test('anon reaches none of the core tables', async () => {
    for (const table of ['profiles', 'projects', 'workspaces', 'workspace_members', 'project_collaborators', 'user_settings', 'folders']) {
      const { status, error } = await anon.from(table).select('*')
      assert.equal(status, 401, table)
      assert.equal(error.code, '42501', table)
    }
  })

  test('a collaborator may leave, and archiving removes every collaborator', async () => {
    const project = await users.ann.sb
      .from('projects')
      .insert({ user_id: users.ann.id, workspace_id: workspace, title: 'Shared' })
      .select('id')
      .single()
    const id = project.data.id
    await admin.from('project_collaborators').insert([
      { project_id: id, user_id: users.ben.id, role: 'editor' },
      { project_id: id, user_id: users.cy.id, role: 'viewer' },
    ])
    const left = await users.cy.sb.from('project_collaborators').delete().eq('project_id', id).eq('user_id', users.cy.id).select('role')
    assert.deepEqual(left.data, [{ role: 'viewer' }])
    const editor = await users.ben.sb.from('projects').update({ title: 'Shared and renamed' }).eq('id', id).select('title')
    assert.deepEqual(editor.data, [{ title: 'Shared and renamed' }])
    const benWorkspace = await users.ben.sb.from('workspaces').select('id').eq('owner_id', users.ben.id).single()
    const moved = await users.ben.sb.from('projects').update({ workspace_id: benWorkspace.data.id }).eq('id', id)
    assert.equal(moved.error.code, '42501')
    const archived = await users.ann.sb.from('project_collaborators').delete().eq('project_id', id).select('user_id')
    assert.deepEqual(archived.data, [{ user_id: users.ben.id }])
    const benSees = await users.ben.sb.from('projects').select('id').eq('id', id)
    assert.deepEqual(benSees.data, [])
  })
})

describe('schema cache', () => {
  test('a table and a function added while the backend runs are found without a restart', async () => {
    // Another process's migration, straight on the database.
    const sql = `
      create table public.late_notes (id int primary key, body text);
      create policy late_notes_read on public.late_notes for select to authenticated using (true);
      insert into public.late_notes values (1, 'hello');
      create function public.late_answer() returns int language sql as 'select 42';`
    await promisify(execFile)('psql', ['-h', join(backend.dataDir, 'run'), '-U', 'postgres', '-d', 'postgres', '-v', 'ON_ERROR_STOP=1', '-c', sql])
    await sleep(1100) // the cache reloads on a miss at most once a second
    const notes = await users.ann.sb.from('late_notes').select('body')
    assert.deepEqual([notes.error, notes.data], [null, [{ body: 'hello' }]])
    const answer = await users.ann.sb.rpc('late_answer')
    assert.deepEqual([answer.error, answer.data], [null, 42])
  })
})
