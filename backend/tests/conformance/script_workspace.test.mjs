// The screenplay workspace through the real client library: who reads and writes a project's
// screenplay, the one insert-or-get of it under concurrent first saves, versions, public links
// with their frozen copies, the screenplay's channels, the parse-script function and the search.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

let backend
let admin
let anon
const users = {} // ann owns the project, eve edits it, vic views it, ben is a stranger
let projectId
let workspaceId

async function newProject(title) {
  const made = await users.ann.sb.from('projects').insert({ title, user_id: users.ann.id, workspace_id: workspaceId }).select('id').single()
  assert.equal(made.error, null, made.error?.message)
  for (const [who, role] of [['eve', 'editor'], ['vic', 'viewer']]) {
    const added = await admin.from('project_collaborators').insert({ project_id: made.data.id, user_id: users[who].id, role })
    assert.equal(added.error, null, added.error?.message)
  }
  return made.data.id
}

const ensure = (client, project, content) => client.rpc('ensure_project_script', { p_project_id: project, p_content: content })

async function call(name, body, client) {
  const { data, error } = await client.functions.invoke(name, { body })
  if (!error) return { status: 200, body: data }
  return { status: error.context.status, body: await error.context.json() }
}

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  anon = backend.client()
  for (const name of ['ann', 'eve', 'vic', 'ben']) users[name] = await backend.signedInUser(name)
  workspaceId = (await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()).data.id
  projectId = await newProject('Night Shoot')
})

after(async () => {
  for (const user of Object.values(users)) await user.sb.removeAllChannels()
  await anon?.removeAllChannels()
  await backend?.stop()
})

describe('a project\'s screenplay', () => {
  test('two first saves at once make one screenplay, titled "Script", holding the text', async () => {
    const project = await newProject('Race')
    const [first, second] = await Promise.all([ensure(users.ann.sb, project, 'INT. HOUSE - DAY'), ensure(users.eve.sb, project, 'INT. HOUSE - DAY')])
    assert.equal(first.error, null, first.error?.message)
    assert.equal(second.error, null, second.error?.message)
    assert.equal(first.data.id, second.data.id)
    const rows = await admin.from('scripts').select('title, raw_content, format').eq('project_id', project)
    assert.deepEqual(rows.data, [{ title: 'Script', raw_content: 'INT. HOUSE - DAY', format: 'fountain' }])
  })

  test('a save that finds the screenplay writes its text into it; blank text leaves it', async () => {
    const project = await newProject('Found')
    const made = (await ensure(users.ann.sb, project, '')).data
    assert.equal(made.raw_content, '')
    assert.equal((await ensure(users.eve.sb, project, 'EXT. ROAD - NIGHT')).data.id, made.id)
    assert.equal((await ensure(users.ann.sb, project, '  \n')).data.raw_content, 'EXT. ROAD - NIGHT')
    const refused = await ensure(users.vic.sb, project, 'VIEWER TEXT')
    assert.equal(refused.error?.code, '42501')
    assert.equal((await ensure(users.vic.sb, project, '')).data.id, made.id, 'a viewer gets the screenplay to read')
    assert.equal((await ensure(users.ben.sb, project, '')).error?.code, '42501')
  })

  test('the project\'s readers read it, its editors write it, a script document\'s screenplay is never it', async () => {
    const script = (await ensure(users.ann.sb, projectId, 'INT. LAB - DAY\n\nMara types.')).data
    assert.equal((await users.vic.sb.from('scripts').select('id').eq('id', script.id)).data.length, 1)
    assert.equal((await users.ben.sb.from('scripts').select('id').eq('id', script.id)).data.length, 0)
    const viewerUpdate = await users.vic.sb.from('scripts').update({ raw_content: 'x' }).eq('id', script.id).select('id')
    assert.deepEqual(viewerUpdate.data, [])
    const editorUpdate = await users.eve.sb.from('scripts').update({ shooting_script_locked: true }).eq('id', script.id).select('shooting_script_locked')
    assert.deepEqual(editorUpdate.data, [{ shooting_script_locked: true }])
    const viewerInsert = await users.vic.sb.from('scripts').insert({ project_id: projectId, user_id: users.vic.id, raw_content: 'x', title: 'Script', format: 'fountain' })
    assert.equal(viewerInsert.error?.code, '42501')

    const doc = await users.ann.sb.rpc('create_script_document', { p_project_id: projectId, p_workspace_id: null, p_title: 'Pilot', p_folder_id: null })
    assert.equal(doc.error, null, doc.error?.message)
    const held = doc.data[0].out_script_id
    await admin.from('scripts').update({ raw_content: 'DOCUMENT TEXT', updated_at: new Date(Date.now() + 60000).toISOString() }).eq('id', held)
    assert.equal((await ensure(users.ann.sb, projectId, '')).data.id, script.id)
    const listed = await users.ann.sb.from('scripts').select('id, documents!documents_script_id_fkey(id)').eq('project_id', projectId)
    assert.deepEqual(listed.data.map((row) => row.documents.length).sort(), [0, 1], 'the page tells the two apart by their documents')
    // Nor once its document is deleted: the screenplay goes with it.
    assert.equal((await users.ann.sb.from('documents').delete().eq('id', doc.data[0].out_document_id)).error, null)
    assert.equal((await ensure(users.ann.sb, projectId, '')).data.id, script.id)
    assert.notEqual((await admin.from('scripts').select('deleted_at').eq('id', held).single()).data.deleted_at, null)
  })
})

