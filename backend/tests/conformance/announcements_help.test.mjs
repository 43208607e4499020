// The help assistant's server functions through the real client library: answers quoted from the
// help text with their links, the call budget of users and guests, and support tickets filed
// under the caller's own address whatever the request claims.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { readdir, readFile } from 'node:fs/promises'
import { join } from 'node:path'

import { startBackend } from '../support/backend.mjs'

let backend
let admin

async function invoke(client, name, body) {
  const { data, error } = await client.functions.invoke(name, { body })
  if (!error) return { status: 200, body: data }
  return { status: error.context.status, body: await error.context.json() }
}

const ask = (client, question) =>
  invoke(client, 'docs-assistant', { question, current_path: '/', conversation_id: 'conversation-1', messages: [] })

async function mailsTo(address) {
  const outbox = join(backend.dataDir, 'outbox')
  const names = (await readdir(outbox).catch(() => [])).filter((n) => n.endsWith('.eml'))
  const texts = await Promise.all(names.map((name) => readFile(join(outbox, name), 'utf8')))
  return texts.filter((text) => text.includes(`\r\nTo: ${address}\r\n`))
}

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
})

after(() => backend.stop())

describe('announcements', () => {
  test('only administrators write them, readers see published ones and keep their own read rows', async () => {
    const [boss, reader, other] = [await backend.signedInUser('boss'), await backend.signedInUser('reader'), await backend.signedInUser('other')]
    assert.equal((await admin.from('app_administrators').insert({ user_id: boss.id })).error, null)
    assert.equal((await boss.sb.rpc('is_app_admin')).data, true)
    assert.equal((await reader.sb.rpc('is_app_admin')).data, false)

    const refused = await reader.sb.from('announcements').insert({ title: 'Free gear', status: 'published', published_at: new Date().toISOString() })
    assert.equal(refused.error?.code, '42501')
    const made = await boss.sb.from('announcements').insert([
      { title: 'Live', delivery_mode: 'card', status: 'published', published_at: new Date().toISOString() },
      { title: 'Draft', delivery_mode: 'card', status: 'draft', published_at: null },
    ]).select('id, title')
    assert.equal(made.error, null)
    const [live, draft] = made.data
    assert.deepEqual((await reader.sb.from('announcements').select('title')).data, [{ title: 'Live' }])
    assert.equal((await reader.sb.from('announcements').update({ title: 'Mine now' }).eq('id', live.id).select('id')).data.length, 0)

    // Reads: as oneself, on published announcements only, with the server's clock.
    const early = '2001-01-01T00:00:00.000Z'
    const seen = await reader.sb.from('announcement_reads')
      .upsert({ announcement_id: live.id, user_id: reader.id, seen_at: early }, { onConflict: 'announcement_id,user_id' })
      .select('seen_at, dismissed_at').single()
    assert.equal(seen.error, null)
    assert.ok(Date.parse(seen.data.seen_at) > Date.parse(early))
    const dismissed = await reader.sb.from('announcement_reads')
      .upsert({ announcement_id: live.id, user_id: reader.id, dismissed_at: early }, { onConflict: 'announcement_id,user_id' })
      .select('seen_at, dismissed_at').single()
    assert.equal(dismissed.data.seen_at, seen.data.seen_at, 'a later event keeps the earlier one')
    assert.notEqual(dismissed.data.dismissed_at, null)
    assert.equal((await reader.sb.from('announcement_reads').insert({ announcement_id: draft.id, user_id: reader.id, seen_at: early })).error?.code, '42501')
    assert.equal((await other.sb.from('announcement_reads').insert({ announcement_id: live.id, user_id: reader.id, seen_at: early })).error?.code, '42501')
    assert.deepEqual((await other.sb.from('announcement_reads').select('id')).data, [])
  })

  test('help conversations and tour progress are their owner\'s alone', async () => {
    const [fay, gus] = [await backend.signedInUser('fay'), await backend.signedInUser('gus')]
    const saved = await fay.sb.from('docs_assistant_states')
      .upsert({ user_id: fay.id, conversations: [{ id: 'conversation-1', messages: [] }], last_view: 'chat' }, { onConflict: 'user_id' })
    assert.equal(saved.error, null)
    assert.equal((await fay.sb.from('user_onboarding').upsert({ user_id: fay.id, status: 'started' }, { onConflict: 'user_id' })).error, null)
    for (const table of ['docs_assistant_states', 'user_onboarding']) {
      assert.deepEqual((await gus.sb.from(table).select('user_id')).data, [], table)
      assert.equal((await gus.sb.from(table).insert({ user_id: fay.id })).error?.code, '42501', table)
    }
  })
})

