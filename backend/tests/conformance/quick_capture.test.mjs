// The two personal quick lists: a user adds to and reads only their own, blank text is refused,
// a row names only a project its author can read, and a visitor without a session reaches neither.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

let backend
const users = []

before(async () => {
  backend = await startBackend()
  for (const name of ['ann', 'bob']) users.push(await backend.signedInUser(name))
})

after(async () => {
  await backend?.stop()
})

test('each user adds to their own lists and sees only them', async () => {
  const [ann, bob] = users
  const idea = await ann.sb.from('quick_ideas').insert({ user_id: ann.id, content: 'Shoot the chase at dawn', project_id: null }).select().single()
  assert.equal(idea.error, null)
  assert.equal(idea.data.is_archived, false)
  const todo = await ann.sb
    .from('quick_todos')
    .insert({ user_id: ann.id, content: 'Book the crane', project_id: null, due_date: null, priority: 'none', sort_order: 0 })
    .select()
    .single()
  assert.equal(todo.error, null)
  assert.equal(todo.data.is_completed, false)
  for (const table of ['quick_ideas', 'quick_todos']) {
    const seen = await bob.sb.from(table).select('id')
    assert.deepEqual(seen.data, [], table)
  }
  const forged = await bob.sb.from('quick_ideas').insert({ user_id: ann.id, content: 'Not mine' })
  assert.equal(forged.error?.code, '42501')
})

test('blank text and an unknown priority are refused', async () => {
  const [ann] = users
  assert.equal((await ann.sb.from('quick_ideas').insert({ user_id: ann.id, content: '   ' })).error?.code, '23514')
  assert.equal((await ann.sb.from('quick_todos').insert({ user_id: ann.id, content: 'Call', priority: 'urgent' })).error?.code, '23514')
})

test('a visitor without a session reaches neither list', async () => {
  const anon = backend.client()
  for (const table of ['quick_ideas', 'quick_todos']) {
    const read = await anon.from(table).select('id')
    assert.notEqual(read.error, null, table)
  }
})

test('a row names only a project its author can read', async () => {
  const [ann, bob] = users
  const admin = backend.serviceClient()
  const projectOf = async (user, title) => {
    const personal = await user.sb.from('workspaces').select('id').eq('type', 'personal').single()
    const created = await user.sb.from('projects').insert({ user_id: user.id, title, workspace_id: personal.data.id }).select('id').single()
    assert.equal(created.error, null)
    return created.data.id
  }
  const annsOwn = await projectOf(ann, 'Ann at dawn')
  const bobsPrivate = await projectOf(bob, 'Bob alone')
  const bobsShared = await projectOf(bob, 'Bob with Ann')
  assert.equal((await admin.from('project_collaborators').insert({ project_id: bobsShared, user_id: ann.id, role: 'viewer', page_permissions: {} })).error, null)
  const missing = '00000000-0000-4000-8000-000000000000'

  const rows = {
    quick_ideas: (project_id) => ({ user_id: ann.id, content: 'Idea', project_id }),
    quick_todos: (project_id) => ({ user_id: ann.id, content: 'Todo', project_id }),
  }
  const cases = [
    ['her own project', annsOwn, null],
    ['a project shared with her', bobsShared, null],
    ["a stranger's project", bobsPrivate, '42501'],
    // Refused exactly like a stranger's project, so the answer tells nothing about which ids exist.
    ['a project that does not exist', missing, '42501'],
  ]
  for (const [table, row] of Object.entries(rows)) {
    for (const [what, projectId, code] of cases) {
      const { error } = await ann.sb.from(table).insert(row(projectId)).select('id').single()
      assert.equal(error?.code ?? null, code, `${table}: ${what}`)
    }
    // Moving a row onto a stranger's project is refused like creating it there.
    const own = await ann.sb.from(table).insert(row(null)).select('id').single()
    const moved = await ann.sb.from(table).update({ project_id: bobsPrivate }).eq('id', own.data.id)
    assert.equal(moved.error?.code, '42501', `${table}: moved onto a stranger's project`)
    const named = await admin.from(table).select('id').in('project_id', [bobsPrivate, missing])
    assert.deepEqual(named.data, [], table)
  }

  // Losing access later leaves the row with its author, who can still work on it.
  const todo = await ann.sb.from('quick_todos').insert(rows.quick_todos(bobsShared)).select('id').single()
  assert.equal((await admin.from('project_collaborators').delete().eq('project_id', bobsShared).eq('user_id', ann.id)).error, null)
  const done = await ann.sb.from('quick_todos').update({ is_completed: true, content: 'Todo, done' }).eq('id', todo.data.id).select('is_completed')
  assert.equal(done.error, null)
  assert.deepEqual(done.data, [{ is_completed: true }])
  const service = await admin.from('quick_ideas').insert({ user_id: ann.id, content: 'Filed by the server', project_id: bobsPrivate })
  assert.equal(service.error, null, 'the service role writes any project')
})

test('a reorder gives every listed to-do its place in one call, or changes nothing', async () => {
  const [ann, bob] = users
  const add = async (user, content, sortOrder) => {
    const row = await user.sb.from('quick_todos').insert({ user_id: user.id, content, sort_order: sortOrder }).select('id').single()
    assert.equal(row.error, null)
    return row.data.id
  }
  const [a, b, c] = [await add(ann, 'Scout', 0), await add(ann, 'Permit', 1), await add(ann, 'Catering', 2)]
  const order = async () => {
    const { data } = await ann.sb.from('quick_todos').select('id, sort_order').in('id', [a, b, c]).order('sort_order')
    return data.map((row) => [row.id, row.sort_order])
  }

  assert.equal((await ann.sb.rpc('reorder_quick_todos', { p_ids: [c, a, b] })).error, null)
  assert.deepEqual(await order(), [
    [c, 0],
    [a, 1],
    [b, 2],
  ])

  // Someone else's to-do in the list: refused, and none of the caller's moves either.
  const foreign = await add(bob, 'Not hers', 0)
  assert.notEqual((await ann.sb.rpc('reorder_quick_todos', { p_ids: [a, foreign, b, c] })).error, null)
  assert.notEqual((await bob.sb.rpc('reorder_quick_todos', { p_ids: [b, c] })).error, null)
  assert.notEqual((await ann.sb.rpc('reorder_quick_todos', { p_ids: [a, a] })).error, null)
  assert.deepEqual(await order(), [
    [c, 0],
    [a, 1],
    [b, 2],
  ])
})