describe('versions', () => {
  let script
  before(async () => {
    script = (await ensure(users.ann.sb, await newProject('Versions'), 'INT. HOUSE - DAY\n\nTwo words.')).data
  })

  test('take, clear and restore keep every text they replace', async () => {
    const taken = await users.eve.sb.rpc('take_script_snapshot', { p_script_id: script.id, p_name: '  Draft one ', p_origin: 'manual' })
    assert.equal(taken.error, null, taken.error?.message)
    assert.deepEqual([taken.data.name, taken.data.origin, taken.data.word_count, taken.data.content], ['Draft one', 'manual', 6, 'INT. HOUSE - DAY\n\nTwo words.'])

    assert.equal((await users.eve.sb.rpc('snapshot_and_clear_script', { p_script_id: script.id })).error, null)
    assert.equal((await admin.from('scripts').select('raw_content').eq('id', script.id).single()).data.raw_content, '')

    const restored = await users.ann.sb.rpc('restore_script_snapshot', { p_snapshot_id: taken.data.id })
    assert.equal(restored.data, 'INT. HOUSE - DAY\n\nTwo words.')
    assert.equal((await admin.from('scripts').select('raw_content').eq('id', script.id).single()).data.raw_content, restored.data)
    await users.ann.sb.from('scripts').update({ raw_content: 'Changed.' }).eq('id', script.id)
    assert.equal((await users.ann.sb.rpc('restore_script_snapshot', { p_snapshot_id: taken.data.id })).error, null)

    const list = await users.vic.sb.from('script_snapshots').select('name, origin, content').eq('script_id', script.id).order('created_at')
    assert.deepEqual(list.data.map((s) => [s.origin, s.content]), [
      ['manual', 'INT. HOUSE - DAY\n\nTwo words.'],
      ['pre_clear', 'INT. HOUSE - DAY\n\nTwo words.'],
      ['pre_restore', 'Changed.'],
    ])
  })

  test('viewers and strangers make, rename and remove none', async () => {
    for (const who of ['vic', 'ben']) {
      assert.equal((await users[who].sb.rpc('take_script_snapshot', { p_script_id: script.id, p_name: 'x', p_origin: 'manual' })).error?.code, '42501')
      assert.equal((await users[who].sb.rpc('snapshot_and_clear_script', { p_script_id: script.id })).error?.code, '42501')
    }
    assert.equal((await users.eve.sb.rpc('take_script_snapshot', { p_script_id: script.id, p_name: 'x', p_origin: 'made-up' })).error?.code, '23514')
    const one = (await admin.from('script_snapshots').select('id').eq('script_id', script.id).limit(1).single()).data
    assert.equal((await users.vic.sb.rpc('restore_script_snapshot', { p_snapshot_id: one.id })).error?.code, '42501')
    assert.deepEqual((await users.vic.sb.from('script_snapshots').update({ name: 'Mine' }).eq('id', one.id).select('id')).data, [])
    assert.equal((await users.eve.sb.from('script_snapshots').insert({ script_id: script.id, name: 'forged' })).error?.code, '42501')
  })
})

