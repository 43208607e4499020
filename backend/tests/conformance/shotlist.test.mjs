// The shot list through the real client library: who reads and writes scenes, shots and versions,
// the one working version under concurrent first visits, saving and restoring versions, custom
// fields' option colours, personal layouts, and public links that show only their scope.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'
import { ok } from '../support/fixtures.mjs'

let backend
let admin
let anon
const users = {} // ann owns the project, eve edits it, vic views it, ron edits all but the shot list, ben is a stranger

async function newProject(title) {
  const workspaceId = (await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()).data.id
  const made = await users.ann.sb.from('projects').insert({ title, user_id: users.ann.id, workspace_id: workspaceId }).select('id').single()
  assert.equal(made.error, null, made.error?.message)
  for (const [who, role, pagePermissions] of [
    ['eve', 'editor', {}],
    ['vic', 'viewer', {}],
    ['ron', 'editor', { shotlist: 'view' }],
  ]) {
    const added = await admin.from('project_collaborators').insert({ project_id: made.data.id, user_id: users[who].id, role, page_permissions: pagePermissions })
    assert.equal(added.error, null, added.error?.message)
  }
  return made.data.id
}

async function workingVersion(client, projectId) {
  return ok(await client.rpc('ensure_shotlist_version', { p_project_id: projectId }))
}

async function addScene(projectId, fields) {
  return ok(await users.ann.sb.from('scenes').insert({ project_id: projectId, ...fields }).select('id').single()).id
}

async function addShot(projectId, versionId, sceneId, fields = {}) {
  const row = { project_id: projectId, version_id: versionId, shotlist_scene_id: sceneId, ...fields }
  return ok(await users.ann.sb.from('shots').insert(row).select('id').single()).id
}

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  anon = backend.client()
  for (const name of ['ann', 'eve', 'vic', 'ron', 'ben']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  await backend?.stop()
})

describe('who reads and writes the shot list', () => {
  test('editors write scenes, shots and versions; viewers, editors without the shot list and strangers only read or see nothing', async () => {
    const projectId = await newProject('Policies')
    const version = await workingVersion(users.eve.sb, projectId)
    const sceneId = await addScene(projectId, { name: 'SCENE 1' })
    const shotId = await addShot(projectId, version.id, sceneId, { shot_number: '1A' })

    const eveWrite = await users.eve.sb.from('shots').update({ description: 'Wide' }).eq('id', shotId).select('description')
    assert.deepEqual(ok(eveWrite), [{ description: 'Wide' }])

    for (const who of ['vic', 'ron']) {
      assert.equal(ok(await users[who].sb.from('shots').select('id').eq('id', shotId)).length, 1, `${who} reads the shot`)
      assert.deepEqual(ok(await users[who].sb.from('shots').update({ description: who }).eq('id', shotId).select('id')), [])
      const inserted = await users[who].sb.from('shots').insert({ project_id: projectId, version_id: version.id })
      assert.equal(inserted.error?.code, '42501', `${who} cannot add shots`)
      assert.deepEqual(ok(await users[who].sb.from('scenes').delete().eq('id', sceneId).select('id')), [])
      const versionInsert = await users[who].sb.from('shotlist_versions').insert({ project_id: projectId, is_active: false })
      assert.equal(versionInsert.error?.code, '42501', `${who} cannot add versions`)
      assert.equal((await users[who].sb.rpc('save_shotlist_version', { p_project_id: projectId, p_label: 'x' })).error?.code, '42501')
    }
    assert.equal(ok(await users.ben.sb.from('shots').select('id').eq('id', shotId)).length, 0)
    assert.equal(ok(await users.ben.sb.from('shotlist_versions').select('id').eq('project_id', projectId)).length, 0)
    assert.equal((await users.ben.sb.rpc('ensure_shotlist_version', { p_project_id: projectId })).error?.code, '42501')
    assert.equal((await users.ben.sb.rpc('restore_shotlist_version', { p_version_id: version.id })).error?.code, 'P0002')
    assert.equal((await users.vic.sb.rpc('ensure_shotlist_version', { p_project_id: projectId })).data.id, version.id, 'a viewer gets the working version to read')
    assert.equal(ok(await admin.from('shots').select('description').eq('id', shotId).single()).description, 'Wide')
  })

  test('a deleted scene leaves its shots unassigned; a deleted shot takes its links and values with it', async () => {
    const projectId = await newProject('Deletes')
    const version = await workingVersion(users.ann.sb, projectId)
    const sceneId = await addScene(projectId, { name: 'SCENE 1' })
    const shotId = await addShot(projectId, version.id, sceneId)
    const cast = ok(await users.ann.sb.from('project_cast').insert({ project_id: projectId, character_name: 'MARA' }).select('id').single())
    ok(await users.ann.sb.from('shot_cast_links').insert({ project_id: projectId, shot_id: shotId, cast_id: cast.id }))
    const field = ok(await users.ann.sb.from('shot_custom_fields').insert({ project_id: projectId, key: 'wardrobe_1', label: 'Wardrobe' }).select('id').single())
    ok(await users.ann.sb.from('shot_custom_field_values').insert({ project_id: projectId, shot_id: shotId, field_id: field.id, value_text: 'Red coat' }))

    ok(await users.ann.sb.from('scenes').delete().eq('id', sceneId))
    assert.equal(ok(await admin.from('shots').select('shotlist_scene_id').eq('id', shotId).single()).shotlist_scene_id, null)
    ok(await users.ann.sb.from('shots').delete().eq('id', shotId))
    assert.equal(ok(await admin.from('shot_cast_links').select('id').eq('shot_id', shotId)).length, 0)
    assert.equal(ok(await admin.from('shot_custom_field_values').select('id').eq('shot_id', shotId)).length, 0)
    assert.equal(ok(await admin.from('project_cast').select('id').eq('id', cast.id)).length, 1, 'the cast member stays')
  })
})

