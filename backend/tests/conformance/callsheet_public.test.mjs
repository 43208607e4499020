// The public call-sheet page's backend through the real client library: get_shared_callsheet
// shows a link's pinned version only while the link is usable and never another sheet's;
// get_share_version follows publishing; record_callsheet_open and confirm-callsheet-receipt mark
// a recipient once, for a usable link only, and answer an unknown token like a dead link.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'
import { ok } from '../support/fixtures.mjs'

let backend
let admin
let guest
const users = {} // ann owns the project, eve edits it

async function newSheet(title) {
  const workspaceId = ok(await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()).id
  const projectId = ok(await users.ann.sb.from('projects').insert({ title: 'Night Ferry', user_id: users.ann.id, workspace_id: workspaceId }).select('id').single()).id
  ok(await admin.from('project_collaborators').insert({ project_id: projectId, user_id: users.eve.id, role: 'editor', page_permissions: {} }))
  return ok(await users.eve.sb.from('callsheets').insert({ project_id: projectId, title }).select('id, project_id').single())
}

const publish = async (sheet, snapshot) => ok(await users.eve.sb.rpc('publish_callsheet_version', { p_callsheet_id: sheet.id, p_snapshot: snapshot }))
const newLink = async (sheet) => ok(await users.eve.sb.from('callsheet_share_links').insert({ callsheet_id: sheet.id }).select('id, token').single())
const shared = async (token) => ok(await guest.rpc('get_shared_callsheet', { p_token: token }))

async function newRecipient(link, email = 'gaffer@example.test') {
  return ok(
    await admin
      .from('callsheet_email_recipients')
      .insert({ share_link_id: link.id, recipient_email: email, sent_by: users.eve.id })
      .select('id, tracking_token')
      .single(),
  )
}

const recipient = async (id) => ok(await admin.from('callsheet_email_recipients').select('first_opened_at, confirmed_at').eq('id', id).single())

async function confirm(body, client = guest) {
  const { data, error } = await client.functions.invoke('confirm-callsheet-receipt', { body })
  if (!error) return { status: 200, body: data }
  return { status: error.context.status, body: await error.context.json() }
}

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  guest = backend.client()
  for (const name of ['ann', 'eve']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  await backend?.stop()
})

describe('get_shared_callsheet', () => {
  test('shows the pinned version of a usable link, and nothing for unpinned, revoked, expired or unknown links', async () => {
    const sheet = await newSheet('Day 3')
    await publish(sheet, { title: 'Day 3 v1' })
    const link = await newLink(sheet)
    assert.equal(await shared(link.token), null, 'a link made after publishing waits for its pin')

    const second = await publish(sheet, { title: 'Day 3 v2', time_format: '24h' })
    const payload = await shared(link.token)
    assert.deepEqual(payload.snapshot, { title: 'Day 3 v2', time_format: '24h' })
    assert.deepEqual([payload.project_title, payload.callsheet_title, payload.version_number], ['Night Ferry', 'Day 3 v2', 2])
    assert.equal(Date.parse(payload.published_at), Date.parse(second.published_at))

    for (const token of ['nope', '', 'x'.repeat(5000)]) assert.equal(await shared(token), null)

    const expiring = await newLink(sheet)
    await publish(sheet, { title: 'Day 3 v3' })
    assert.equal((await shared(expiring.token)).version_number, 3)
    ok(await users.eve.sb.from('callsheet_share_links').update({ expires_at: new Date(Date.now() - 60_000).toISOString() }).eq('id', expiring.id))
    assert.equal(await shared(expiring.token), null, 'an expired link shows nothing')

    ok(await users.eve.sb.from('callsheet_share_links').update({ is_active: false }).eq('id', link.id))
    assert.equal(await shared(link.token), null, 'a revoked link shows nothing')
  })

  test('never shows another call sheet, even when a link is pinned to its version', async () => {
    const mine = await newSheet('Mine')
    const theirs = await newSheet('Theirs')
    await publish(mine, { title: 'Mine' })
    const secret = await publish(theirs, { title: 'Theirs', secret: true })
    const link = await newLink(mine)
    await publish(mine, { title: 'Mine v2' })
    assert.equal((await shared(link.token)).snapshot.title, 'Mine v2')

    ok(await admin.from('callsheet_share_links').update({ pinned_version_id: secret.id }).eq('id', link.id))
    assert.equal(await shared(link.token), null)
    assert.equal(ok(await guest.rpc('get_share_version', { p_token: link.token })), null)
  })

  test('get_share_version answers with the pinned version\'s time, which a new publish moves on', async () => {
    const sheet = await newSheet('Versions')
    const link = await newLink(sheet)
    assert.equal(ok(await guest.rpc('get_share_version', { p_token: link.token })), null)
    const first = await publish(sheet, { title: 'one' })
    assert.equal(Date.parse(ok(await guest.rpc('get_share_version', { p_token: link.token })).version), Date.parse(first.published_at))
    const later = await publish(sheet, { title: 'two' })
    assert.equal(Date.parse(ok(await guest.rpc('get_share_version', { p_token: link.token })).version), Date.parse(later.published_at))
    ok(await users.eve.sb.from('callsheet_share_links').update({ is_active: false }).eq('id', link.id))
    assert.equal(ok(await guest.rpc('get_share_version', { p_token: link.token })), null)
  })
})