describe('docs-assistant', () => {
  test('quotes the best matching help section with its link and offers the next ones', async () => {
    const ann = await backend.signedInUser('ann')
    const reply = await ask(ann.sb, 'How do I invite a collaborator to a project?')
    assert.equal(reply.status, 200)
    assert.equal(reply.body.should_contact_support, false)
    assert.match(reply.body.answer, /^Here is what the Reelmark help says:\n\n\*\*Inviting collaborators\*\*\n/)
    assert.match(reply.body.answer, /invitation link that stays valid for 7 days/)
    assert.match(reply.body.answer, /\[Read more: Inviting collaborators\]\(https:\/\/help\.reelmark\.app\/projects#inviting-collaborators\)$/)
    assert.ok(reply.body.follow_ups.length <= 2)
    assert.ok(!reply.body.follow_ups.includes('Inviting collaborators'))

    // Other words for the same thing still find it, through the stemmed index.
    assert.match((await ask(ann.sb, 'storyboard images on shots')).body.answer, /\*\*Storyboard images\*\*/)

    assert.deepEqual((await ask(ann.sb, 'zzyzx quorble')).body, { answer: '', follow_ups: [], should_contact_support: true })
    assert.deepEqual(await ask(ann.sb, '   '), { status: 400, body: { error: 'question is required' } })
    assert.equal((await ask(ann.sb, 'x'.repeat(2001))).status, 400)
  })

  test('gives each user 10 calls a minute and all guests together 30', async () => {
    const [ben, cy] = [await backend.signedInUser('ben'), await backend.signedInUser('cy')]
    for (let i = 0; i < 10; i += 1) assert.equal((await ask(ben.sb, 'keyboard shortcuts')).status, 200)
    assert.deepEqual(await ask(ben.sb, 'keyboard shortcuts'), { status: 429, body: { error: 'rate_limited' } })
    assert.equal((await ask(cy.sb, 'keyboard shortcuts')).status, 200, 'another user keeps a budget of their own')

    // Two guest clients share one budget: changing client does not buy more calls.
    const guests = [backend.client(), backend.client()]
    for (let i = 0; i < 30; i += 1) assert.equal((await ask(guests[i % 2], 'guest link')).status, 200)
    assert.equal((await ask(guests[0], 'guest link')).status, 429)
    assert.equal((await ask(guests[1], 'guest link')).status, 429)
    assert.equal((await ask(cy.sb, 'guest link')).status, 200, 'signed-in users are not held by the guests')
  })
})

describe('send-support-ticket', () => {
  test('files the ticket under the address of the session, not one the request names', async () => {
    const dee = await backend.signedInUser('dee')
    const sent = await invoke(dee.sb, 'send-support-ticket', {
      reason: 'bug', message: 'The call sheet will not send.', project_id: null, current_path: '/settings',
      email: 'someone-else@example.com',
    })
    assert.deepEqual(sent, { status: 200, body: { email_sent: true } })
    const rows = await admin.from('support_tickets').select('user_id, email, reason, message, current_path').eq('user_id', dee.id)
    assert.deepEqual(rows.data, [
      { user_id: dee.id, email: dee.email, reason: 'bug', message: 'The call sheet will not send.', current_path: '/settings' },
    ])
    assert.equal((await mailsTo(dee.email)).length, 1)
    assert.equal((await mailsTo('someone-else@example.com')).length, 0)
  })

  test('refuses callers without an account, blank messages and unknown reasons', async () => {
    const eve = await backend.signedInUser('eve')
    assert.equal((await invoke(backend.client(), 'send-support-ticket', { reason: 'general', message: 'Hello' })).status, 401)
    assert.deepEqual(await invoke(eve.sb, 'send-support-ticket', { reason: 'general', message: ' \n ' }),
      { status: 400, body: { error: 'message is required' } })
    assert.equal((await invoke(eve.sb, 'send-support-ticket', { reason: 'refund', message: 'Hello' })).status, 400)
    // The table is closed to the table API, even for reading one's own tickets.
    assert.equal((await eve.sb.from('support_tickets').insert({ user_id: eve.id, email: 'x@example.com', reason: 'general', message: 'x' })).error?.code, '42501')
  })
})
