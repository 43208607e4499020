// Call-sheet links and their e-mail recipients through the real client library: only editors of
// the call sheets list, make and revoke links, nobody else reads a token, revoking is final, and
// publishing pins the active links (and only those) to the new version.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'
import { ok } from '../support/fixtures.mjs'

let backend
let admin
let guest
const users = {} // ann owns the project, eve edits it, vic views it, ben is a stranger

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  guest = backend.client()
  for (const name of ['ann', 'eve', 'vic', 'ben']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  await backend?.stop()
})

async function newSheet(title) {
  const workspaceId = ok(await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()).id
  const projectId = ok(await users.ann.sb.from('projects').insert({ title, user_id: users.ann.id, workspace_id: workspaceId }).select('id').single()).id
  for (const [who, role] of [
    ['eve', 'editor'],
    ['vic', 'viewer'],
  ]) {
    ok(await admin.from('project_collaborators').insert({ project_id: projectId, user_id: users[who].id, role, page_permissions: {} }))
  }
  const sheet = ok(await users.ann.sb.from('callsheets').insert({ project_id: projectId, title }).select('id').single())
  return { projectId, sheetId: sheet.id }
}

test('editors make and revoke links; viewers, strangers and guests never read a token', async () => {
  const { projectId, sheetId } = await newSheet('Harbour')

  const made = ok(await users.eve.sb.from('callsheet_share_links').insert({ callsheet_id: sheetId, label: 'Crew' }).select('*').single())
  assert.match(made.token, /^[0-9a-f]{64}$/)
  assert.deepEqual([made.project_id, made.created_by, made.is_active, made.pinned_version_id, made.revoked_at], [projectId, users.eve.id, true, null, null])

  const chosen = await users.eve.sb.from('callsheet_share_links').insert({ callsheet_id: sheetId, token: 'chosen' })
  assert.equal(chosen.error?.code, '42501', 'a client never chooses the token')
  const pinned = await users.eve.sb.from('callsheet_share_links').update({ pinned_version_id: null }).eq('id', made.id)
  assert.equal(pinned.error?.code, '42501', 'only publishing pins a link')
  for (const who of ['vic', 'ben']) {
    assert.equal((await users[who].sb.from('callsheet_share_links').insert({ callsheet_id: sheetId })).error?.code, '42501', `${who} makes no link`)
    assert.deepEqual(ok(await users[who].sb.from('callsheet_share_links').select('token').eq('callsheet_id', sheetId)), [], `${who} reads no token`)
    assert.deepEqual(ok(await users[who].sb.from('callsheet_share_links').update({ is_active: false }).eq('id', made.id).select('id')), [])
  }
  assert.equal((await guest.from('callsheet_share_links').select('token')).error?.code, '42501', 'guests never read links')
  assert.equal((await guest.from('callsheet_email_recipients').select('tracking_token')).error?.code, '42501', 'guests never read recipients')

  ok(await users.eve.sb.from('callsheet_share_links').update({ is_active: false, revoked_at: '2001-01-01T00:00:00Z' }).eq('id', made.id))
  const revoked = ok(await admin.from('callsheet_share_links').select('is_active, revoked_at').eq('id', made.id).single())
  assert.equal(revoked.is_active, false)
  assert.ok(Date.parse(revoked.revoked_at) > Date.parse('2020-01-01'), 'the backend stamps the revocation time')
  const reopened = await users.eve.sb.from('callsheet_share_links').update({ is_active: true }).eq('id', made.id)
  assert.equal(reopened.error?.code, '22023', 'a revoked link stays revoked')
})

test('publishing pins every active link to the new version and leaves revoked links as they were', async () => {
  const { sheetId } = await newSheet('Pier')
  const insertLink = async (label) => ok(await users.ann.sb.from('callsheet_share_links').insert({ callsheet_id: sheetId, label }).select('id').single()).id
  const early = await insertLink('Early')
  const revoked = await insertLink('Revoked')
  ok(await users.ann.sb.from('callsheet_share_links').update({ is_active: false }).eq('id', revoked))

  const v1 = ok(await users.eve.sb.rpc('publish_callsheet_version', { p_callsheet_id: sheetId, p_snapshot: { title: 'one' } }))
  const late = await insertLink('Late')
  const pins = async () =>
    Object.fromEntries(ok(await admin.from('callsheet_share_links').select('id, pinned_version_id').eq('callsheet_id', sheetId)).map((l) => [l.id, l.pinned_version_id]))
  assert.deepEqual(await pins(), { [early]: v1.id, [revoked]: null, [late]: null }, 'a link made after a publish awaits the next one')

  const v2 = ok(await users.ann.sb.rpc('publish_callsheet_version', { p_callsheet_id: sheetId, p_snapshot: { title: 'two' } }))
  assert.deepEqual(await pins(), { [early]: v2.id, [revoked]: null, [late]: v2.id })
})

