// The overview widgets' figures and lists through the real client library: the counting
// functions over a seeded project, who keeps key contacts and tasks, and who may change a crew
// member's status from the pending-crew widget.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'
import { ok, projectMaker } from '../support/fixtures.mjs'

let backend
let admin
let newProject
const users = {} // ann owns the projects, eve edits them, vic views them, ben is a stranger

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  newProject = projectMaker(admin, users)
  for (const name of ['ann', 'eve', 'vic', 'ben']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  await backend?.stop()
})

test('shot completion, readiness and velocity count the active version against the screenplay’s scenes', async () => {
  const projectId = await newProject('Counting')
  const sb = users.ann.sb
  const old = ok(await sb.from('shotlist_versions').insert({ project_id: projectId, label: 'Old', is_active: false }).select('id').single()).id
  const live = ok(await sb.from('shotlist_versions').insert({ project_id: projectId, label: 'Live', is_active: true }).select('id').single()).id
  const script = ok(await sb.from('scripts').insert({ project_id: projectId, title: 'Heist', raw_content: 'INT. VAULT - NIGHT\n\nThey wait.' }).select('id').single()).id
  const [s1, s2, s3] = ok(
    await sb
      .from('script_scenes')
      .insert([
        { script_id: script, order_index: 0, heading: 'INT. VAULT - NIGHT', scene_number: '1' },
        { script_id: script, order_index: 1, heading: 'EXT. ROOF - DAY', scene_number: '2' },
        { script_id: script, order_index: 2, heading: 'INT. VAN - DAY', scene_number: '3' },
      ])
      .select('id')
      .order('order_index'),
  ).map((row) => row.id)
  const roof = ok(await sb.from('scenes').insert({ project_id: projectId, name: 'Roof', script_scene_id: s2 }).select('id').single()).id
  ok(
    await sb.from('shots').insert([
      { project_id: projectId, version_id: live, scene_id: s1, status: 'completed', duration: '5' },
      { project_id: projectId, version_id: live, scene_id: s1, status: 'done' },
      { project_id: projectId, version_id: live, scene_id: s1, status: 'planned' },
      { project_id: projectId, version_id: live, shotlist_scene_id: roof, status: 'planned' },
      { project_id: projectId, version_id: old, scene_id: s3, status: 'completed', duration: '9' },
    ]),
  )

  assert.deepEqual(ok(await sb.rpc('get_shot_completion', { p_project_id: projectId })), {
    total_shots: 4,
    completed_shots: 2,
    completion_percent: 50,
  })
  assert.deepEqual(ok(await sb.rpc('get_scene_readiness', { p_project_id: projectId })), [
    { scene_number: '1', heading: 'INT. VAULT - NIGHT', shot_count: 3, has_duration: true, is_ready: true },
    { scene_number: '2', heading: 'EXT. ROOF - DAY', shot_count: 1, has_duration: false, is_ready: false },
    { scene_number: '3', heading: 'INT. VAN - DAY', shot_count: 0, has_duration: false, is_ready: false },
  ])
  assert.deepEqual(ok(await sb.rpc('get_scene_velocity', { p_project_id: projectId })), [
    { scene_number: '1', shots_completed: 2, shots_total: 3, velocity: 2 },
    { scene_number: '2', shots_completed: 0, shots_total: 1, velocity: 0 },
  ])
  assert.deepEqual(ok(await users.ben.sb.rpc('get_shot_completion', { p_project_id: projectId })).total_shots, 0)
})

