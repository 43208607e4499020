// Project chat, read receipts, notifications and to-dos through the real client library: chat
// rows only for the project's members, written as oneself and deleted only by their sender; read
// receipts, notifications and to-dos only for their owner; every time the server compares is
// the server's own.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

let backend
let admin
const users = {} // ann owns the project, cy views it, dee edits it, ben is a stranger
let projectId

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  for (const name of ['ann', 'ben', 'cy', 'dee']) users[name] = await backend.signedInUser(name)
  const workspace = await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()
  const project = await users.ann.sb.from('projects')
    .insert({ title: 'Night Shoot', user_id: users.ann.id, workspace_id: workspace.data.id }).select('id').single()
  assert.equal(project.error, null)
  projectId = project.data.id
  const crew = await admin.from('project_collaborators').insert([
    { project_id: projectId, user_id: users.cy.id, role: 'viewer' },
    { project_id: projectId, user_id: users.dee.id, role: 'editor' },
  ])
  assert.equal(crew.error, null)
})

after(async () => {
  await backend?.stop()
})

const send = (name, body, extra = {}) =>
  users[name].sb.from('project_messages').insert({ project_id: projectId, user_id: users[name].id, body, ...extra }).select('id, created_at').single()

const unreadFor = async (name) => {
  const receipt = await users[name].sb.from('chat_read_receipts').select('last_read_at').eq('project_id', projectId).maybeSingle()
  const since = receipt.data?.last_read_at ?? '1970-01-01T00:00:00Z'
  const { count, error } = await users[name].sb.from('project_messages').select('id', { count: 'exact', head: true })
    .eq('project_id', projectId).neq('user_id', users[name].id).gt('created_at', since)
  assert.equal(error, null)
  return count
}

describe('project chat', () => {
  test('members read and write the room; a stranger neither reads nor writes it', async () => {
    for (const [name, allowed] of [['ann', true], ['cy', true], ['dee', true], ['ben', false]]) {
      const sent = await send(name, `hello from ${name}`)
      assert.equal(sent.error === null, allowed, `${name} sends: ${sent.error?.message}`)
      if (!allowed) assert.equal(sent.error.code, '42501')
      const read = await users[name].sb.from('project_messages').select('body').eq('project_id', projectId)
      assert.equal(read.error, null)
      assert.equal(read.data.length > 0, allowed, `${name} reads`)
    }
  })

  test('nobody writes as someone else or stamps their own time', async () => {
    const forged = await users.dee.sb.from('project_messages').insert({ project_id: projectId, user_id: users.ann.id, body: 'as ann' })
    assert.equal(forged.error?.code, '42501')
    const backdated = await send('dee', 'old news', { created_at: '2001-01-01T00:00:00Z' })
    assert.notEqual(backdated.error, null)
    const blank = await send('dee', '   ')
    assert.equal(blank.error?.code, '23514')
  })

  test('only the sender deletes a message', async () => {
    const sent = await send('dee', 'delete me')
    assert.equal(sent.error, null)
    const byOwner = await users.ann.sb.from('project_messages').delete().eq('id', sent.data.id).select('id')
    assert.deepEqual(byOwner.data, [])
    const bySender = await users.dee.sb.from('project_messages').delete().eq('id', sent.data.id).select('id')
    assert.deepEqual(bySender.data, [{ id: sent.data.id }])
  })

  test('a read receipt counts from the server\'s clock, whatever time the page sends', async () => {
    const before = await unreadFor('cy')
    assert.ok(before > 0)
    // A page whose clock runs years behind still reads everything up to now.
    const behind = await users.cy.sb.from('chat_read_receipts')
      .upsert({ user_id: users.cy.id, project_id: projectId, last_read_at: '1999-01-01T00:00:00Z' }, { onConflict: 'user_id,project_id' })
    assert.equal(behind.error, null)
    assert.equal(await unreadFor('cy'), 0)
    // A page whose clock runs ahead does not hide what others write after it.
    const ahead = await users.cy.sb.from('chat_read_receipts')
      .upsert({ user_id: users.cy.id, project_id: projectId, last_read_at: '2999-01-01T00:00:00Z' }, { onConflict: 'user_id,project_id' })
    assert.equal(ahead.error, null)
    assert.equal((await send('dee', 'after reading')).error, null)
    assert.equal(await unreadFor('cy'), 1)
  })

  test('receipts are their owner\'s alone and only for projects they may read', async () => {
    const forged = await users.dee.sb.from('chat_read_receipts').insert({ user_id: users.cy.id, project_id: projectId })
    assert.equal(forged.error?.code, '42501')
    const stranger = await users.ben.sb.from('chat_read_receipts').insert({ user_id: users.ben.id, project_id: projectId })
    assert.equal(stranger.error?.code, '42501')
    const seen = await users.dee.sb.from('chat_read_receipts').select('user_id')
    assert.deepEqual(seen.data.filter((row) => row.user_id !== users.dee.id), [])
  })
})

describe('notifications and to-dos', () => {
  test('a notification is read, marked and deleted by its owner only; nobody writes one', async () => {
    const made = await admin.from('notifications')
      .insert({ user_id: users.ann.id, title: 'Call time moved', body: '07:00', category: 'updates', link: `/project/${projectId}` })
      .select('id').single()
    assert.equal(made.error, null)
    const id = made.data.id

    const forged = await users.ben.sb.from('notifications').insert({ user_id: users.ann.id, title: 'Phish' })
    assert.equal(forged.error?.code, '42501')
    const cases = [
      ['ben reads', () => users.ben.sb.from('notifications').select('id').eq('id', id), []],
      ['ben marks', () => users.ben.sb.from('notifications').update({ is_read: true }).eq('id', id).select('id'), []],
      ['ben deletes', () => users.ben.sb.from('notifications').delete().eq('id', id).select('id'), []],
      ['ann reads', () => users.ann.sb.from('notifications').select('id').eq('id', id), [{ id }]],
      ['ann marks', () => users.ann.sb.from('notifications').update({ is_read: true }).eq('id', id).select('id'), [{ id }]],
    ]
    for (const [label, run, expected] of cases) {
      const { data, error } = await run()
      assert.equal(error, null, label)
      assert.deepEqual(data, expected, label)
    }
    const retitled = await users.ann.sb.from('notifications').update({ title: 'Changed' }).eq('id', id)
    assert.equal(retitled.error?.code, '42501')
    const deleted = await users.ann.sb.from('notifications').delete().eq('id', id).select('id')
    assert.deepEqual(deleted.data, [{ id }])
  })

  test('to-dos are their owner\'s alone', async () => {
    const made = await users.ann.sb.from('user_todos').insert({ text: 'Book the crane' }).select('id, user_id, completed').single()
    assert.equal(made.error, null)
    assert.deepEqual({ ...made.data, id: undefined }, { id: undefined, user_id: users.ann.id, completed: false })
    const forged = await users.ben.sb.from('user_todos').insert({ user_id: users.ann.id, text: 'Not yours' })
    assert.equal(forged.error?.code, '42501')
    assert.deepEqual((await users.ben.sb.from('user_todos').select('id')).data, [])
    const ticked = await users.ben.sb.from('user_todos').update({ completed: true }).eq('id', made.data.id).select('id')
    assert.deepEqual(ticked.data, [])
    const own = await users.ann.sb.from('user_todos').update({ completed: true }).eq('id', made.data.id).select('completed')
    assert.deepEqual(own.data, [{ completed: true }])
  })
})