test('recipient rows take their call sheet from their link; editors read and remove them, viewers do not', async () => {
  const { projectId, sheetId } = await newSheet('Quay')
  const link = ok(await users.ann.sb.from('callsheet_share_links').insert({ callsheet_id: sheetId }).select('id').single())
  const row = ok(await admin.from('callsheet_email_recipients').insert({ share_link_id: link.id, recipient_email: 'gaffer@example.com' }).select('*').single())
  assert.deepEqual([row.callsheet_id, row.project_id], [sheetId, projectId])
  assert.match(row.tracking_token, /^[0-9a-f]{64}$/)

  assert.equal((await users.eve.sb.from('callsheet_email_recipients').insert({ share_link_id: link.id, recipient_email: 'x@example.com' })).error?.code, '42501')
  assert.deepEqual(ok(await users.vic.sb.from('callsheet_email_recipients').select('tracking_token').eq('id', row.id)), [])
  assert.deepEqual(ok(await users.vic.sb.from('callsheet_email_recipients').delete().eq('id', row.id).select('id')), [])
  assert.equal(ok(await users.eve.sb.from('callsheet_email_recipients').select('recipient_email').eq('share_link_id', link.id)).length, 1)
  ok(await users.eve.sb.from('callsheet_email_recipients').delete().eq('id', row.id))
  assert.deepEqual(ok(await admin.from('callsheet_email_recipients').select('id').eq('id', row.id)), [])
})

test('the confirmation overview counts each call sheet\'s recipients for members, and refuses strangers', async () => {
  const { projectId, sheetId } = await newSheet('Dock')
  const quiet = ok(await users.ann.sb.from('callsheets').insert({ project_id: projectId, title: 'Quiet' }).select('id').single()).id
  ok(await users.ann.sb.from('project_crew').insert({ project_id: projectId, name: 'Gia Gaffer', role: 'Gaffer', email: 'Gia@Example.com' }))
  const link = ok(await users.ann.sb.from('callsheet_share_links').insert({ callsheet_id: sheetId }).select('id').single())
  const now = Date.now()
  const at = (minutesAgo) => new Date(now - minutesAgo * 60_000).toISOString()
  ok(
    await admin.from('callsheet_email_recipients').insert([
      { share_link_id: link.id, recipient_email: 'gia@example.com', sent_at: at(30), first_opened_at: at(20), confirmed_at: at(10) },
      { share_link_id: link.id, recipient_email: 'sam@example.com', sent_at: at(29) },
      { share_link_id: link.id, recipient_email: 'lee@example.com', sent_at: at(28), confirmed_at: at(5) },
    ]),
  )

  const rows = ok(await users.vic.sb.rpc('get_callsheet_confirmation_overview', { p_project_id: projectId }))
  const byId = Object.fromEntries(rows.map((row) => [row.callsheet_id, row]))
  const dock = byId[sheetId]
  assert.deepEqual(
    [dock.total_recipients, dock.sent_count, dock.opened_count, dock.confirmed_count, dock.pending_count],
    [3, 3, 1, 2, 1],
  )
  assert.ok(Math.abs(dock.confirmation_rate - 2 / 3) < 1e-9)
  assert.equal(Date.parse(dock.last_confirmation_at), Date.parse(at(5)))
  assert.deepEqual(dock.recipients.map((r) => r.email), ['lee@example.com', 'sam@example.com', 'gia@example.com'], 'newest send first')
  assert.deepEqual(dock.recipients.find((r) => r.email === 'gia@example.com').matched_person, { name: 'Gia Gaffer', kind: 'crew' })
  assert.equal(JSON.stringify(dock).includes('tracking'), false, 'no tracking token leaves the database')
  assert.deepEqual([byId[quiet].sent_count, byId[quiet].confirmation_rate, byId[quiet].recipients], [0, 0, []])

  const refused = await users.ben.sb.rpc('get_callsheet_confirmation_overview', { p_project_id: projectId })
  assert.equal(refused.error?.code, '42501')
  assert.equal((await guest.rpc('get_callsheet_confirmation_overview', { p_project_id: projectId })).error?.code, '42501')
})
