// Who may read and write a project's rows, decided by the database: the owner, an editor
// collaborator, a viewer collaborator, an editor whose shot list page is "view" and an outsider,
// each trying each operation through the real client. Refused inserts answer 42501 with the
// database's own text; refused updates and deletes reach no row, and the row stays as it was.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

let backend
let admin
const users = {}
let project
let scene

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  for (const name of ['owner', 'editor', 'viewer', 'narrowed', 'outsider', 'wsadmin', 'wsmember', 'wsviewer']) {
    users[name] = await backend.signedInUser(name)
  }
  const ws = await users.owner.sb.rpc('create_organisation_workspace', { p_name: 'Northern Films' })
  assert.equal(ws.error, null)
  users.workspaceId = ws.data
  const members = await admin.from('workspace_members').insert([
    { workspace_id: ws.data, user_id: users.wsadmin.id, role: 'admin' },
    { workspace_id: ws.data, user_id: users.wsmember.id, role: 'member' },
    { workspace_id: ws.data, user_id: users.wsviewer.id, role: 'viewer' },
  ])
  assert.equal(members.error, null)
  const created = await users.owner.sb.from('projects').insert({ title: 'Night Shoot', workspace_id: ws.data }).select().single()
  assert.equal(created.error, null)
  project = created.data
  const collaborators = await admin.from('project_collaborators').insert([
    { project_id: project.id, user_id: users.editor.id, role: 'editor', page_permissions: {} },
    { project_id: project.id, user_id: users.viewer.id, role: 'viewer', page_permissions: { script: 'none' } },
    { project_id: project.id, user_id: users.narrowed.id, role: 'editor', page_permissions: { shotlist: 'view', script: 'none' } },
  ])
  assert.equal(collaborators.error, null)
  const seeded = await admin.from('scenes').insert({ project_id: project.id, name: 'Opening' }).select().single()
  assert.equal(seeded.error, null)
  scene = seeded.data
})

after(async () => {
  await backend?.stop()
})

const RLS_TEXT = (table) => `new row violates row-level security policy for table "${table}"`

// Each operation answers true when the backend let it through, false when it refused; a refusal
// of the wrong shape (another error) fails the test.
const operations = {
  async 'scenes select'(sb) {
    const { data, error } = await sb.from('scenes').select('id').eq('id', scene.id)
    assert.equal(error, null)
    return data.length === 1
  },
  async 'scenes insert'(sb) {
    const { error } = await sb.from('scenes').insert({ project_id: project.id, name: 'Added' })
    if (error) {
      assert.equal(error.code, '42501')
      assert.equal(error.message, RLS_TEXT('scenes'))
    }
    return error === null
  },
  async 'scenes update'(sb, who) {
    const { data, error } = await sb.from('scenes').update({ name: `Renamed by ${who}` }).eq('id', scene.id).select('id')
    assert.equal(error, null)
    const stored = await admin.from('scenes').select('name').eq('id', scene.id).single()
    assert.equal(stored.data.name === `Renamed by ${who}`, data.length === 1)
    return data.length === 1
  },
  async 'shots insert'(sb) {
    const { error } = await sb.from('shots').insert({ project_id: project.id })
    if (error) assert.equal(error.code, '42501')
    return error === null
  },
  async 'scenes delete'(sb) {
    const spare = await admin.from('scenes').insert({ project_id: project.id, name: 'Spare' }).select().single()
    const { data, error } = await sb.from('scenes').delete().eq('id', spare.data.id).select('id')
    assert.equal(error, null)
    const left = await admin.from('scenes').select('id').eq('id', spare.data.id)
    assert.equal(left.data.length === 0, data.length === 1)
    return data.length === 1
  },
  async 'projects select'(sb) {
    const { data, error } = await sb.from('projects').select('id').eq('id', project.id)
    assert.equal(error, null)
    return data.length === 1
  },
  async 'projects update'(sb) {
    const { data, error } = await sb.from('projects').update({ director: 'R. Ames' }).eq('id', project.id).select('id')
    assert.equal(error, null)
    return data.length === 1
  },
  async 'collaborators select'(sb) {
    const { data, error } = await sb.from('project_collaborators').select('id').eq('project_id', project.id)
    assert.equal(error, null)
    return data.length > 0
  },
  async 'collaborators update'(sb) {
    const { data, error } = await sb
      .from('project_collaborators')
      .update({ page_permissions: { gear: 'edit' } })
      .eq('project_id', project.id)
      .eq('user_id', users.editor.id)
      .select('id')
    assert.equal(error, null)
    return data.length === 1
  },
}

