// Project chat, read receipts, notifications and to-dos through the real client library: chat
// rows only for the project's members, written as oneself and deleted only by their sender; read
// receipts, notifications and to-dos only for their owner; every time the server compares is
// the server's own. Notifications a user takes by e-mail are mailed alone or as a digest, and the
// digest frequency is set through welcome-automation.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { readdir, readFile } from 'node:fs/promises'
import { join } from 'node:path'

import { crewedProject, startBackend } from '../support/backend.mjs'

let backend
let admin
const users = {} // ann owns the project, cy views it, dee edits it, ben is a stranger
let projectId

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  for (const name of ['ann', 'ben', 'cy', 'dee']) users[name] = await backend.signedInUser(name)
  projectId = await crewedProject(backend, users.ann, 'Night Shoot', [
    { user: users.cy, role: 'viewer' },
    { user: users.dee, role: 'editor' },
  ])
})

after(async () => {
  await backend?.stop()
})

const send = (name, body, extra = {}) =>
  users[name].sb
    .from('project_messages')
    .insert({ project_id: projectId, user_id: users[name].id, body, ...extra })
    .select('id, created_at')
    .single()

const unreadFor = async (name) => {
  const receipt = await users[name].sb.from('chat_read_receipts').select('last_read_at').eq('project_id', projectId).maybeSingle()
  const since = receipt.data?.last_read_at ?? '1970-01-01T00:00:00Z'
  const { count, error } = await users[name].sb
    .from('project_messages')
    .select('id', { count: 'exact', head: true })
    .eq('project_id', projectId)
    .neq('user_id', users[name].id)
    .gt('created_at', since)
  assert.equal(error, null)
  return count
}

