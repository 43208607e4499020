// The share dashboard's reads through the real client library: who the database lets in (editors
// see the dashboard, owners and admins the activity), the activity log and share events kept from
// everyone else, the activity pages walked by their keyset cursor, and ai-brief-import creating a
// project from a brief's text.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { crewedProject, startBackend } from '../support/backend.mjs'

let backend
let admin
let anon
const users = {} // ann owns the project, ada administers it, dee edits it, cy views it, ben is a stranger
let projectId

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  anon = backend.client()
  for (const name of ['ann', 'ada', 'dee', 'cy', 'ben']) users[name] = await backend.signedInUser(name)
  projectId = await crewedProject(backend, users.ann, 'Harbour Lights', [
    { user: users.ada, role: 'admin' },
    { user: users.dee, role: 'editor' },
    { user: users.cy, role: 'viewer' },
  ])
  const logged = await users.dee.sb.rpc('log_project_activity', { p_project_id: projectId, p_surface: 'shotlist', p_action: 'shot_added' })
  assert.equal(logged.error, null)
  const shared = await users.dee.sb.rpc('log_share_event', {
    p_project_id: projectId, p_target_type: 'document', p_target_id: 'link-1', p_action: 'created',
  })
  assert.equal(shared.error, null)
})

after(async () => {
  await backend?.stop()
})

test('the database answers who may open the share dashboard and its activity', async () => {
  const expected = {
    ann: { can_edit: true, is_admin: true },
    ada: { can_edit: true, is_admin: true },
    dee: { can_edit: true, is_admin: false },
    cy: { can_edit: false, is_admin: false },
    ben: { can_edit: false, is_admin: false },
  }
  for (const [name, access] of Object.entries(expected)) {
    const { data, error } = await users[name].sb.rpc('share_dashboard_access', { p_project_id: projectId })
    assert.equal(error, null, name)
    assert.deepEqual(data, access, name)
  }
  const stranger = await anon.rpc('share_dashboard_access', { p_project_id: projectId })
  assert.notEqual(stranger.error, null)
})

test('the activity log and share events are read by the project owner and admins only', async () => {
  for (const [name, visible] of [['ann', 1], ['ada', 1], ['dee', 0], ['cy', 0], ['ben', 0]]) {
    const activity = await users[name].sb.from('project_activity_log').select('action').eq('project_id', projectId)
    assert.equal(activity.error, null, name)
    assert.equal(activity.data.length, visible, `${name} activity`)
    const events = await users[name].sb.from('share_events').select('action').eq('project_id', projectId)
    assert.equal(events.error, null, name)
    assert.equal(events.data.length, visible, `${name} share events`)
    const page = await users[name].sb.rpc('project_activity_page', { p_project_id: projectId })
    assert.equal(page.error, null, name)
    assert.equal(page.data.length, visible, `${name} activity page`)
  }
})