test('the efficiency trend counts completions per day of the last days; crew and gear figures count confirmations', async () => {
  const projectId = await newProject('Trend')
  const sb = users.ann.sb
  const day = ok(await sb.from('shoot_days').insert({ project_id: projectId, date: '2026-01-05' }).select('id').single()).id
  const shots = ok(await sb.from('shots').insert([{ project_id: projectId }, { project_id: projectId }, { project_id: projectId }]).select('id'))
  const at = (daysAgo, hour) => new Date(Date.now() - daysAgo * 86_400_000).toISOString().slice(0, 10) + `T${hour}:00:00Z`
  const rows = [
    [shots[0].id, at(2, '10'), 'completed'],
    [shots[1].id, at(2, '11'), 'completed'],
    [shots[2].id, at(40, '10'), 'completed'],
  ]
  ok(
    await admin.from('shot_execution_state').insert(
      rows.map(([shotId, completedAt, status]) => ({
        project_id: projectId,
        shoot_day_id: day,
        shot_id: shotId,
        execution_status: status,
        started_at: completedAt,
        completed_at: completedAt,
      })),
    ),
  )
  assert.deepEqual(ok(await sb.rpc('get_efficiency_trend', { p_project_id: projectId, p_days: 30 })), [
    { day: at(2, '10').slice(0, 10), completed_count: 2 },
  ])

  ok(
    await sb.from('project_crew').insert([
      { project_id: projectId, name: 'Ada', role: 'camera', status: 'confirmed', is_archived: false },
      { project_id: projectId, name: 'Bo', role: 'camera', status: 'pending', is_archived: false },
      { project_id: projectId, name: 'Cy', role: 'grip', status: 'confirmed', is_archived: false },
      { project_id: projectId, name: 'Di', role: 'grip', status: 'confirmed', is_archived: true },
    ]),
  )
  assert.deepEqual(ok(await sb.rpc('get_crew_status', { p_project_id: projectId })), {
    total: 3,
    confirmed: 2,
    by_role: [
      { role: 'camera', count: 2, confirmed: 1 },
      { role: 'grip', count: 1, confirmed: 1 },
    ],
  })
  ok(
    await sb.from('project_equipment').insert(['confirmed', 'ready', 'needed', 'missing'].map((status) => ({ project_id: projectId, name: status, status }))),
  )
  assert.deepEqual(ok(await sb.rpc('get_equipment_status', { p_project_id: projectId })), { total: 4, confirmed: 2 })
})

test('crew status counts one role however its case and blanks were typed', async () => {
  const projectId = await newProject('Role spellings')
  const sb = users.ann.sb
  // [role as typed, status]
  const crew = [
    ['Gaffer', 'confirmed'],
    ['gaffer', 'pending'],
    [' Gaffer ', 'confirmed'],
    ['Key  Grip', 'confirmed'],
    ['key grip', 'pending'],
    ['  ', 'pending'],
    ['', 'confirmed'],
  ]
  ok(await sb.from('project_crew').insert(crew.map(([role, status], i) => ({ project_id: projectId, name: `Crew ${i}`, role, status }))))
  assert.deepEqual(ok(await sb.rpc('get_crew_status', { p_project_id: projectId })), {
    total: 7,
    confirmed: 4,
    by_role: [
      { role: 'Gaffer', count: 3, confirmed: 2 },
      { role: 'Key Grip', count: 2, confirmed: 1 },
      { role: 'unassigned', count: 2, confirmed: 1 },
    ],
  })
})

test('the script figures read the canonical screenplay: unlinked elements and the snapshot', async () => {
  const projectId = await newProject('Script figures')
  const sb = users.ann.sb
  assert.equal(ok(await sb.rpc('get_script_snapshot', { p_project_id: projectId })), null)
  const script = ok(await sb.from('scripts').insert({ project_id: projectId, title: 'Pilot', raw_content: 'INT. LAB - DAY' }).select('id').single()).id
  const scene = ok(await sb.from('script_scenes').insert({ script_id: script, order_index: 0, heading: 'INT. LAB - DAY', scene_number: '1' }).select('id').single()).id
  const blocks = ok(
    await sb
      .from('script_blocks')
      .insert([
        { script_id: script, scene_id: scene, order_index: 0, type: 'scene-heading', content: 'INT. LAB - DAY' },
        { script_id: script, scene_id: scene, order_index: 1, type: 'character', content: 'MAYA', character: 'Maya' },
        { script_id: script, scene_id: scene, order_index: 2, type: 'dialogue', content: 'Hi.' },
        { script_id: script, scene_id: scene, order_index: 3, type: 'character', content: 'ZED', character: 'ZED' },
      ])
      .select('id')
      .order('order_index'),
  )
  const shot = ok(await sb.from('shots').insert({ project_id: projectId }).select('id').single()).id
  ok(await sb.from('shot_script_links').insert({ project_id: projectId, shot_id: shot, script_id: script, script_block_id: blocks[2].id }))
  assert.deepEqual(ok(await sb.rpc('get_incomplete_tags', { p_project_id: projectId })), { total_blocks: 4, unlinked_blocks: 3, incomplete_percent: 75 })
  assert.deepEqual(ok(await sb.rpc('get_script_snapshot', { p_project_id: projectId })), {
    script_title: 'Pilot',
    characters: ['MAYA', 'ZED'],
    scene_count: 1,
    block_count: 4,
    page_est: 0.1,
  })
})