//                          owner  editor viewer narrowed outsider wsadmin wsmember wsviewer
const expected = {
  'scenes select':        [true,  true,  true,  true,    false,   true,   true,    true],
  'scenes insert':        [true,  true,  false, false,   false,   true,   true,    false],
  'scenes update':        [true,  true,  false, false,   false,   true,   true,    false],
  'shots insert':         [true,  true,  false, false,   false,   true,   true,    false],
  'scenes delete':        [true,  true,  false, false,   false,   true,   true,    false],
  'projects select':      [true,  true,  true,  true,    false,   true,   true,    true],
  'projects update':      [true,  true,  false, true,    false,   true,   true,    false],
  'collaborators select': [true,  true,  true,  true,    false,   true,   true,    true],
  'collaborators update': [true,  false, false, false,   false,   true,   false,   false],
}
const columns = ['owner', 'editor', 'viewer', 'narrowed', 'outsider', 'wsadmin', 'wsmember', 'wsviewer']

describe('who may do what to a project', () => {
  for (const [operation, answers] of Object.entries(expected)) {
    test(operation, async () => {
      for (const [index, who] of columns.entries()) {
        const allowed = await operations[operation](users[who].sb, who)
        assert.equal(allowed, answers[index], `${who}: ${operation} should be ${answers[index] ? 'allowed' : 'refused'}`)
      }
    })
  }
})

test('page_level reads each tie to the project, a missing key counting as edit', async () => {
  const levels = {
    owner: { shotlist: 'edit', script: 'edit', gear: 'edit' },
    editor: { shotlist: 'edit', script: 'edit', gear: 'edit' },
    viewer: { shotlist: 'view', script: 'none', gear: 'view' },
    narrowed: { shotlist: 'view', script: 'none', gear: 'edit' },
    outsider: { shotlist: 'none', script: 'none', gear: 'none' },
    wsviewer: { shotlist: 'view', script: 'view', gear: 'view' },
  }
  for (const [who, pages] of Object.entries(levels)) {
    for (const [page, level] of Object.entries(pages)) {
      const { data, error } = await users[who].sb.rpc('page_level', { p_project_id: project.id, p_page_key: page })
      assert.equal(error, null)
      assert.equal(data, level, `${who} on ${page}`)
    }
  }
})

test('a workspace member edits although their collaborator role is viewer', async () => {
  const both = await backend.signedInUser('both')
  await admin.from('workspace_members').insert({ workspace_id: users.workspaceId, user_id: both.id, role: 'member' })
  await admin.from('project_collaborators').insert({ project_id: project.id, user_id: both.id, role: 'viewer' })
  const { data } = await both.sb.rpc('page_level', { p_project_id: project.id, p_page_key: 'shotlist' })
  assert.equal(data, 'edit')
  assert.equal(await operations['scenes insert'](both.sb), true)
})