describe('scenes with their screenplay numbers', () => {
  test('read in one call as the embedded read gives them, without numbers of a screenplay the reader may not read', async () => {
    const projectId = await newProject('Scene Numbers')
    const script = ok(await users.ann.sb.from('scripts').insert({ project_id: projectId, title: 'Draft', raw_content: 'INT. VAULT - NIGHT' }).select('id').single()).id
    const [vault, roof] = ok(
      await users.ann.sb
        .from('script_scenes')
        .insert([
          { script_id: script, order_index: 0, heading: 'INT. VAULT - NIGHT', scene_number: '1' },
          { script_id: script, order_index: 1, heading: 'EXT. ROOF - DAY', scene_number: '2A' },
        ])
        .select('id'),
    )
    await addScene(projectId, { name: 'ROOF', position: 2000, script_scene_id: roof.id })
    await addScene(projectId, { name: 'VAULT', position: 1000, script_scene_id: vault.id })
    await addScene(projectId, { name: 'ALLEY', position: 3000 })
    // ron reads the shot list but not the screenplay
    ok(await admin.from('project_collaborators').update({ page_permissions: { shotlist: 'view', script: 'none' } }).eq('project_id', projectId).eq('user_id', users.ron.id))

    const embedded = ok(
      await users.ann.sb.from('scenes').select('*, script_scene:script_scenes!scenes_script_scene_id_fkey(scene_number)').eq('project_id', projectId).order('position'),
    )
    const read = ok(await users.ann.sb.rpc('shotlist_scenes', { p_project_id: projectId }))
    assert.deepEqual(read, embedded)
    assert.deepEqual(read.map((scene) => [scene.name, scene.script_scene]), [['VAULT', { scene_number: '1' }], ['ROOF', { scene_number: '2A' }], ['ALLEY', null]])

    const unnumbered = ok(await users.ron.sb.rpc('shotlist_scenes', { p_project_id: projectId }))
    assert.deepEqual(unnumbered.map((scene) => [scene.name, scene.script_scene]), [['VAULT', null], ['ROOF', null], ['ALLEY', null]])
    assert.deepEqual(ok(await users.ben.sb.rpc('shotlist_scenes', { p_project_id: projectId })), [])
    assert.ok((await anon.rpc('shotlist_scenes', { p_project_id: projectId })).error, 'signed out, the call is refused')
  })
})

