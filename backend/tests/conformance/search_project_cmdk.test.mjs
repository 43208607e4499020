// Project search of the command palette: matching scenes and shots of one project, with access
// decided from the caller's own ties to the project. Whatever page lists the caller sends can
// only narrow the answer.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

let backend
let admin
let project
const users = {}
const rows = {}

async function search(user, args) {
  const { data, error } = await user.sb.rpc('search_project_cmdk', {
    p_project_id: project.id,
    p_scene_position: null,
    p_script_scene_number: null,
    p_scopes: null,
    p_allowed_pages: null,
    p_edit_pages: null,
    ...args,
  })
  assert.equal(error, null)
  return data
}

const ids = (list) => (list ?? []).map((row) => row.id).sort()

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  for (const name of ['ann', 'vic', 'eve', 'nora', 'out']) users[name] = await backend.signedInUser(name)
  const personal = await admin.from('workspaces').select('id').eq('owner_id', users.ann.id).eq('type', 'personal').single()
  const created = await users.ann.sb.from('projects').insert({ title: 'Night Shoot', workspace_id: personal.data.id }).select().single()
  assert.equal(created.error, null)
  project = created.data
  const collaborators = await admin.from('project_collaborators').insert([
    { project_id: project.id, user_id: users.vic.id, role: 'viewer', page_permissions: {} },
    { project_id: project.id, user_id: users.eve.id, role: 'editor', page_permissions: { shotlist: 'view' } },
    { project_id: project.id, user_id: users.nora.id, role: 'editor', page_permissions: { shotlist: 'none' } },
  ])
  assert.equal(collaborators.error, null)

  const version = await users.ann.sb.from('shotlist_versions').insert({ project_id: project.id, label: 'Chase cut', is_active: true }).select().single()
  assert.equal(version.error, null)
  rows.version = version.data
  const scenes = await users.ann.sb
    .from('scenes')
    .insert([
      { project_id: project.id, name: 'SCENE 1 - Diner', position: 1 },
      { project_id: project.id, name: 'The chase at dawn', position: 2 },
    ])
    .select()
  assert.equal(scenes.error, null)
  rows.diner = scenes.data.find((s) => s.position === 1)
  rows.chaseScene = scenes.data.find((s) => s.position === 2)
  const shots = await users.ann.sb
    .from('shots')
    .insert([
      { project_id: project.id, version_id: version.data.id, shotlist_scene_id: rows.chaseScene.id, shot_number: '2A', description: 'Wide of the car chase', lens: '35mm' },
      { project_id: project.id, version_id: version.data.id, shotlist_scene_id: rows.diner.id, shot_number: '1A', description: 'Waitress pours 100% of the coffee' },
      { project_id: project.id, version_id: version.data.id, shotlist_scene_id: rows.diner.id, shot_number: '1B', description: 'Receipt for 1000 dollars', camera: 'A cam' },
    ])
    .select()
  assert.equal(shots.error, null)
  rows.chaseShot = shots.data.find((s) => s.shot_number === '2A')
  rows.pour = shots.data.find((s) => s.shot_number === '1A')
  rows.receipt = shots.data.find((s) => s.shot_number === '1B')
})

after(async () => {
  await backend?.stop()
})

test('the owner finds scenes, shots and saved versions by their text, shots with their scene', async () => {
  const found = await search(users.ann, { p_query: 'chase' })
  assert.deepEqual(ids(found.scenes), [rows.chaseScene.id])
  assert.deepEqual(ids(found.shots_merged), [rows.chaseShot.id])
  assert.deepEqual(found.shots_merged[0].scenes, { id: rows.chaseScene.id, name: 'The chase at dawn', position: 2 })
  assert.equal(found.shots_merged[0].lens, '35mm')
  assert.deepEqual(ids(found.shotlist_versions), [rows.version.id])
  assert.equal(found.shot_by_id, null)

  const byCamera = await search(users.ann, { p_query: 'a cam' })
  assert.deepEqual(ids(byCamera.shots_merged), [rows.receipt.id])
})