describe('role changes', () => {
  const memberRow = async (userId) =>
    (await admin.from('workspace_members').select('id, role').eq('workspace_id', users.workspaceId).eq('user_id', userId).single()).data
  const setWorkspaceRole = (sb, row, role) => sb.from('workspace_members').update({ role }).eq('id', row.id).select('id')

  test('owners and admins change other members\' roles; members and viewers change none', async () => {
    const viewer = await memberRow(users.wsviewer.id)
    const byMember = await setWorkspaceRole(users.wsmember.sb, viewer, 'admin')
    assert.deepEqual([byMember.error, byMember.data], [null, []])
    const byAdmin = await setWorkspaceRole(users.wsadmin.sb, viewer, 'member')
    assert.equal(byAdmin.data.length, 1)
    const byOwner = await setWorkspaceRole(users.owner.sb, viewer, 'viewer')
    assert.equal(byOwner.data.length, 1)
    assert.equal((await memberRow(users.wsviewer.id)).role, 'viewer')
  })

  test('nobody changes their own role, and nobody is made owner', async () => {
    const member = await memberRow(users.wsmember.id)
    const raise = await setWorkspaceRole(users.wsmember.sb, member, 'admin')
    assert.deepEqual(raise.data ?? [], [])
    const adminRow = await memberRow(users.wsadmin.id)
    const own = await setWorkspaceRole(users.wsadmin.sb, adminRow, 'viewer')
    assert.equal(own.error?.code, '42501')
    assert.equal(own.error?.message, 'You cannot change your own role')
    const toOwner = await setWorkspaceRole(users.wsadmin.sb, member, 'owner')
    assert.equal(toOwner.error?.code, '42501')
    assert.equal((await memberRow(users.wsmember.id)).role, 'member')
    assert.equal((await memberRow(users.wsadmin.id)).role, 'admin')
  })

  test('a project admin changes others\' access but not their own', async () => {
    const lead = await backend.signedInUser('lead')
    await admin.from('project_collaborators').insert({ project_id: project.id, user_id: lead.id, role: 'admin' })
    const other = await lead.sb.from('project_collaborators').update({ role: 'viewer' })
      .eq('project_id', project.id).eq('user_id', users.narrowed.id).select('role')
    assert.deepEqual(other.data, [{ role: 'viewer' }])
    const own = await lead.sb.from('project_collaborators').update({ page_permissions: { script: 'view' } })
      .eq('project_id', project.id).eq('user_id', lead.id).select('id')
    assert.equal(own.error?.message, 'You cannot change your own page access')
    const raise = await users.editor.sb.from('project_collaborators').update({ role: 'admin' })
      .eq('project_id', project.id).eq('user_id', users.editor.id).select('id')
    assert.deepEqual(raise.data ?? [], [])
    const stored = await admin.from('project_collaborators').select('role').eq('user_id', users.editor.id).single()
    assert.equal(stored.data.role, 'editor')
  })
})

test('invitations are seen only by the project\'s admins, their sender and the person invited', async () => {
  const invitee = await backend.signedInUser('invitee')
  const created = await users.owner.sb.rpc('create_project_invite', {
    p_project_id: project.id, p_email: invitee.email, p_role: 'viewer', p_page_permissions: {},
  })
  assert.equal(created.error, null)
  const id = created.data[0].id
  const sees = async (who) => (await who.sb.from('project_invites').select('id').eq('id', id)).data.length === 1
  assert.equal(await sees(users.owner), true)
  assert.equal(await sees(users.wsadmin), true)
  assert.equal(await sees(invitee), true)
  for (const who of ['editor', 'viewer', 'outsider', 'wsmember']) assert.equal(await sees(users[who]), false, who)
})

test('the project\'s rename channel admits its readers and refuses an outsider', async () => {
  const topic = `project-identity:${project.id}`
  const joined = (sb, onRename = () => {}) =>
    new Promise((resolve, reject) => {
      const channel = sb.channel(topic, { config: { private: true } }).on('broadcast', { event: 'profile_renamed' }, onRename)
      channel.subscribe((status, error) => {
        if (status === 'SUBSCRIBED') resolve(channel)
        else if (status === 'CHANNEL_ERROR' || status === 'TIMED_OUT') reject(Object.assign(new Error(error?.message ?? status), { status }))
      })
    })
  const heard = []
  const listener = await joined(users.viewer.sb, ({ payload }) => heard.push(payload))
  const announcer = await joined(users.owner.sb)
  assert.equal(await announcer.send({ type: 'broadcast', event: 'profile_renamed', payload: { user_id: users.owner.id } }), 'ok')
  const deadline = Date.now() + 10_000
  while (heard.length === 0 && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 20))
  assert.deepEqual(heard, [{ user_id: users.owner.id }])
  const refused = await joined(users.outsider.sb).then(() => null, (error) => error)
  assert.equal(refused?.status, 'CHANNEL_ERROR')
  await users.viewer.sb.removeAllChannels()
  await users.owner.sb.removeAllChannels()
  await users.outsider.sb.removeAllChannels()
})
