// The account-wide settings' data: the audit trail of connected applications, readable only by
// the account it belongs to and written only by the tool server; and the revocations the
// collaborators settings make, which take effect for a project's owner and change nothing for
// anyone else (an update or delete the policies hide answers no rows, not an error).
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

let backend
let admin
const users = {}
let project

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  for (const name of ['ann', 'bob', 'cara']) {
    users[name] = await backend.signedInUser(name, { email: `${name}-${Date.now()}@example.com` })
  }
  const personal = await admin.from('workspaces').select('id').eq('owner_id', users.ann.id).eq('type', 'personal').single()
  const created = await users.ann.sb.from('projects').insert({ title: 'Harbour Lights', workspace_id: personal.data.id }).select().single()
  assert.equal(created.error, null)
  project = created.data
})

after(async () => {
  await backend?.stop()
})

const toolCall = (user, fields = {}) => ({
  user_id: user.id,
  tool_name: 'reelmark.shots.update_shot',
  status: 'committed',
  outcome: 'ok',
  client_name: 'Script Helper',
  project_id: project.id,
  target_table: 'shots',
  target_label: 'Shot 1A',
  changed_fields: ['lens'],
  ...fields,
})

describe('mcp_tool_calls', () => {
  before(async () => {
    const { error } = await admin.from('mcp_tool_calls').insert([
      toolCall(users.ann),
      toolCall(users.ann, { status: 'intent', outcome: null }),
      toolCall(users.bob, { target_label: 'Bob only' }),
    ])
    assert.equal(error, null, error?.message)
  })

  test('a user reads only their own calls, even when asking for another user by filter', async () => {
    const own = await users.ann.sb.from('mcp_tool_calls').select('user_id, status, target_label').order('created_at', { ascending: false })
    assert.equal(own.error, null)
    assert.equal(own.data.length, 2)
    assert.ok(own.data.every((row) => row.user_id === users.ann.id))

    const asked = await users.ann.sb.from('mcp_tool_calls').select('id').eq('user_id', users.bob.id)
    assert.deepEqual(asked, { ...asked, error: null, data: [] })

    const stranger = await users.cara.sb.from('mcp_tool_calls').select('id')
    assert.deepEqual(stranger.data, [])
  })

  test('a visitor without a session reads nothing', async () => {
    const { data, error } = await backend.client().from('mcp_tool_calls').select('id')
    assert.ok(error || data.length === 0, 'the anonymous role sees no calls')
  })

  test('users cannot write the trail, not even their own rows', async () => {
    const inserted = await users.ann.sb.from('mcp_tool_calls').insert(toolCall(users.ann, { target_label: 'forged' }))
    assert.equal(inserted.error?.code, '42501')
    const updated = await users.ann.sb.from('mcp_tool_calls').update({ outcome: 'error' }).eq('user_id', users.ann.id).select('id')
    assert.equal(updated.error?.code, '42501')
    const deleted = await users.ann.sb.from('mcp_tool_calls').delete().eq('user_id', users.ann.id).select('id')
    assert.equal(deleted.error?.code, '42501')
    const { count } = await admin.from('mcp_tool_calls').select('id', { count: 'exact', head: true }).eq('user_id', users.ann.id)
    assert.equal(count, 2)
  })
})

describe('revocations from the collaborators settings', () => {
  const pendingInvite = async () => {
    const { data, error } = await users.ann.sb.rpc('create_project_invite', {
      p_project_id: project.id,
      p_email: `crew-${Date.now()}-${Math.random()}@example.com`,
      p_role: 'editor',
      p_page_permissions: {},
    })
    assert.equal(error, null, error?.message)
    return data[0].id
  }
  const inviteStatus = async (id) => (await admin.from('project_invites').select('status').eq('id', id).single()).data.status

  test("the owner revokes a pending invitation; a collaborator's revoke changes no row", async () => {
    await admin.from('project_collaborators').insert({ project_id: project.id, user_id: users.bob.id, role: 'editor' })
    const invite = await pendingInvite()

    const refused = await users.bob.sb.from('project_invites').update({ status: 'revoked' }).eq('id', invite).select('id')
    assert.deepEqual([refused.error, refused.data], [null, []])
    assert.equal(await inviteStatus(invite), 'pending')

    const revoked = await users.ann.sb.from('project_invites').update({ status: 'revoked' }).eq('id', invite).select('id')
    assert.deepEqual(revoked.data, [{ id: invite }])
    assert.equal(await inviteStatus(invite), 'revoked')
  })

  test("the owner changes a role and revokes access; another collaborator's attempts change nothing", async () => {
    const { data: cara, error } = await admin
      .from('project_collaborators')
      .insert({ project_id: project.id, user_id: users.cara.id, role: 'viewer' })
      .select('id')
      .single()
    assert.equal(error, null, error?.message)
    const role = async () => (await admin.from('project_collaborators').select('role').eq('id', cara.id).maybeSingle()).data?.role

    const refusedRole = await users.bob.sb.from('project_collaborators').update({ role: 'admin' }).eq('id', cara.id).select('id')
    assert.deepEqual([refusedRole.error, refusedRole.data], [null, []])
    const refusedRevoke = await users.bob.sb.from('project_collaborators').delete().eq('id', cara.id).select('id')
    assert.deepEqual([refusedRevoke.error, refusedRevoke.data], [null, []])
    assert.equal(await role(), 'viewer')

    const changed = await users.ann.sb.from('project_collaborators').update({ role: 'editor' }).eq('id', cara.id).select('id')
    assert.deepEqual(changed.data, [{ id: cara.id }])
    assert.equal(await role(), 'editor')
    const revoked = await users.ann.sb.from('project_collaborators').delete().eq('id', cara.id).select('id')
    assert.deepEqual(revoked.data, [{ id: cara.id }])
    assert.equal(await role(), undefined)
  })
})