describe('project chat', () => {
  test('members read and write the room; a stranger neither reads nor writes it', async () => {
    for (const [name, allowed] of [
      ['ann', true],
      ['cy', true],
      ['dee', true],
      ['ben', false],
    ]) {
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

  test("a read receipt counts from the server's clock, whatever time the page sends", async () => {
    const before = await unreadFor('cy')
    assert.ok(before > 0)
    // A page whose clock runs years behind still reads everything up to now.
    const behind = await users.cy.sb
      .from('chat_read_receipts')
      .upsert({ user_id: users.cy.id, project_id: projectId, last_read_at: '1999-01-01T00:00:00Z' }, { onConflict: 'user_id,project_id' })
    assert.equal(behind.error, null)
    assert.equal(await unreadFor('cy'), 0)
    // A page whose clock runs ahead does not hide what others write after it.
    const ahead = await users.cy.sb
      .from('chat_read_receipts')
      .upsert({ user_id: users.cy.id, project_id: projectId, last_read_at: '2999-01-01T00:00:00Z' }, { onConflict: 'user_id,project_id' })
    assert.equal(ahead.error, null)
    assert.equal((await send('dee', 'after reading')).error, null)
    assert.equal(await unreadFor('cy'), 1)
  })

  test("receipts are their owner's alone and only for projects they may read", async () => {
    const forged = await users.dee.sb.from('chat_read_receipts').insert({ user_id: users.cy.id, project_id: projectId })
    assert.equal(forged.error?.code, '42501')
    const stranger = await users.ben.sb.from('chat_read_receipts').insert({ user_id: users.ben.id, project_id: projectId })
    assert.equal(stranger.error?.code, '42501')
    const seen = await users.dee.sb.from('chat_read_receipts').select('user_id')
    assert.deepEqual(
      seen.data.filter((row) => row.user_id !== users.dee.id),
      [],
    )
  })
})

describe('notifications and to-dos', () => {
  test('a notification is read, marked and deleted by its owner only; nobody writes one', async () => {
    const made = await admin
      .from('notifications')
      .insert({ user_id: users.ann.id, title: 'Call time moved', body: '07:00', category: 'updates', link: `/project/${projectId}` })
      .select('id')
      .single()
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

  test("to-dos are their owner's alone", async () => {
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

// Every message to an address in the outbox, once there are at least `count` of them.
async function mailsTo(address, count) {
  const outbox = join(backend.dataDir, 'outbox')
  for (let attempt = 0; attempt < 200; attempt += 1) {
    const names = (await readdir(outbox).catch(() => [])).filter((name) => name.endsWith('.eml')).sort()
    const found = []
    for (const name of names) {
      const text = await readFile(join(outbox, name), 'utf8')
      if (text.includes(`\r\nTo: ${address}\r\n`)) found.push(text)
    }
    if (found.length >= count) return found
    await new Promise((resolve) => setTimeout(resolve, 100))
  }
  throw new Error(`fewer than ${count} mails to ${address}`)
}

const invoke = async (client, body) => {
  const { data, error } = await client.functions.invoke('welcome-automation', { body })
  if (!error) return { status: 200, body: data }
  return { status: error.context.status, body: await error.context.json() }
}

// The mail goes out inside the transaction that claims its notifications: wait for the commit.
async function claimed(userId, count) {
  for (let attempt = 0; attempt < 200; attempt += 1) {
    const { data } = await admin.from('notifications').select('id').eq('user_id', userId).not('emailed_at', 'is', null)
    if (data.length >= count) return
    await new Promise((resolve) => setTimeout(resolve, 100))
  }
  throw new Error(`fewer than ${count} notifications of ${userId} were claimed for mail`)
}

const dueAt = async (at) => {
  const { data, error } = await admin.rpc('notification_mail_due', { p_now: at.toISOString() })
  assert.equal(error, null)
  return data.map((row) => row.user_id)
}

describe('notification mail and the digest setting', () => {
  test("welcome-automation sets only the caller's digest frequency and refuses anything else", async () => {
    assert.deepEqual(await invoke(users.dee.sb, { action: 'set_email_digest_frequency', frequency: 'daily' }), {
      status: 200,
      body: { email_digest_frequency: 'daily' },
    })
    const row = await users.dee.sb
      .from('notification_settings')
      .select('email_digest_frequency, notify_comments')
      .eq('user_id', users.dee.id)
      .single()
    assert.deepEqual(row.data, { email_digest_frequency: 'daily', notify_comments: null })
    for (const [client, body, status] of [
      [users.dee.sb, { action: 'set_email_digest_frequency', frequency: 'weekly' }, 400],
      [users.dee.sb, { action: 'set_email_digest_frequency' }, 400],
      [users.dee.sb, { action: 'unsubscribe_everyone' }, 400],
      [backend.client(), { action: 'set_email_digest_frequency', frequency: 'off' }, 401],
    ]) {
      const answer = await invoke(client, body)
      assert.equal(answer.status, status, JSON.stringify(body))
      assert.equal(typeof answer.body.error, 'string')
    }
    const after = await users.dee.sb.from('notification_settings').select('email_digest_frequency').eq('user_id', users.dee.id).single()
    assert.equal(after.data.email_digest_frequency, 'daily')
  })

  test('without a digest each notification is mailed on its own; read ones and other kinds are not', async () => {
    await users.cy.sb
      .from('notification_settings')
      .insert({ user_id: users.cy.id, notify_project_updates: 'email', notify_invites: 'push' })
    assert.equal((await invoke(users.cy.sb, { action: 'set_email_digest_frequency', frequency: 'off' })).status, 200)
    const made = await admin.from('notifications').insert([
      { user_id: users.cy.id, title: 'Already seen', category: 'updates', is_read: true },
      { user_id: users.cy.id, title: 'Pushed only', category: 'invites', is_read: false },
    ])
    assert.equal(made.error, null)
    const sent = await admin.from('notifications').insert({
      user_id: users.cy.id,
      title: 'Call time moved',
      body: '07:00 at the pier',
      category: 'updates',
      link: `/project/${projectId}`,
    })
    assert.equal(sent.error, null)
    const [mail] = await mailsTo(users.cy.email, 1)
    assert.match(mail, /\r\nSubject: Call time moved\r\n/)
    assert.match(mail, /07:00 at the pier/)
    assert.match(mail, new RegExp(`/project/${projectId}`))
    await claimed(users.cy.id, 1)
    assert.ok(!(await dueAt(new Date(Date.now() + 86_400_000))).includes(users.cy.id))
  })

  test('a digest gathers what waits and goes at most once per period', async () => {
    await users.ben.sb.from('notification_settings').insert({ user_id: users.ben.id, notify_comments: 'email_push' })
    assert.equal((await invoke(users.ben.sb, { action: 'set_email_digest_frequency', frequency: 'hourly' })).status, 200)
    const made = await admin.from('notifications').insert([
      { user_id: users.ben.id, title: 'Ann commented on the storyboard', category: 'collaboration' },
      { user_id: users.ben.id, title: 'Dee replied in the script', category: 'collaboration' },
    ])
    assert.equal(made.error, null)
    const [digest] = await mailsTo(users.ben.email, 1)
    assert.match(digest, /\r\nSubject: 2 new notifications on Reelmark\r\n/)
    assert.match(digest, /Ann commented on the storyboard[\s\S]*Dee replied in the script/)
    await claimed(users.ben.id, 2)

    assert.equal(
      (await admin.from('notifications').insert({ user_id: users.ben.id, title: 'Later', category: 'collaboration' })).error,
      null,
    )
    const now = Date.now()
    assert.ok(!(await dueAt(new Date(now))).includes(users.ben.id))
    assert.ok((await dueAt(new Date(now + 61 * 60_000))).includes(users.ben.id))
  })
})