describe('versions', () => {
  test('first visits at once make one working version', async () => {
    const projectId = await newProject('Race')
    const made = await Promise.all([workingVersion(users.ann.sb, projectId), workingVersion(users.eve.sb, projectId), workingVersion(users.ann.sb, projectId)])
    assert.equal(new Set(made.map((v) => v.id)).size, 1)
    const active = ok(await admin.from('shotlist_versions').select('id').eq('project_id', projectId).eq('is_active', true))
    assert.equal(active.length, 1)
    const second = await admin.from('shotlist_versions').insert({ project_id: projectId, is_active: true })
    assert.equal(second.error?.code, '23505', 'the database refuses a second active version')
  })

  test('restore saves the working version first, brings back deleted shots, drops newer ones and unassigns shots of deleted scenes', async () => {
    const projectId = await newProject('Restore')
    const working = await workingVersion(users.eve.sb, projectId)
    const keep = await addScene(projectId, { name: 'SCENE 1', position: 1000 })
    const gone = await addScene(projectId, { name: 'SCENE 2', position: 2000 })
    const a = await addShot(projectId, working.id, keep, { shot_number: '1A', description: 'Before', position: 1000 })
    const b = await addShot(projectId, working.id, gone, { shot_number: '2A', position: 1000 })
    const saved = ok(await users.eve.sb.rpc('save_shotlist_version', { p_project_id: projectId, p_label: '  ' }))
    assert.equal(saved.label, null)
    assert.equal(saved.is_active, false)
    assert.equal(saved.snapshot_data.shots.length, 2)
    assert.equal(saved.snapshot_data.scenes.length, 2)

    ok(await users.eve.sb.from('shots').update({ description: 'After' }).eq('id', a))
    ok(await users.eve.sb.from('shots').delete().eq('id', b))
    const newer = await addShot(projectId, working.id, keep, { shot_number: '1B' })
    ok(await users.eve.sb.from('scenes').delete().eq('id', gone))

    const result = ok(await users.eve.sb.rpc('restore_shotlist_version', { p_version_id: saved.id }))
    assert.equal(result.moved, 1)
    const shots = ok(await admin.from('shots').select('id, description, shotlist_scene_id, version_id').eq('project_id', projectId).eq('version_id', working.id).order('shot_number'))
    assert.deepEqual(shots, [
      { id: a, description: 'Before', shotlist_scene_id: keep, version_id: working.id },
      { id: b, description: null, shotlist_scene_id: null, version_id: working.id },
    ])
    assert.equal(ok(await admin.from('shots').select('id').eq('id', newer)).length, 0)
    const backup = ok(await admin.from('shotlist_versions').select('label, is_active, snapshot_data').eq('id', result.before_restore_version_id).single())
    assert.equal(backup.label, 'Before restore')
    assert.equal(backup.is_active, false)
    assert.deepEqual(backup.snapshot_data.shots.map((s) => s.shot_number).sort(), ['1A', '1B'])
    const active = ok(await admin.from('shotlist_versions').select('id').eq('project_id', projectId).eq('is_active', true))
    assert.deepEqual(active, [{ id: working.id }])
  })

  test('restoring in a project without a working version makes the restored one active; an empty version is refused', async () => {
    const projectId = await newProject('No working')
    const working = await workingVersion(users.ann.sb, projectId)
    const sceneId = await addScene(projectId, { name: 'SCENE 1' })
    await addShot(projectId, working.id, sceneId, { shot_number: '1A' })
    const saved = ok(await users.ann.sb.rpc('save_shotlist_version', { p_project_id: projectId, p_label: 'Draft' }))
    ok(await admin.from('shotlist_versions').update({ is_active: false }).eq('id', working.id))
    const result = ok(await users.ann.sb.rpc('restore_shotlist_version', { p_version_id: saved.id }))
    assert.equal(result.version_id, saved.id)
    assert.equal(result.before_restore_version_id, null)
    assert.deepEqual(ok(await admin.from('shotlist_versions').select('id').eq('project_id', projectId).eq('is_active', true)), [{ id: saved.id }])

    const empty = ok(await users.ann.sb.from('shotlist_versions').insert({ project_id: projectId, is_active: false }).select('id').single())
    const refused = await users.ann.sb.rpc('restore_shotlist_version', { p_version_id: empty.id })
    assert.equal(refused.error?.message, 'This version has no saved shots to restore.')
  })
})