describe('receipts', () => {
  test('opening the e-mailed link notes the first open once, for that link only', async () => {
    const sheet = await newSheet('Opens')
    const link = await newLink(sheet)
    const other = await newLink(sheet)
    const mail = await newRecipient(link)

    assert.equal(ok(await guest.rpc('record_callsheet_open', { p_token: other.token, p_tracking_token: mail.tracking_token })), null)
    assert.equal((await recipient(mail.id)).first_opened_at, null, 'another link\'s page does not count')

    ok(await guest.rpc('record_callsheet_open', { p_token: link.token, p_tracking_token: mail.tracking_token }))
    const opened = (await recipient(mail.id)).first_opened_at
    assert.ok(opened)
    ok(await guest.rpc('record_callsheet_open', { p_token: link.token, p_tracking_token: mail.tracking_token }))
    assert.equal((await recipient(mail.id)).first_opened_at, opened, 'a second open keeps the first time')

    ok(await users.eve.sb.from('callsheet_share_links').update({ is_active: false }).eq('id', other.id))
    const late = await newRecipient(other, 'late@example.test')
    ok(await guest.rpc('record_callsheet_open', { p_token: other.token, p_tracking_token: late.tracking_token }))
    assert.equal((await recipient(late.id)).first_opened_at, null, 'a revoked link notes nothing')
  })

  test('confirming marks the recipient once, counts as opened, and tells the sender once', async () => {
    const sheet = await newSheet('Confirm')
    const link = await newLink(sheet)
    const mail = await newRecipient(link)

    const first = await confirm({ tracking_token: mail.tracking_token })
    assert.equal(first.status, 200)
    assert.equal(first.body.confirmed, true)
    const row = await recipient(mail.id)
    assert.equal(Date.parse(row.confirmed_at), Date.parse(first.body.confirmed_at))
    assert.ok(row.first_opened_at, 'a confirmation counts as an open')

    const again = await confirm({ tracking_token: mail.tracking_token }, users.ann.sb)
    assert.equal(again.status, 200, 'a signed-in visitor confirms the same way')
    assert.equal(Date.parse(again.body.confirmed_at), Date.parse(row.confirmed_at), 'the first confirmation stands')

    const told = ok(await users.eve.sb.from('notifications').select('title, body, link').eq('body', 'Confirm'))
    assert.deepEqual(told, [
      { title: 'gaffer@example.test confirmed the call sheet', body: 'Confirm', link: `/project/${sheet.project_id}/callsheets/${sheet.id}` },
    ])
  })

  test('an unknown token and a dead link get the same refusal, and nothing is marked', async () => {
    const sheet = await newSheet('Refusals')
    const revoked = await newLink(sheet)
    const expired = await newLink(sheet)
    const revokedMail = await newRecipient(revoked)
    const expiredMail = await newRecipient(expired)
    ok(await users.eve.sb.from('callsheet_share_links').update({ is_active: false }).eq('id', revoked.id))
    ok(await users.eve.sb.from('callsheet_share_links').update({ expires_at: new Date(Date.now() - 60_000).toISOString() }).eq('id', expired.id))

    const answers = await Promise.all(
      ['0'.repeat(64), revokedMail.tracking_token, expiredMail.tracking_token].map((tracking_token) => confirm({ tracking_token })),
    )
    for (const answer of answers) assert.deepEqual(answer, { status: 404, body: { error: 'invalid_tracking_token' } })
    for (const mail of [revokedMail, expiredMail]) assert.deepEqual(await recipient(mail.id), { first_opened_at: null, confirmed_at: null })
    assert.deepEqual(ok(await users.eve.sb.from('notifications').select('id').eq('body', 'Refusals')), [])

    assert.deepEqual(await confirm({}), { status: 400, body: { error: 'tracking_token is required' } })
    assert.deepEqual(await confirm({ tracking_token: 'x'.repeat(500) }), { status: 404, body: { error: 'invalid_tracking_token' } })
  })

  test('guests never reach the recipients or the confirmation rule directly', async () => {
    assert.equal((await guest.from('callsheet_email_recipients').select('id')).error?.code, '42501')
    const direct = await guest.rpc('confirm_callsheet_receipt', { p_tracking_token: 'x' })
    assert.ok(direct.error, 'the rule is not a public function')
  })
})