describe('public links', () => {
  let script
  let share
  before(async () => {
    const project = await newProject('Shared Film')
    script = (await ensure(users.ann.sb, project, 'INT. HOUSE #12# - DAY')).data
    const made = await users.ann.sb.from('script_shares').insert({ script_id: script.id, label: 'Crew' }).select('*').single()
    assert.equal(made.error, null, made.error?.message)
    share = made.data
  })

  const shared = (token) => anon.rpc('get_shared_script', { p_token: token })

  test('the backend makes the token, and a link keeps its token and script', async () => {
    assert.match(share.token, /^[0-9a-f]{64}$/)
    assert.equal(share.shared_at, null)
    const chosen = await users.ann.sb.from('script_shares').insert({ script_id: script.id, token: 'chosen', frozen_content: 'forged' })
    assert.equal(chosen.error?.code, '42501', 'the writer chooses no token and no frozen copy')
    const byService = await admin.from('script_shares').insert({ script_id: script.id, token: 'chosen', created_by: users.ann.id }).select('token').single()
    assert.match(byService.data.token, /^[0-9a-f]{64}$/)
    const other = (await ensure(users.ann.sb, await newProject('Other'), '')).data
    for (const change of [{ token: 'f'.repeat(64) }, { script_id: other.id }]) {
      assert.equal((await users.ann.sb.from('script_shares').update(change).eq('id', share.id)).error?.code, '42501')
      assert.equal((await admin.from('script_shares').update(change).eq('id', share.id)).error?.code, '42501', 'not even the service')
    }
  })

  test('only editors refresh; the public reads only an active, unexpired link\'s frozen copy', async () => {
    assert.equal((await shared(share.token)).data, null, 'nothing is shown before the first refresh')
    assert.equal((await users.vic.sb.rpc('refresh_script_share', { p_token: share.token, p_log: false })).error?.code, '42501')
    assert.equal((await users.ann.sb.rpc('refresh_script_share', { p_token: share.token, p_log: true })).error, null)
    await users.ann.sb.from('scripts').update({ raw_content: 'LATER EDIT' }).eq('id', script.id)
    const open = (await shared(share.token)).data
    assert.deepEqual({ ...open, shared_at: typeof open.shared_at, last_updated: typeof open.last_updated }, {
      raw_content: 'INT. HOUSE #12# - DAY', project_title: 'Shared Film', script_title: 'Script', branding: null,
      shared_at: 'string', last_updated: 'string',
    })
    assert.deepEqual((await anon.rpc('get_share_version', { p_token: share.token })).data, { version: open.shared_at })
    const events = await users.ann.sb.from('share_events').select('target_type, action').eq('target_id', share.id)
    assert.deepEqual(events.data, [{ target_type: 'script', action: 'updated' }])

    const expired = (await users.ann.sb.from('script_shares').insert({ script_id: script.id, expires_at: new Date(Date.now() - 60000).toISOString() }).select('token').single()).data
    await users.ann.sb.rpc('refresh_script_share', { p_token: expired.token, p_log: false })
    assert.equal((await users.ann.sb.from('script_shares').update({ is_active: false }).eq('id', share.id)).error, null)
    for (const token of [share.token, expired.token, 'no-such-token']) {
      const answer = await shared(token)
      assert.equal(answer.error, null)
      assert.equal(answer.data, null, token)
      assert.equal((await anon.rpc('get_share_version', { p_token: token })).data, null, token)
    }
  })
})

describe('the screenplay\'s channels', () => {
  async function rights(client, topic) {
    const channel = client.channel(topic, { config: { private: true, broadcast: { ack: true } } })
    const joined = await new Promise((resolve) => {
      channel.subscribe((status) => {
        if (status === 'SUBSCRIBED') resolve(true)
        else if (status === 'CHANNEL_ERROR' || status === 'TIMED_OUT') resolve(false)
      })
    })
    const sent = joined ? (await channel.send({ type: 'broadcast', event: 'probe', payload: {} })) === 'ok' : false
    await client.removeChannel(channel)
    return [joined, sent]
  }

  test('admit the project\'s members and let only its editors send', async () => {
    const script = (await ensure(users.ann.sb, projectId, '')).data
    const topics = [`script:${script.id}`, `script-presence:${projectId}`, `script-presence:script-${script.id}`]
    const expected = { ann: [true, true], eve: [true, true], vic: [true, false], ben: [false, false], anon: [false, false] }
    const seen = {}
    for (const who of Object.keys(expected)) {
      const client = who === 'anon' ? anon : users[who].sb
      for (const topic of topics) seen[`${who} ${topic}`] = await rights(client, topic)
    }
    const want = Object.fromEntries(Object.keys(seen).map((key) => [key, expected[key.split(' ')[0]]]))
    assert.deepEqual(seen, want)
  })
})