describe('custom fields and layouts', () => {
  test('status colours are stored only as hex', async () => {
    const projectId = await newProject('Fields')
    const row = (color) => ({ project_id: projectId, key: `state_${color.length}`, label: 'State', field_type: 'status', options: [{ key: 'ok', label: 'OK', color }] })
    for (const color of ['#2a9d8f', '#FFF', '#11223344']) ok(await users.ann.sb.from('shot_custom_fields').insert(row(color)))
    for (const color of ['red', 'url(x)', '#12345', '#zzzzzz']) {
      const refused = await users.ann.sb.from('shot_custom_fields').insert({ ...row(color), key: `bad_${color}` })
      assert.equal(refused.error?.code, '23514', `${color} is refused`)
    }
  })

  test('each user reads and writes only their own layout', async () => {
    const projectId = await newProject('Layouts')
    ok(await users.vic.sb.from('shotlist_layouts').upsert({ user_id: users.vic.id, project_id: projectId, visible_columns: ['shot'] }, { onConflict: 'user_id,project_id' }))
    assert.equal(ok(await users.ann.sb.from('shotlist_layouts').select('user_id').eq('project_id', projectId)).length, 0)
    const forged = await users.ann.sb.from('shotlist_layouts').insert({ user_id: users.vic.id, project_id: projectId })
    assert.equal(forged.error?.code, '42501')
    const stranger = await users.ben.sb.from('shotlist_layouts').insert({ user_id: users.ben.id, project_id: projectId })
    assert.equal(stranger.error?.code, '42501')
  })
})

describe('public links', () => {
  let projectId
  let ids

  before(async () => {
    projectId = await newProject('Shared')
    const version = await workingVersion(users.ann.sb, projectId)
    const interior = await addScene(projectId, { name: 'KITCHEN', setting: 'INT', time_of_day: 'Night', position: 1000 })
    const exterior = await addScene(projectId, { name: 'ROAD', setting: 'EXT', time_of_day: 'Day', position: 2000 })
    const field = ok(await users.ann.sb.from('shot_custom_fields').insert({ project_id: projectId, key: 'notes_x', label: 'Props' }).select('id').single())
    const inShot = await addShot(projectId, version.id, interior, { shot_number: '1A' })
    const outShot = await addShot(projectId, version.id, exterior, { shot_number: '2A' })
    await addShot(projectId, version.id, null, { shot_number: 'X' })
    ok(await users.ann.sb.from('shot_custom_field_values').insert({ project_id: projectId, shot_id: outShot, field_id: field.id, value_text: 'Lamp' }))
    ids = { interior, exterior, inShot, outShot }
  })

  async function share(fields) {
    const row = ok(await users.ann.sb.from('shotlist_shares').insert({ project_id: projectId, ...fields }).select('id, token').single())
    ok(await users.ann.sb.rpc('refresh_shotlist_share', { p_token: row.token, p_log: false }))
    return row
  }

  test('a guest reads only the scenes, shots and values of the link\'s scope', async () => {
    const exterior = await share({ filter_config: { filterMode: 'ext' } })
    const page = ok(await anon.rpc('get_shared_shotlist', { p_token: exterior.token }))
    assert.equal(page.project_title, 'Shared')
    assert.deepEqual(page.scenes.map((s) => s.id), [ids.exterior])
    assert.deepEqual(page.shots.map((s) => s.id), [ids.outShot])
    assert.deepEqual(page.custom_field_values.map((v) => v.value_text), ['Lamp'])
    assert.ok(page.shared_at)

    const custom = await share({ filter_config: { filterMode: 'custom', selectedSceneIds: [ids.interior] } })
    assert.deepEqual(ok(await anon.rpc('get_shared_shotlist', { p_token: custom.token })).shots.map((s) => s.id), [ids.inShot])

    // Narrowing the scope applies at once, before any refresh.
    ok(await users.ann.sb.from('shotlist_shares').update({ filter_config: { filterMode: 'time_of_day', timeOfDay: 'day' } }).eq('id', custom.id))
    assert.deepEqual(ok(await anon.rpc('get_shared_shotlist', { p_token: custom.token })).scenes, [])
  })

  test('inactive, expired, never-refreshed and unknown links show nothing; only editors make and refresh links', async () => {
    const all = await share({})
    assert.equal(ok(await anon.rpc('get_shared_shotlist', { p_token: all.token })).shots.length, 2, 'unassigned shots are not shared')
    ok(await users.ann.sb.from('shotlist_shares').update({ is_active: false }).eq('id', all.id))
    assert.equal(ok(await anon.rpc('get_shared_shotlist', { p_token: all.token })), null)
    assert.ok(ok(await admin.from('shotlist_shares').select('revoked_at').eq('id', all.id).single()).revoked_at)

    const expired = await share({ expires_at: new Date(Date.now() - 60_000).toISOString() })
    assert.equal(ok(await anon.rpc('get_shared_shotlist', { p_token: expired.token })), null)
    const fresh = ok(await users.ann.sb.from('shotlist_shares').insert({ project_id: projectId }).select('token').single())
    assert.equal(ok(await anon.rpc('get_shared_shotlist', { p_token: fresh.token })), null)
    assert.equal(ok(await anon.rpc('get_shared_shotlist', { p_token: 'nope' })), null)

    assert.equal((await users.vic.sb.from('shotlist_shares').insert({ project_id: projectId })).error?.code, '42501')
    assert.equal((await users.vic.sb.rpc('refresh_shotlist_share', { p_token: fresh.token })).error?.code, '42501')
    assert.equal((await anon.rpc('refresh_shotlist_share', { p_token: fresh.token })).error?.code, '42501')
    assert.equal((await anon.from('shotlist_shares').select('id')).error?.code, '42501')
    const forged = await users.ann.sb.from('shotlist_shares').insert({ project_id: projectId, token: 'mine' })
    assert.equal(forged.error?.code, '42501', 'the backend makes the token')
  })
})