describe('activity pages', () => {
  let otherProject
  const ids = []

  before(async () => {
    const workspace = await users.ben.sb.from('workspaces').select('id').eq('type', 'personal').single()
    const project = await users.ben.sb.from('projects')
      .insert({ title: 'Paging', user_id: users.ben.id, workspace_id: workspace.data.id }).select('id').single()
    otherProject = project.data.id
    // Rows one microsecond apart and rows sharing one instant: a millisecond cursor, or a "+" lost
    // in a query string, would skip or repeat them.
    const times = ['2027-01-05T10:00:00.000003+00', '2027-01-05T10:00:00.000002+00', '2027-01-05T10:00:00.000002+00',
      '2027-01-05T10:00:00.000002+00', '2027-01-05T10:00:00.000001+00', '2027-01-04T23:59:59.999999+00',
      '2027-01-04T08:00:00+00']
    const rows = await admin.from('project_activity_log')
      .insert(times.map((created_at, i) => ({ project_id: otherProject, actor_id: users.ben.id, surface: 'schedule', action: `step_${i}`, created_at })))
      .select('id, created_at')
    assert.equal(rows.error, null)
    ids.push(...rows.data.map((row) => row.id))
  })

  test('walk every row once, newest first, and end on a short page', async () => {
    const all = await users.ben.sb.rpc('project_activity_page', { p_project_id: otherProject, p_limit: 50 })
    assert.equal(all.data.length, ids.length)
    const seen = []
    let cursor = null
    let pages = 0
    for (;;) {
      const page = await users.ben.sb.rpc('project_activity_page', {
        p_project_id: otherProject, p_limit: 2,
        ...(cursor ? { p_before_created_at: cursor.created_at, p_before_id: cursor.id } : {}),
      })
      assert.equal(page.error, null)
      pages += 1
      seen.push(...page.data.map((row) => row.id))
      if (page.data.length < 2) break
      cursor = page.data.at(-1)
    }
    assert.deepEqual(seen, all.data.map((row) => row.id))
    assert.equal(new Set(seen).size, ids.length)
    assert.equal(pages, Math.ceil((ids.length + 1) / 2))
  })
})

describe('ai-brief-import without a model', () => {
  const invoke = async (client, body) => {
    const { data, error } = await client.functions.invoke('ai-brief-import', { body })
    if (!error) return { status: 200, body: data }
    return { status: error.context.status, body: await error.context.json() }
  }
  const base64 = (text) => Buffer.from(text).toString('base64')

  test('a text brief becomes a project with what its lines name', async () => {
    const brief = 'Salt Roads\nLogline: A ferry captain smuggles letters.\nDirector: Ines Varga\nShoot dates: 2027-04-12 to 2027-04-20\n'
    const answer = await invoke(users.ann.sb, { file_base64: base64(brief), content_type: 'text/plain', filename: 'brief.txt' })
    assert.equal(answer.status, 200, JSON.stringify(answer.body))
    assert.deepEqual(answer.body.filled, ['title', 'logline', 'start_date', 'end_date', 'director'])
    assert.ok(answer.body.needs_model.includes('scenes'))
    assert.match(answer.body.message, /brief model/)
    const project = await users.ann.sb.from('projects')
      .select('title, logline, start_date, end_date, director, dp, user_id').eq('id', answer.body.project_id).single()
    assert.deepEqual(project.data, {
      title: 'Salt Roads', logline: 'A ferry captain smuggles letters.', start_date: '2027-04-12', end_date: '2027-04-20',
      director: 'Ines Varga', dp: null, user_id: users.ann.id,
    })
  })

  test('what cannot be read is refused with a reason and creates nothing', async () => {
    const before = await users.cy.sb.from('projects').select('id', { count: 'exact', head: true })
    const cases = [
      [{ file_base64: base64('GIF89a'), content_type: 'image/gif', filename: 'mood.gif' }, 422, /needs a brief model/],
      [{ file_base64: base64('not a pdf'), content_type: 'application/pdf', filename: 'brief.pdf' }, 422, /could not be read/],
      [{ file_base64: '%%%', content_type: 'text/plain', filename: 'brief.txt' }, 400, /Base64/],
      [{ content_type: 'text/plain' }, 400, /file_base64/],
    ]
    for (const [body, status, message] of cases) {
      const answer = await invoke(users.cy.sb, body)
      assert.equal(answer.status, status, body.filename)
      assert.match(answer.body.error, message)
    }
    const after = await users.cy.sb.from('projects').select('id', { count: 'exact', head: true })
    assert.equal(after.count, before.count)
  })

  test('a workspace the caller cannot create in is refused', async () => {
    const workspace = await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()
    const answer = await invoke(users.ben.sb, {
      file_base64: base64('Intruder'), content_type: 'text/plain', filename: 'x.txt', workspace_id: workspace.data.id,
    })
    assert.equal(answer.status, 403)
    assert.match(answer.body.error, /row-level security|may not create/)
  })
})
