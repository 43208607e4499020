// Invitations by token: the preview a holder reads, and acceptance and refusal decided by the
// backend itself — a personal invitation only for the address or account it was sent to, only
// while pending and unexpired, and only once; a link for anyone signed in, counted per member.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { createHash, randomBytes } from 'node:crypto'

import { startBackend } from '../support/backend.mjs'

let backend
let admin
const users = {}
let project
let workspaceId

const newToken = () => randomBytes(32).toString('base64url')
const hashOf = (token) => createHash('sha256').update(token, 'utf8').digest('hex')

async function insert(table, row) {
  const token = newToken()
  const { data, error } = await admin.from(table).insert({ ...row, token_hash: hashOf(token) }).select().single()
  assert.equal(error, null, `${table}: ${error?.message}`)
  return { token, row: data }
}

const projectInvite = (fields) =>
  insert('project_invites', { project_id: project.id, email: users.bob.email, role: 'editor', invited_by: users.ann.id, ...fields })
const workspaceInvite = (fields) =>
  insert('workspace_invites', { workspace_id: workspaceId, email: users.bob.email, role: 'member', invited_by: users.ann.id, ...fields })
const past = () => new Date(Date.now() - 60_000).toISOString()

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  for (const name of ['ann', 'bob', 'cara']) {
    users[name] = await backend.signedInUser(name, { email: `${name}-${Date.now()}@Example.com` })
  }
  await admin.from('profiles').update({ display_name: 'Ann Director', username: 'ann_dir' }).eq('id', users.ann.id)
  await admin.from('profiles').update({ username: 'bob_gaffer' }).eq('id', users.bob.id)
  const ws = await admin.from('workspaces').insert({ name: 'Northern Films', owner_id: users.ann.id }).select().single()
  assert.equal(ws.error, null)
  workspaceId = ws.data.id
  const personal = await admin.from('workspaces').select('id').eq('owner_id', users.ann.id).eq('type', 'personal').single()
  const created = await users.ann.sb.from('projects').insert({ title: 'Night Shoot', workspace_id: personal.data.id }).select().single()
  assert.equal(created.error, null)
  project = created.data
})

after(async () => {
  await backend?.stop()
})

const collaboratorRole = async (userId) =>
  (await admin.from('project_collaborators').select('role').eq('project_id', project.id).eq('user_id', userId).maybeSingle()).data?.role