describe('renumbering', () => {
  test('clean IDs renumbers every shot by the style; a style change keeps custom IDs but counts them', async () => {
    const projectId = await newProject('Renumber')
    const version = await workingVersion(users.eve.sb, projectId)
    await addScene(projectId, { name: 'EMPTY', position: 500 })
    const first = await addScene(projectId, { name: 'ONE', position: 1000 })
    const second = await addScene(projectId, { name: 'TWO', position: 2000 })
    const ids = [
      await addShot(projectId, version.id, first, { shot_number: 'x', position: 1 }),
      await addShot(projectId, version.id, first, { shot_number: 'Insert 3', position: 2 }),
      await addShot(projectId, version.id, second, { shot_number: '9', position: 1 }),
    ]
    const numbers = async () => (await admin.from('shots').select('id, shot_number').in('id', ids)).data.sort((a, b) => ids.indexOf(a.id) - ids.indexOf(b.id)).map((row) => row.shot_number)

    assert.equal(ok(await users.eve.sb.rpc('renumber_shotlist', { p_project_id: projectId })), 3)
    assert.deepEqual(await numbers(), ['2A', '2B', '3A'], 'the scene without shots still counts')
    assert.equal(ok(await users.eve.sb.rpc('renumber_shotlist', { p_project_id: projectId })), 0)

    ok(await admin.from('shots').update({ shot_number: 'Insert 3' }).eq('id', ids[1]))
    assert.equal(ok(await users.eve.sb.rpc('renumber_shotlist', { p_project_id: projectId, p_style: 'uk' })), 2)
    assert.deepEqual(await numbers(), ['1', 'Insert 3', '3'])
    assert.equal(ok(await admin.from('projects').select('shot_numbering_style').eq('id', projectId).single()).shot_numbering_style, 'uk')

    assert.equal((await users.vic.sb.rpc('renumber_shotlist', { p_project_id: projectId })).error?.code, '42501')
    assert.equal((await users.eve.sb.rpc('renumber_shotlist', { p_project_id: projectId, p_style: 'mars' })).error?.code, '22023')
  })
})
