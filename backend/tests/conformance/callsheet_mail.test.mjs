// send-callsheet-email through the real client library: only an editor of the call sheet mails
// one of its links, and only an active link that shows a published version; each address gets a
// recipient row and a mail whose view and confirm links carry that row's own tracking token on
// the configured site; a mail that cannot go out leaves no row.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'

import { startBackend } from '../support/backend.mjs'
import { ok } from '../support/fixtures.mjs'

const SITE = 'https://app.reelmark.test'

let settingsDir
let backend
let admin
const users = {} // ann owns the project, eve edits it, vic views it, ben is a stranger

async function startWithSettings(settings) {
  const file = join(settingsDir, `auth-${Date.now()}-${Math.random()}.json`)
  await writeFile(file, JSON.stringify(settings))
  return startBackend({ env: { REELMARK_AUTH_SETTINGS: file } })
}

async function mailsTo(server, address) {
  const outbox = join(server.dataDir, 'outbox')
  const names = (await readdir(outbox).catch(() => [])).filter((name) => name.endsWith('.eml')).sort()
  const texts = await Promise.all(names.map((name) => readFile(join(outbox, name), 'utf8')))
  return texts.filter((text) => text.includes(`\r\nTo: ${address}\r\n`))
}

before(async () => {
  settingsDir = await mkdtemp(join(tmpdir(), 'reelmark-callsheet-mail-'))
  backend = await startWithSettings({ site_url: SITE })
  admin = backend.serviceClient()
  for (const name of ['ann', 'eve', 'vic', 'ben']) users[name] = await backend.signedInUser(name)
  await admin.from('profiles').update({ display_name: 'Eve Producer' }).eq('id', users.eve.id)
})

after(async () => {
  await backend?.stop()
  await rm(settingsDir, { recursive: true, force: true })
})

async function publishedLink(title) {
  const workspaceId = ok(await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()).id
  const projectId = ok(await users.ann.sb.from('projects').insert({ title: `${title} project`, user_id: users.ann.id, workspace_id: workspaceId }).select('id').single()).id
  for (const [who, role] of [
    ['eve', 'editor'],
    ['vic', 'viewer'],
  ]) {
    ok(await admin.from('project_collaborators').insert({ project_id: projectId, user_id: users[who].id, role, page_permissions: {} }))
  }
  const sheetId = ok(await users.ann.sb.from('callsheets').insert({ project_id: projectId, title }).select('id').single()).id
  const link = ok(await users.ann.sb.from('callsheet_share_links').insert({ callsheet_id: sheetId }).select('id, token').single())
  ok(await users.ann.sb.rpc('publish_callsheet_version', { p_callsheet_id: sheetId, p_snapshot: { title } }))
  return { sheetId, link }
}

const send = (who, body) => users[who].sb.functions.invoke('send-callsheet-email', { body })
const refusal = async (result) => ({ status: result.error?.context?.status, ...(await result.error?.context?.json()) })

test('an editor mails a published link: one row and one mail per address, each with its own tracking token', async () => {
  const { link } = await publishedLink('Day 4')
  const sent = await send('eve', { share_link_id: link.id, recipient_emails: [' Gaffer@Example.com', 'grip@example.com', 'gaffer@example.com'] })
  assert.equal(sent.error, null)
  assert.deepEqual(sent.data, { sent: 2 }, 'a repeated address is mailed once')

  const rows = ok(await admin.from('callsheet_email_recipients').select('recipient_email, tracking_token, sent_by, confirmed_at').eq('share_link_id', link.id))
  assert.deepEqual(rows.map((row) => row.recipient_email).sort(), ['gaffer@example.com', 'grip@example.com'])
  assert.ok(rows.every((row) => row.sent_by === users.eve.id && row.confirmed_at === null))
  assert.notEqual(rows[0].tracking_token, rows[1].tracking_token)

  for (const row of rows) {
    const [mail] = await mailsTo(backend, row.recipient_email)
    assert.match(mail, /\r\nSubject: Call sheet: Day 4 \(Day 4 project\)\r\n/)
    assert.ok(mail.includes('Eve Producer sent you the call sheet'), mail)
    assert.ok(mail.includes(`${SITE}/share/callsheet/${link.token}?ack=${row.tracking_token}`), mail)
    assert.ok(mail.includes(`${SITE}/share/callsheet/${link.token}?confirm=${row.tracking_token}`), mail)
  }
})

test('refusals: non-editors, unpublished and revoked links, and bad addresses mail nothing', async () => {
  const { sheetId, link } = await publishedLink('Day 5')
  const body = { share_link_id: link.id, recipient_emails: ['dolly@example.com'] }
  for (const who of ['vic', 'ben']) assert.equal((await refusal(await send(who, body))).status, 403, `${who} may not mail`)
  const anon = await backend.client().functions.invoke('send-callsheet-email', { body })
  assert.equal((await refusal(anon)).status, 401)

  const bad = await refusal(await send('eve', { share_link_id: link.id, recipient_emails: ['dolly@example.com', 'no-at-sign'] }))
  assert.deepEqual(bad, { status: 400, error: 'not a valid e-mail address: no-at-sign' })
  assert.equal((await refusal(await send('eve', { share_link_id: link.id, recipient_emails: [] }))).status, 400)
  assert.equal((await refusal(await send('eve', { recipient_emails: ['dolly@example.com'] }))).status, 400)

  const fresh = ok(await users.eve.sb.from('callsheet_share_links').insert({ callsheet_id: sheetId }).select('id').single())
  const unpinned = await refusal(await send('eve', { share_link_id: fresh.id, recipient_emails: ['dolly@example.com'] }))
  assert.equal(unpinned.status, 409)
  assert.match(unpinned.error, /no published version/)

  ok(await users.eve.sb.from('callsheet_share_links').update({ is_active: false }).eq('id', link.id))
  assert.deepEqual(await refusal(await send('eve', body)), { status: 409, error: 'this share link is revoked' })

  assert.deepEqual(ok(await admin.from('callsheet_email_recipients').select('id').eq('callsheet_id', sheetId)), [])
  assert.deepEqual(await mailsTo(backend, 'dolly@example.com'), [])
})

test('a mail that cannot go out leaves no recipient row', async () => {
  const failing = await startWithSettings({ site_url: SITE, smtp: { url: 'smtp://127.0.0.1:1' } })
  try {
    const eve = await failing.signedInUser('eve')
    const workspaceId = ok(await eve.sb.from('workspaces').select('id').eq('type', 'personal').single()).id
    const projectId = ok(await eve.sb.from('projects').insert({ title: 'Offline', user_id: eve.id, workspace_id: workspaceId }).select('id').single()).id
    const sheetId = ok(await eve.sb.from('callsheets').insert({ project_id: projectId }).select('id').single()).id
    const link = ok(await eve.sb.from('callsheet_share_links').insert({ callsheet_id: sheetId }).select('id').single())
    ok(await eve.sb.rpc('publish_callsheet_version', { p_callsheet_id: sheetId, p_snapshot: {} }))

    const result = await eve.sb.functions.invoke('send-callsheet-email', { body: { share_link_id: link.id, recipient_emails: ['boom@example.com'] } })
    assert.deepEqual(await refusal(result), { status: 502, error: 'the call-sheet e-mail could not be sent' })
    assert.deepEqual(ok(await failing.serviceClient().from('callsheet_email_recipients').select('id').eq('share_link_id', link.id)), [])
  } finally {
    await failing.stop()
  }
})
