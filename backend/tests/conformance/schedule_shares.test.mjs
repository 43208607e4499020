// Schedule links through the real client library: only editors list, make and revoke them,
// guests never read the table, and get_shared_schedule answers only for a link that is active,
// not revoked and not expired.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'
import { ok } from '../support/fixtures.mjs'

let backend
let admin
let guest
const users = {} // ann owns the project, eve edits it, vic views it

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  guest = backend.client()
  for (const name of ['ann', 'eve', 'vic']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  await backend?.stop()
})

const SNAPSHOT = { project: { name: 'Night Ferry' }, detailLevel: 'compact', days: [{ dayNumber: 1, date: '2031-03-04', entries: [] }] }

test('editors make and revoke links that guests read only while active, unrevoked and unexpired', async () => {
  const workspaceId = ok(await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()).id
  const projectId = ok(await users.ann.sb.from('projects').insert({ title: 'Night Ferry', user_id: users.ann.id, workspace_id: workspaceId }).select('id').single()).id
  for (const [who, role] of [
    ['eve', 'editor'],
    ['vic', 'viewer'],
  ]) {
    ok(await admin.from('project_collaborators').insert({ project_id: projectId, user_id: users[who].id, role, page_permissions: {} }))
  }

  const viewerInsert = await users.vic.sb.from('schedule_shares').insert({ project_id: projectId, snapshot: SNAPSHOT })
  assert.equal(viewerInsert.error?.code, '42501')
  const chosen = await users.eve.sb.from('schedule_shares').insert({ project_id: projectId, snapshot: SNAPSHOT, token: 'chosen' })
  assert.equal(chosen.error?.code, '42501', 'a client never chooses the token')
  const made = ok(await users.eve.sb.from('schedule_shares').insert({ project_id: projectId, snapshot: SNAPSHOT }).select('id, token, created_by').single())
  assert.equal(made.created_by, users.eve.id)
  assert.match(made.token, /^[0-9a-f]{64}$/)

  assert.deepEqual(ok(await users.vic.sb.from('schedule_shares').select('id').eq('project_id', projectId)), [], 'viewers do not list links')
  assert.equal((await guest.from('schedule_shares').select('id')).error?.code, '42501', 'guests never read the table')

  const shared = ok(await guest.rpc('get_shared_schedule', { p_token: made.token }))
  assert.equal(shared.project_title, 'Night Ferry')
  assert.deepEqual(shared.snapshot, SNAPSHOT)
  assert.equal(ok(await guest.rpc('get_shared_schedule', { p_token: 'nope' })), null)

  assert.deepEqual(ok(await users.vic.sb.from('schedule_shares').update({ is_active: false }).eq('id', made.id).select('id')), [])
  ok(await users.eve.sb.from('schedule_shares').update({ is_active: false }).eq('id', made.id))
  const revoked = ok(await admin.from('schedule_shares').select('revoked_at').eq('id', made.id).single())
  assert.ok(revoked.revoked_at, 'revoking stamps the time')
  assert.equal(ok(await guest.rpc('get_shared_schedule', { p_token: made.token })), null)

  const expiring = ok(await users.eve.sb.from('schedule_shares').insert({ project_id: projectId, snapshot: SNAPSHOT }).select('id, token').single())
  ok(await admin.from('schedule_shares').update({ expires_at: new Date(Date.now() - 60_000).toISOString() }).eq('id', expiring.id))
  assert.equal(ok(await guest.rpc('get_shared_schedule', { p_token: expiring.token })), null)
})

test('get_share_version answers a schedule link with its last refresh, and nothing once it is revoked', async () => {
  const workspaceId = ok(await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()).id
  const projectId = ok(await users.ann.sb.from('projects').insert({ title: 'Low Tide', user_id: users.ann.id, workspace_id: workspaceId }).select('id').single()).id
  const made = ok(await users.ann.sb.from('schedule_shares').insert({ project_id: projectId, snapshot: SNAPSHOT }).select('id, token, shared_at').single())
  const first = ok(await guest.rpc('get_share_version', { p_token: made.token }))
  assert.equal(Date.parse(first.version), Date.parse(made.shared_at))

  const refreshed = new Date(Date.parse(made.shared_at) + 90_000).toISOString()
  ok(await users.ann.sb.from('schedule_shares').update({ snapshot: { ...SNAPSHOT, days: [] }, shared_at: refreshed }).eq('id', made.id))
  assert.equal(Date.parse(ok(await guest.rpc('get_share_version', { p_token: made.token })).version), Date.parse(refreshed))
  assert.equal(ok(await guest.rpc('get_share_version', { p_token: 'nope' })), null)

  ok(await users.ann.sb.from('schedule_shares').update({ is_active: false }).eq('id', made.id))
  assert.equal(ok(await guest.rpc('get_share_version', { p_token: made.token })), null, 'a revoked link tells no version')
})
