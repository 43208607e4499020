// The two personal quick lists: a user adds to and reads only their own, blank text is refused,
// and a visitor without a session reaches neither.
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