describe('project invitations', () => {
  test('a visitor without a session previews a token; an unknown token has no row', async () => {
    const { token } = await projectInvite({ email: `guest-${Date.now()}@example.com` })
    const anon = backend.client()
    const preview = await anon.rpc('get_invite_preview', { p_token: token })
    assert.equal(preview.error, null)
    assert.deepEqual(preview.data, [
      { kind: 'personal', project_title: 'Night Shoot', role: 'editor', inviter_name: 'Ann Director', status: 'pending' },
    ])
    const unknown = await anon.rpc('get_invite_preview', { p_token: newToken() })
    assert.deepEqual(unknown.data, [])
    const accept = await anon.rpc('accept_invite', { p_token: token })
    assert.notEqual(accept.error, null)
  })

  test('only the invited address accepts, exactly once', async () => {
    const { token, row } = await projectInvite({ role: 'viewer' })
    const stranger = await users.cara.sb.rpc('accept_invite', { p_token: token })
    assert.equal(stranger.error?.message, 'This invite was sent to a different email address')
    assert.equal(await collaboratorRole(users.cara.id), undefined)

    const accepted = await users.bob.sb.rpc('accept_invite', { p_token: token })
    assert.equal(accepted.error, null)
    assert.equal(accepted.data, project.id)
    assert.equal(await collaboratorRole(users.bob.id), 'viewer')

    const again = await users.bob.sb.rpc('accept_invite', { p_token: token })
    assert.equal(again.error?.message, 'This invite has already been used')
    const preview = await users.bob.sb.rpc('get_invite_preview', { p_token: token })
    assert.equal(preview.data[0].status, 'accepted')
    const stored = await admin.from('project_invites').select('status, token_hash').eq('id', row.id).single()
    assert.deepEqual(stored.data, { status: 'accepted', token_hash: hashOf(token) })
    await admin.from('project_collaborators').delete().eq('project_id', project.id).eq('user_id', users.bob.id)
  })

  test('an invitation by username is bound to that account', async () => {
    const { token } = await projectInvite({ email: '@bob_gaffer', target_user_id: users.bob.id })
    const stranger = await users.cara.sb.rpc('accept_invite', { p_token: token })
    assert.equal(stranger.error?.message, 'This invite was sent to another account')
    assert.equal((await users.bob.sb.rpc('accept_invite', { p_token: token })).data, project.id)
    await admin.from('project_collaborators').delete().eq('project_id', project.id).eq('user_id', users.bob.id)
  })

  test('expired, revoked and declined invitations are refused both ways', async () => {
    const cases = [
      { fields: { expires_at: past() }, status: 'expired', message: 'This invite has expired' },
      { fields: { status: 'revoked' }, status: 'revoked', message: 'This invite has been revoked' },
      { fields: { status: 'rejected' }, status: 'rejected', message: 'This invite has already been used' },
    ]
    for (const { fields, status, message } of cases) {
      const { token } = await projectInvite({ ...fields, email: users.bob.email.toUpperCase() })
      assert.equal((await users.bob.sb.rpc('get_invite_preview', { p_token: token })).data[0].status, status)
      assert.equal((await users.bob.sb.rpc('accept_invite', { p_token: token })).error?.message, message, status)
      assert.equal((await users.bob.sb.rpc('reject_invite', { p_token: token })).error?.message, message, status)
      await admin.from('project_invites').delete().eq('token_hash', hashOf(token))
    }
    assert.equal(await collaboratorRole(users.bob.id), undefined)
  })

  test('the invited person declines; a declined invitation cannot be accepted', async () => {
    const { token, row } = await projectInvite()
    assert.equal((await users.cara.sb.rpc('reject_invite', { p_token: token })).error?.message,
      'This invite was sent to a different email address')
    assert.equal((await users.bob.sb.rpc('reject_invite', { p_token: token })).error, null)
    assert.equal((await admin.from('project_invites').select('status').eq('id', row.id).single()).data.status, 'rejected')
    assert.equal((await users.bob.sb.rpc('accept_invite', { p_token: token })).error?.message, 'This invite has already been used')
  })

  test('a shareable link joins anyone signed in once per member and cannot be declined', async () => {
    const { token, row } = await insert('project_invite_links', { project_id: project.id, role: 'editor', created_by: users.ann.id })
    const preview = await backend.client().rpc('get_invite_preview', { p_token: token })
    assert.deepEqual(preview.data, [
      { kind: 'link', project_title: 'Night Shoot', role: 'editor', inviter_name: 'Ann Director', status: 'pending' },
    ])
    for (let i = 0; i < 2; i += 1) {
      assert.equal((await users.cara.sb.rpc('accept_invite', { p_token: token })).data, project.id)
    }
    assert.equal(await collaboratorRole(users.cara.id), 'editor')
    assert.equal((await admin.from('project_invite_links').select('uses_count').eq('id', row.id).single()).data.uses_count, 1)
    assert.equal((await users.bob.sb.rpc('reject_invite', { p_token: token })).error?.message, 'A shareable link cannot be declined')

    assert.equal((await users.ann.sb.from('project_invite_links').update({ is_active: false }).eq('id', row.id)).error, null)
    assert.equal((await users.bob.sb.rpc('accept_invite', { p_token: token })).error?.message, 'This invite link has been revoked')
    const expired = await insert('project_invite_links', { project_id: project.id, created_by: users.ann.id, expires_at: past() })
    assert.equal((await users.bob.sb.rpc('accept_invite', { p_token: expired.token })).error?.message, 'This invite link has expired')
    assert.equal(await collaboratorRole(users.bob.id), undefined)
  })

  test('an unknown token is refused', async () => {
    assert.equal((await users.bob.sb.rpc('accept_invite', { p_token: newToken() })).error?.message, 'Invite not found')
    assert.equal((await users.bob.sb.rpc('reject_invite', { p_token: newToken() })).error?.message, 'Invite not found')
  })

  test('invitations are visible to the project admin and the invitee only; admins only revoke', async () => {
    const { row } = await projectInvite({ email: users.bob.email.toLowerCase() })
    const seen = async (who) => (await users[who].sb.from('project_invites').select('id').eq('id', row.id)).data.length
    assert.deepEqual([await seen('ann'), await seen('bob'), await seen('cara')], [1, 1, 0])
    const selfAccept = await users.bob.sb.from('project_invites').update({ status: 'accepted' }).eq('id', row.id).select()
    assert.deepEqual(selfAccept.data ?? [], [])
    const forged = await users.ann.sb.from('project_invites').update({ status: 'accepted' }).eq('id', row.id)
    assert.equal(forged.error?.code, '42501')
    assert.equal((await users.ann.sb.from('project_invites').update({ status: 'revoked' }).eq('id', row.id)).error, null)
  })
})

describe('workspace invitations', () => {
  test('the preview names the workspace; only the invited address joins, once', async () => {
    const { token } = await workspaceInvite({ role: 'admin' })
    const details = await backend.client().rpc('get_invite_details', { p_token: token })
    assert.deepEqual(details.data, [{ role: 'admin', status: 'pending', workspace_name: 'Northern Films', inviter_name: 'Ann Director' }])
    assert.deepEqual((await backend.client().rpc('get_invite_details', { p_token: newToken() })).data, [])

    assert.equal((await users.cara.sb.rpc('accept_workspace_invite', { p_token: token })).error?.message,
      'This invite was sent to a different email address')
    const joined = await users.bob.sb.rpc('accept_workspace_invite', { p_token: token })
    assert.equal(joined.error, null)
    assert.equal(joined.data, workspaceId)
    const member = await admin.from('workspace_members').select('role').eq('workspace_id', workspaceId).eq('user_id', users.bob.id).single()
    assert.equal(member.data.role, 'admin')
    assert.equal((await users.bob.sb.rpc('accept_workspace_invite', { p_token: token })).error?.message, 'This invite has already been used')
    await admin.from('workspace_members').delete().eq('workspace_id', workspaceId).eq('user_id', users.bob.id)
  })

  test('expired and declined workspace invitations are refused', async () => {
    const expired = await workspaceInvite({ expires_at: past() })
    assert.equal((await users.bob.sb.rpc('get_invite_details', { p_token: expired.token })).data[0].status, 'expired')
    assert.equal((await users.bob.sb.rpc('accept_workspace_invite', { p_token: expired.token })).error?.message, 'This invite has expired')

    const declined = await workspaceInvite({ email: 'bob_gaffer', target_user_id: users.bob.id })
    assert.equal((await users.cara.sb.rpc('reject_workspace_invite', { p_token: declined.token })).error?.message,
      'This invite was sent to another account')
    assert.equal((await users.bob.sb.rpc('reject_workspace_invite', { p_token: declined.token })).error, null)
    assert.equal((await users.bob.sb.rpc('accept_workspace_invite', { p_token: declined.token })).error?.message,
      'This invite has already been used')
    const member = await admin.from('workspace_members').select('id').eq('workspace_id', workspaceId).eq('user_id', users.bob.id)
    assert.deepEqual(member.data, [])
  })
})