describe('parse-script', () => {
  const fountain = [
    'Title: Test', '', 'A cold open.', '', 'INT. KITCHEN - NIGHT', '', 'Mara pours coffee.', '', 'MARA', '(quietly)', 'Not again.', '',
    'CUT TO:', '', '12A. EXT. ROAD - DAY', '', 'Rain.',
  ].join('\n')

  test('writes the scenes and blocks of the text for an editor and replaces the earlier parse', async () => {
    const project = await newProject('Parsed')
    const script = (await ensure(users.ann.sb, project, fountain)).data
    const body = { project_id: project, content: fountain, format: 'fountain', script_id: script.id }
    for (let round = 0; round < 2; round += 1) {
      const answer = await call('parse-script', body, users.eve.sb)
      assert.deepEqual(answer, { status: 200, body: { stats: { scene_count: 2, block_count: 10 } } })
    }
    const scenes = await users.vic.sb.from('script_scenes').select('id, heading, scene_number, order_index, project_id').eq('script_id', script.id).order('order_index')
    assert.deepEqual(scenes.data.map(({ heading, scene_number, project_id }) => [heading, scene_number, project_id]), [
      ['INT. KITCHEN - NIGHT', '1', project],
      ['EXT. ROAD - DAY', '12A', project],
    ])
    const blocks = await users.vic.sb.from('script_blocks').select('type, content, character, scene_id').eq('script_id', script.id).order('order_index')
    assert.deepEqual(blocks.data.map((b) => [b.type, b.content, b.character, scenes.data.findIndex((s) => s.id === b.scene_id)]), [
      ['action', 'Title: Test', null, -1],
      ['action', 'A cold open.', null, -1],
      ['scene-heading', 'INT. KITCHEN - NIGHT', null, 0],
      ['action', 'Mara pours coffee.', null, 0],
      ['character', 'MARA', 'MARA', 0],
      ['parenthetical', '(quietly)', 'MARA', 0],
      ['dialogue', 'Not again.', 'MARA', 0],
      ['transition', 'CUT TO:', null, 0],
      ['scene-heading', 'EXT. ROAD - DAY', null, 1],
      ['action', 'Rain.', null, 1],
    ])
    const found = await users.ann.sb.from('scripts').select('id').eq('id', script.id).single()
    assert.equal(found.error, null)
  })

  test('keeps a Fountain scene number out of the heading and in the scene\'s number', async () => {
    const project = await newProject('Numbered')
    const text = 'INT. A #1#\n\nDoor.\n\nEXT. B #12#\n\nRain.'
    const script = (await ensure(users.ann.sb, project, text)).data
    const answer = await call('parse-script', { project_id: project, content: text, format: 'fountain', script_id: script.id }, users.ann.sb)
    assert.equal(answer.status, 200, JSON.stringify(answer.body))
    const scenes = await users.ann.sb.from('script_scenes').select('heading, scene_number').eq('script_id', script.id).order('order_index')
    assert.deepEqual(scenes.data.map(({ heading, scene_number }) => [heading, scene_number]), [['INT. A', '1'], ['EXT. B', '12']])
  })

  test('refuses viewers and strangers, answers PDFs it cannot read, and checks its request', async () => {
    const script = (await ensure(users.ann.sb, projectId, '')).data
    const body = { project_id: projectId, content: 'INT. HOUSE - DAY', format: 'fountain', script_id: script.id }
    assert.equal((await call('parse-script', body, users.vic.sb)).status, 403)
    assert.equal((await call('parse-script', body, users.ben.sb)).status, 403)
    assert.equal((await call('parse-script', body, anon)).status, 401)
    assert.deepEqual(await call('parse-script', { ...body, format: 'pdf' }, users.ann.sb), {
      status: 200, body: { status: 'pdf_unsupported', message: "PDF parsing didn't yield any text on the server." },
    })
    assert.deepEqual(await call('parse-script', { ...body, format: 'docx' }, users.ann.sb), {
      status: 400, body: { error: 'format must be "fountain" or "txt"' },
    })
    assert.deepEqual(await call('parse-script', { ...body, project_id: 'nope' }, users.ann.sb), {
      status: 400, body: { error: 'project_id must be a UUID' },
    })
  })
})

test('the project search finds screenplays by title and their scenes by heading and number, for the script page\'s readers', async () => {
  const project = await newProject('Searchable')
  const script = (await ensure(users.ann.sb, project, 'INT. LIGHTHOUSE - NIGHT\n\nWaves.\n\nEXT. CLIFF - DAY')).data
  await users.ann.sb.from('scripts').update({ title: 'Lighthouse draft' }).eq('id', script.id)
  assert.equal((await call('parse-script', { project_id: project, content: 'INT. LIGHTHOUSE - NIGHT\n\nWaves.\n\nEXT. CLIFF - DAY', format: 'fountain', script_id: script.id }, users.ann.sb)).status, 200)
  const search = (client, query, number = null) =>
    client.rpc('search_project_cmdk', { p_project_id: project, p_query: query, p_script_scene_number: number })
  const byText = (await search(users.vic.sb, 'lighthouse')).data
  assert.deepEqual(byText.scripts.map((s) => s.title), ['Lighthouse draft'])
  assert.deepEqual(byText.script_scenes_by_text.map((s) => [s.heading, s.scripts.title]), [['INT. LIGHTHOUSE - NIGHT', 'Lighthouse draft']])
  const byNumber = (await search(users.vic.sb, '2', 2)).data
  assert.equal(byNumber.script_scenes_by_num, undefined, 'a one-character query finds nothing')
  const twelve = (await search(users.vic.sb, '02', 2)).data
  assert.deepEqual(twelve.script_scenes_by_num.map((s) => s.heading), ['EXT. CLIFF - DAY'])
  assert.equal((await search(users.ben.sb, 'lighthouse')).data.scripts, undefined)
})
