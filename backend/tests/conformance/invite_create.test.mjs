// Creating invitations: a token is handed out once and only its hash is kept; the invitation
// mail carries a link on the configured site address whatever origin the page names, and a
// mail that cannot go out leaves the invitation and the token its creator holds as they were.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { createHash } from 'node:crypto'
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'

import { startBackend } from '../support/backend.mjs'

const SITE = 'https://app.reelmark.test'
const hashOf = (token) => createHash('sha256').update(token, 'utf8').digest('hex')

let settingsDir
let backend
let admin
const users = {}
let project
let workspaceId

async function startWithSettings(settings) {
  const file = join(settingsDir, `auth-${Date.now()}-${Math.random()}.json`)
  await writeFile(file, JSON.stringify(settings))
  return startBackend({ env: { REELMARK_AUTH_SETTINGS: file } })
}

// Every outbox message to an address, oldest first.
async function mailsTo(server, address) {
  const outbox = join(server.dataDir, 'outbox')
  const names = (await readdir(outbox).catch(() => [])).filter((name) => name.endsWith('.eml')).sort()
  const texts = await Promise.all(names.map((name) => readFile(join(outbox, name), 'utf8')))
  return texts.filter((text) => text.includes(`\r\nTo: ${address}\r\n`))
}

const inviteLinkOf = (text) => text.match(/^(\S+\/invite\/[0-9a-f]{64})\r?$/m)?.[1]

before(async () => {
  settingsDir = await mkdtemp(join(tmpdir(), 'reelmark-invite-'))
  backend = await startWithSettings({ site_url: SITE })
  admin = backend.serviceClient()
  for (const name of ['ann', 'bob', 'cara']) users[name] = await backend.signedInUser(name)
  await admin.from('profiles').update({ display_name: 'Ann Director' }).eq('id', users.ann.id)
  await admin.from('profiles').update({ username: 'bob_gaffer' }).eq('id', users.bob.id)
  const ws = await users.ann.sb.rpc('create_organisation_workspace', { p_name: 'Northern Films' })
  workspaceId = ws.data
  const created = await users.ann.sb.from('projects').insert({ title: 'Night Shoot', workspace_id: workspaceId }).select().single()
  assert.equal(created.error, null)
  project = created.data
})

after(async () => {
  await backend?.stop()
  await rm(settingsDir, { recursive: true, force: true })
})

