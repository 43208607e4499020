// Deleting a workspace: only its owner, never a personal one; members lose it at once; the owner
// recovers it within 30 days; past them recovery is refused and the server removes it for good.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'
import { rm } from 'node:fs/promises'

import { startBackend } from '../support/backend.mjs'

let backend
let owner
let member
// Set once the test restarts the server on the first one's data, which it then owns.
let keptDataDir

before(async () => {
  backend = await startBackend()
  owner = await backend.signedInUser('owner')
  member = await backend.signedInUser('member')
})

after(async () => {
  await backend?.stop()
  if (keptDataDir) await rm(keptDataDir, { recursive: true, force: true })
})

async function workspaceWithMember(name) {
  const created = await owner.sb.rpc('create_organisation_workspace', { p_name: name })
  assert.equal(created.error, null)
  const joined = await backend.serviceClient().from('workspace_members').insert({ workspace_id: created.data, user_id: member.id, role: 'admin' })
  assert.equal(joined.error, null)
  return created.data
}

const memberSees = async (id) => (await member.sb.from('workspaces').select('id').eq('id', id)).data.length === 1

test('the owner deletes and recovers; an admin and a personal workspace cannot be deleted', async () => {
  const id = await workspaceWithMember('Harbour Crew')
  const byAdmin = await member.sb.rpc('delete_workspace', { p_workspace_id: id })
  assert.equal(byAdmin.error?.message, 'Only the workspace owner can delete this workspace')
  const personal = await owner.sb.from('workspaces').select('id').eq('type', 'personal').single()
  const ownPersonal = await owner.sb.rpc('delete_workspace', { p_workspace_id: personal.data.id })
  assert.equal(ownPersonal.error?.message, 'A personal workspace cannot be deleted')

  assert.equal((await owner.sb.rpc('delete_workspace', { p_workspace_id: id })).error, null)
  assert.equal(await memberSees(id), false)
  const roster = await member.sb.rpc('get_workspace_roster', { p_workspace_id: id })
  assert.equal(roster.error?.code, '42501')
  assert.equal((await owner.sb.rpc('recover_workspace', { p_workspace_id: id })).error, null)
  assert.equal(await memberSees(id), true)
})

test('past 30 days recovery is refused and a restarted server removes the workspace', async () => {
  const id = await workspaceWithMember('Old Crew')
  assert.equal((await owner.sb.rpc('delete_workspace', { p_workspace_id: id })).error, null)
  const longAgo = new Date(Date.now() - 31 * 86_400_000).toISOString()
  await backend.serviceClient().from('workspaces').update({ deleted_at: longAgo }).eq('id', id)
  const late = await owner.sb.rpc('recover_workspace', { p_workspace_id: id })
  assert.equal(late.error?.message, 'This workspace can no longer be recovered')

  keptDataDir = backend.dataDir
  await backend.stop({ keepData: true })
  backend = await startBackend({ dataDir: keptDataDir })
  const left = await backend.serviceClient().from('workspaces').select('id').eq('id', id)
  assert.deepEqual(left.data, [])
})