test('a scene position brings that scene and its shots; an id brings that row', async () => {
  const found = await search(users.ann, { p_query: 'scene 2', p_scene_position: 2 })
  assert.deepEqual(ids(found.scenes_by_position), [rows.chaseScene.id])
  assert.deepEqual(ids(found.shots_merged), [rows.chaseShot.id])

  const byId = await search(users.ann, { p_query: rows.pour.id })
  assert.equal(byId.shot_by_id.id, rows.pour.id)
  assert.equal(byId.shot_by_id.scenes.id, rows.diner.id)
})

test('pattern characters in the query are matched as themselves', async () => {
  assert.deepEqual(ids((await search(users.ann, { p_query: '0%' })).shots_merged), [rows.pour.id])
  assert.deepEqual(ids((await search(users.ann, { p_query: '1_' })).shots_merged), [])
  assert.deepEqual(ids((await search(users.ann, { p_query: 'o\\f' })).shots_merged), [])
})

test('callers who only view the shot list find shots and scenes but not saved versions, whatever lists they send', async () => {
  for (const name of ['vic', 'eve']) {
    for (const lists of [{}, { p_allowed_pages: ['shotlist'], p_edit_pages: ['shotlist'] }]) {
      const found = await search(users[name], { p_query: 'chase', ...lists })
      assert.deepEqual(ids(found.scenes), [rows.chaseScene.id], name)
      assert.deepEqual(ids(found.shots_merged), [rows.chaseShot.id], name)
      assert.equal(found.shotlist_versions, undefined, name)
    }
  }
})

test('a collaborator without the shot list and an outsider get nothing, also when they send null lists', async () => {
  for (const name of ['nora', 'out']) {
    for (const lists of [{}, { p_allowed_pages: ['shotlist'], p_edit_pages: ['shotlist'] }]) {
      // Nora may still read the documents and script pages: she is told they hold no match.
      const documentsPage = name === 'nora' && !lists.p_allowed_pages
        ? { documents: [], document_folders: [], scripts: [], script_scenes_by_text: [], script_scenes_by_num: [] }
        : {}
      assert.deepEqual(await search(users[name], { p_query: 'chase', ...lists }), documentsPage, name)
    }
  }
  assert.deepEqual(await search(users.out, { p_query: rows.pour.id }), {})
  const visitor = await backend.client().rpc('search_project_cmdk', { p_project_id: project.id, p_query: 'chase' })
  assert.notEqual(visitor.error, null)
})

test("the page's lists and scope narrow the owner's answer", async () => {
  assert.deepEqual(await search(users.ann, { p_query: 'chase', p_allowed_pages: ['gear'] }), {})
  assert.deepEqual(await search(users.ann, { p_query: 'chase', p_scopes: ['people'] }), {})
  const viewOnly = await search(users.ann, { p_query: 'chase', p_allowed_pages: ['shotlist'], p_edit_pages: [] })
  assert.deepEqual(ids(viewOnly.scenes), [rows.chaseScene.id])
  assert.equal(viewOnly.shotlist_versions, undefined)
  assert.deepEqual(await search(users.ann, { p_query: 'c' }), {})
})

test('the tables follow the shot list page: viewers read, editors write, a shot cannot point into another project', async () => {
  const read = await users.vic.sb.from('shots').select('id').eq('project_id', project.id)
  assert.equal(read.data.length, 3)
  const refused = await users.eve.sb.from('scenes').insert({ project_id: project.id, name: 'Not mine', position: 3 })
  assert.equal(refused.error?.code, '42501')
  assert.deepEqual((await users.nora.sb.from('scenes').select('id').eq('project_id', project.id)).data, [])
  const personal = await admin.from('workspaces').select('id').eq('owner_id', users.out.id).eq('type', 'personal').single()
  const other = await users.out.sb.from('projects').insert({ title: 'Other', workspace_id: personal.data.id }).select().single()
  const crossed = await users.out.sb.from('shots').insert({ project_id: other.data.id, shotlist_scene_id: rows.diner.id })
  assert.equal(crossed.error?.code, '23503')
})