describe('project invitations', () => {
  test('the token is answered once and stored only as its hash', async () => {
    const created = await users.ann.sb.rpc('create_project_invite', {
      p_project_id: project.id, p_email: 'guest@example.com', p_role: 'editor', p_page_permissions: { script: 'view' },
    })
    assert.equal(created.error, null)
    const [{ id, token }] = created.data
    assert.match(token, /^[0-9a-f]{64}$/)
    const stored = await admin.from('project_invites').select('*').eq('id', id).single()
    assert.equal(stored.data.token_hash, hashOf(token))
    assert.equal(Object.values(stored.data).includes(token), false)
    assert.deepEqual(stored.data.page_permissions, { script: 'view' })
    assert.equal(stored.data.invited_by, users.ann.id)
    const preview = await backend.client().rpc('get_invite_preview', { p_token: token })
    assert.equal(preview.data[0].status, 'pending')
  })

  test('only project admins create invitations and links, with valid roles and pages', async () => {
    const cases = [
      [users.cara, { p_role: 'editor', p_page_permissions: {} }, '42501'],
      [users.ann, { p_role: 'owner', p_page_permissions: {} }, '22023'],
      [users.ann, { p_role: 'viewer', p_page_permissions: { script: 'maybe' } }, '22023'],
      [users.ann, { p_role: 'viewer', p_page_permissions: { billing: 'edit' } }, '22023'],
    ]
    for (const [who, args, code] of cases) {
      const invite = await who.sb.rpc('create_project_invite', { p_project_id: project.id, p_email: 'x@example.com', ...args })
      assert.equal(invite.error?.code, code, JSON.stringify(args))
      const link = await who.sb.rpc('create_project_invite_link', { p_project_id: project.id, ...args })
      assert.equal(link.error?.code, code, JSON.stringify(args))
    }
    const count = await admin.from('project_invites').select('id', { count: 'exact', head: true }).eq('email', 'x@example.com')
    assert.equal(count.count, 0)
  })

  test('a second pending invitation to the same address is refused as a duplicate', async () => {
    const args = { p_project_id: project.id, p_email: 'twice@example.com', p_role: 'viewer', p_page_permissions: {} }
    assert.equal((await users.ann.sb.rpc('create_project_invite', args)).error, null)
    const again = await users.ann.sb.rpc('create_project_invite', { ...args, p_email: ' Twice@Example.com ' })
    assert.equal(again.error?.code, '23505')
    assert.match(again.error.message, /duplicate/)
  })

  test('the mail links to the configured site, not to an origin the caller names', async () => {
    const created = await users.ann.sb.rpc('create_project_invite', {
      p_project_id: project.id, p_email: users.cara.email, p_role: 'viewer', p_page_permissions: {},
    })
    const [{ id }] = created.data
    const sent = await users.ann.sb.functions.invoke('send-invite', { body: { invite_id: id, origin: 'https://evil.example' } })
    assert.equal(sent.error, null)
    assert.deepEqual(sent.data, { emailed: true })
    const [mail] = await mailsTo(backend, users.cara.email)
    assert.match(mail, /\r\nSubject: Ann Director invited you to Night Shoot on Reelmark\r\n/)
    assert.equal(mail.includes('evil.example'), false)
    const link = inviteLinkOf(mail)
    assert.ok(link?.startsWith(`${SITE}/invite/`), mail)
    const accepted = await users.cara.sb.rpc('accept_invite', { p_token: link.split('/invite/')[1] })
    assert.equal(accepted.error, null)
    assert.equal(accepted.data, project.id)
  })

  test('an invitation by username is mailed to that account\'s address', async () => {
    const created = await users.ann.sb.rpc('create_project_invite', {
      p_project_id: project.id, p_email: 'ignored', p_role: 'editor', p_page_permissions: {}, p_target_user_id: users.bob.id,
    })
    assert.equal(created.error, null)
    const stored = await admin.from('project_invites').select('email, target_user_id').eq('id', created.data[0].id).single()
    assert.deepEqual(stored.data, { email: '@bob_gaffer', target_user_id: users.bob.id })
    const sent = await users.ann.sb.functions.invoke('send-invite', { body: { invite_id: created.data[0].id } })
    assert.deepEqual(sent.data, { emailed: true })
    assert.ok(inviteLinkOf((await mailsTo(backend, users.bob.email)).at(-1)))
  })

  test('someone who does not administer the project cannot have its invitations mailed', async () => {
    const created = await users.ann.sb.rpc('create_project_invite', {
      p_project_id: project.id, p_email: 'quiet@example.com', p_role: 'viewer', p_page_permissions: {},
    })
    const [{ id, token }] = created.data
    const sent = await users.cara.sb.functions.invoke('send-invite', { body: { invite_id: id } })
    assert.equal(sent.error?.context?.status, 403)
    assert.deepEqual(await mailsTo(backend, 'quiet@example.com'), [])
    const stored = await admin.from('project_invites').select('token_hash').eq('id', id).single()
    assert.equal(stored.data.token_hash, hashOf(token))
    const missing = await users.ann.sb.functions.invoke('send-invite', { body: {} })
    assert.equal(missing.error?.context?.status, 400)
  })

  test('a shareable link answers its token once and keeps the hash', async () => {
    const minted = await users.ann.sb.rpc('create_project_invite_link', {
      p_project_id: project.id, p_role: 'viewer', p_page_permissions: { finance: 'none' },
    })
    assert.equal(minted.error, null)
    const [link] = minted.data
    assert.equal(link.is_active, true)
    const stored = await admin.from('project_invite_links').select('token_hash').eq('id', link.id).single()
    assert.equal(stored.data.token_hash, hashOf(link.token))
    const listed = await users.ann.sb.from('project_invite_links').select('*').eq('id', link.id).single()
    assert.equal('token' in listed.data, false)
  })
})