test('crew status: editors of the people page change it, a viewer changes nothing', async () => {
  const projectId = await newProject('Crew status')
  const member = ok(await users.ann.sb.from('project_crew').insert({ project_id: projectId, name: 'Pat', role: 'gaffer' }).select('id').single()).id
  const asViewer = await users.vic.sb.from('project_crew').update({ status: 'confirmed' }).eq('id', member).select('id')
  assert.deepEqual(ok(asViewer), [])
  assert.deepEqual(ok(await users.ben.sb.from('project_crew').update({ status: 'declined' }).eq('id', member).select('id')), [])
  assert.equal(ok(await admin.from('project_crew').select('status').eq('id', member).single()).status, 'pending')
  assert.deepEqual(ok(await users.eve.sb.from('project_crew').update({ status: 'confirmed' }).eq('id', member).select('status')), [{ status: 'confirmed' }])
})

test('key contacts: one per crew member, kept by overview editors, read by who reads the crew', async () => {
  const projectId = await newProject('Contacts')
  const other = await newProject('Elsewhere')
  const crew = ok(await users.ann.sb.from('project_crew').insert({ project_id: projectId, name: 'Lee', role: 'producer' }).select('id').single()).id
  const foreign = ok(await users.ann.sb.from('project_crew').insert({ project_id: other, name: 'Max' }).select('id').single()).id
  const contact = (patch) => ({ project_id: projectId, name: 'Lee', role: 'producer', email: null, phone: null, source_crew_id: crew, ...patch })
  ok(await users.eve.sb.from('project_contacts').upsert(contact({}), { onConflict: 'project_id,source_crew_id' }))
  ok(await users.eve.sb.from('project_contacts').upsert(contact({ phone: '+1 555' }), { onConflict: 'project_id,source_crew_id' }))
  assert.deepEqual(ok(await users.vic.sb.from('project_contacts').select('name, phone').eq('project_id', projectId)), [{ name: 'Lee', phone: '+1 555' }])
  assert.equal((await users.vic.sb.from('project_contacts').insert(contact({ source_crew_id: null }))).error?.code, '42501')
  assert.equal((await users.eve.sb.from('project_contacts').insert(contact({ source_crew_id: foreign }))).error?.code, '23503')
  assert.deepEqual(ok(await users.ben.sb.from('project_contacts').select('id').eq('project_id', projectId)), [])
  ok(await users.ann.sb.from('project_crew').delete().eq('id', crew))
  assert.deepEqual(ok(await users.ann.sb.from('project_contacts').select('name, source_crew_id').eq('project_id', projectId)), [{ name: 'Lee', source_crew_id: null }])
})

test('tasks: overview editors write them, viewers read them; titles, statuses and kinds are checked', async () => {
  const projectId = await newProject('Tasks')
  const task = ok(await users.eve.sb.from('project_tasks').insert({ project_id: projectId, title: 'Book the van' }).select('*').single())
  assert.deepEqual([task.status, task.priority, task.due_date, task.task_kind], ['todo', 'normal', null, null])
  assert.equal((await users.vic.sb.from('project_tasks').insert({ project_id: projectId, title: 'Sneak' })).error?.code, '42501')
  assert.deepEqual(ok(await users.vic.sb.from('project_tasks').select('title').eq('project_id', projectId)), [{ title: 'Book the van' }])
  assert.deepEqual(ok(await users.ben.sb.from('project_tasks').select('id').eq('project_id', projectId)), [])
  for (const [fields, code] of [
    [{ title: '  ' }, '23514'],
    [{ title: 'x', status: 'doing' }, '23514'],
    [{ title: 'x', priority: 'urgent' }, '23514'],
    [{ title: 'x', task_kind: 'milestone' }, '23514'],
    [{ title: 'x', task_kind: 'deadline', due_date: '2026-03-01' }, null],
  ]) {
    const result = await users.ann.sb.from('project_tasks').insert({ project_id: projectId, ...fields })
    assert.equal(result.error?.code ?? null, code, JSON.stringify(fields))
  }
})
