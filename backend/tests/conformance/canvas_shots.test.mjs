// Shots added from a canvas card through the real client library: the proposed number is kept
// when it is free, gives way to the next free number of the project's style when it is taken,
// concurrent additions to one scene never share a number, and the usual refusals hold.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'
import { ok } from '../support/fixtures.mjs'

let backend
let admin
let ann
let vic

async function project(style) {
  const workspaceId = ok(await ann.sb.from('workspaces').select('id').eq('type', 'personal').single()).id
  const id = ok(await ann.sb.from('projects').insert({ title: `Canvas ${style}`, user_id: ann.id, workspace_id: workspaceId, shot_numbering_style: style }).select('id').single()).id
  ok(await admin.from('project_collaborators').insert({ project_id: id, user_id: vic.id, role: 'viewer', page_permissions: {} }))
  return id
}

const scene = async (projectId, position) => ok(await ann.sb.from('scenes').insert({ project_id: projectId, name: `S${position}`, position }).select('id').single()).id

const create = (client, projectId, sceneId, number, extra = {}) =>
  client.rpc('create_canvas_shot', { p_project_id: projectId, p_scene_id: sceneId, p_shot_number: number, p_type: 'Wide', ...extra })

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  ann = await backend.signedInUser('ann')
  vic = await backend.signedInUser('vic')
})

after(async () => {
  await backend?.stop()
})

test('a taken number gives way to the next free one of the style; a free custom number is kept', async () => {
  for (const [style, taken, expected] of [
    ['usa', ['2A', '2B'], '2C'],
    ['eu', ['2.1', '2.2'], '2.3'],
    ['uk', ['3', '4'], '5'],
  ]) {
    const projectId = await project(style)
    const version = ok(await ann.sb.rpc('ensure_shotlist_version', { p_project_id: projectId }))
    await scene(projectId, 1000)
    const second = await scene(projectId, 2000)
    for (const [index, number] of taken.entries())
      ok(await ann.sb.from('shots').insert({ project_id: projectId, version_id: version.id, shotlist_scene_id: second, shot_number: number, position: (index + 1) * 1000 }))

    const [row] = ok(await create(ann.sb, projectId, second, taken[0], { p_description: '  ', p_notes: 'Rain' }))
    assert.equal(row.shot_number, expected, style)
    const stored = ok(await admin.from('shots').select('shot_number, position, version_id, description, notes, status').eq('id', row.id).single())
    assert.deepEqual(stored, { shot_number: expected, position: 3000, version_id: version.id, description: null, notes: 'Rain', status: 'planned' })

    const [custom] = ok(await create(ann.sb, projectId, second, 'Insert 1'))
    assert.equal(custom.shot_number, 'Insert 1')
  }
})

test('concurrent additions with the same proposal get distinct numbers', async () => {
  const projectId = await project('usa')
  ok(await ann.sb.rpc('ensure_shotlist_version', { p_project_id: projectId }))
  const only = await scene(projectId, 1000)
  const results = await Promise.all(Array.from({ length: 6 }, () => create(ann.sb, projectId, only, '1A')))
  const numbers = results.map((result) => ok(result)[0].shot_number).sort()
  assert.deepEqual(numbers, ['1A', '1B', '1C', '1D', '1E', '1F'])
})

test('viewers, projects without a working version and foreign scenes are refused', async () => {
  const projectId = await project('usa')
  const sceneId = await scene(projectId, 1000)
  const missing = await create(ann.sb, projectId, sceneId, '1A')
  assert.equal(missing.error?.message, 'No active shotlist version. Create one in the Shotlist page first.')

  ok(await ann.sb.rpc('ensure_shotlist_version', { p_project_id: projectId }))
  assert.equal((await create(vic.sb, projectId, sceneId, '1A')).error?.code, '42501')
  const other = await project('usa')
  ok(await ann.sb.rpc('ensure_shotlist_version', { p_project_id: other }))
  assert.equal((await create(ann.sb, other, sceneId, '1A')).error?.code, '23503')
  assert.equal((await create(ann.sb, projectId, sceneId, '1A', { p_type: ' ' })).error?.code, '22023')
  assert.equal(ok(await admin.from('shots').select('id').eq('project_id', projectId)).length, 0)
})