describe('workspace invitations', () => {
  test('an invitation by handle is mailed to the account with a link that joins the workspace', async () => {
    const created = await users.ann.sb.rpc('create_workspace_invite', {
      p_workspace_id: workspaceId, p_email: null, p_handle: '@Bob_Gaffer', p_role: 'member',
    })
    assert.equal(created.error, null)
    const sent = await users.ann.sb.functions.invoke('send-workspace-invite', { body: { invite_id: created.data } })
    assert.equal(sent.error, null)
    const link = inviteLinkOf((await mailsTo(backend, users.bob.email)).at(-1))
    assert.ok(link?.startsWith(`${SITE}/invite/`))
    const stored = await admin.from('workspace_invites').select('token_hash').eq('id', created.data).single()
    assert.equal(stored.data.token_hash, hashOf(link.split('/invite/')[1]))
    const joined = await users.bob.sb.rpc('accept_workspace_invite', { p_token: link.split('/invite/')[1] })
    assert.equal(joined.data, workspaceId)
  })

  test('unknown handles, members and non-admins are refused with their messages', async () => {
    const cases = [
      [users.ann, { p_handle: 'nobody_here' }, 'Handle not found'],
      [users.ann, { p_handle: 'bob_gaffer' }, 'That user is already a member'],
      [users.cara, { p_email: 'new@example.com' }, 'Only workspace owners and admins can do this'],
      [users.ann, { p_email: 'not an address' }, 'That is not an email address'],
    ]
    for (const [who, args, message] of cases) {
      const { error } = await who.sb.rpc('create_workspace_invite', {
        p_workspace_id: workspaceId, p_email: null, p_handle: null, p_role: 'viewer', ...args,
      })
      assert.equal(error?.message, message)
    }
  })

  test('inviting a pending address again renews the one invitation', async () => {
    const args = { p_workspace_id: workspaceId, p_email: ' Dana@Example.com ', p_handle: null }
    const first = await users.ann.sb.rpc('create_workspace_invite', { ...args, p_role: 'viewer' })
    const second = await users.ann.sb.rpc('create_workspace_invite', { ...args, p_role: 'admin' })
    assert.equal(second.data, first.data)
    const roster = await users.ann.sb.rpc('get_workspace_roster', { p_workspace_id: workspaceId })
    const pending = roster.data.pending.filter((row) => row.email.toLowerCase().includes('dana@'))
    assert.deepEqual(pending.map((row) => row.role), ['admin'])
    const revoked = await users.ann.sb.rpc('revoke_workspace_invite', { p_workspace_id: workspaceId, p_email: 'dana@example.com' })
    assert.equal(revoked.error, null)
    const after = await users.ann.sb.rpc('get_workspace_roster', { p_workspace_id: workspaceId })
    assert.equal(after.data.pending.some((row) => row.id === first.data), false)
  })
})

test('when the mail cannot go out the invitation and its first token stay valid', async () => {
  const failing = await startWithSettings({ site_url: SITE, smtp: { url: 'smtp://127.0.0.1:1' } })
  try {
    const owner = await failing.signedInUser('owner')
    const personal = await failing.serviceClient().from('workspaces').select('id').eq('owner_id', owner.id).single()
    const created = await owner.sb.from('projects').insert({ title: 'Dry Run', workspace_id: personal.data.id }).select().single()
    const invite = await owner.sb.rpc('create_project_invite', {
      p_project_id: created.data.id, p_email: 'later@example.com', p_role: 'viewer', p_page_permissions: {},
    })
    const [{ id, token }] = invite.data
    const sent = await owner.sb.functions.invoke('send-invite', { body: { invite_id: id } })
    assert.equal(sent.data.emailed, false)
    assert.equal(sent.data.message, 'The invite email could not be sent.')
    const stored = await failing.serviceClient().from('project_invites').select('status, token_hash').eq('id', id).single()
    assert.deepEqual(stored.data, { status: 'pending', token_hash: hashOf(token) })
  } finally {
    await failing.stop()
  }
})
