// The schedule through the real client library: who reads and writes shoot days and their rows,
// the day functions (their checks and the one timeline sequence they keep), stored clock texts,
// what a deleted day takes with it, and availability written the way the page's queue writes it.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'
import { ok, projectMaker } from '../support/fixtures.mjs'

let backend
let admin
let makeProject
const users = {} // ann owns the projects, eve edits them, vic views them, ben is a stranger

// A shot in this file sits in the project's shot-list version.
async function newProject(title) {
  const projectId = await makeProject(title)
  const version = ok(await users.ann.sb.rpc('ensure_shotlist_version', { p_project_id: projectId }))
  return { projectId, versionId: version.id }
}

async function addDay(projectId, date, fields = {}) {
  return ok(await users.ann.sb.from('shoot_days').insert({ project_id: projectId, date, label: '', ...fields }).select('*').single())
}

async function addScene(projectId, name) {
  return ok(await users.ann.sb.from('scenes').insert({ project_id: projectId, name }).select('id').single()).id
}

async function addShot(project, sceneId, position) {
  const row = { project_id: project.projectId, version_id: project.versionId, shotlist_scene_id: sceneId, position }
  return ok(await users.ann.sb.from('shots').insert(row).select('id').single()).id
}

async function timeline(dayId) {
  const strips = ok(await admin.from('shoot_day_scenes').select('scene_id, order_index').eq('shoot_day_id', dayId))
  const events = ok(await admin.from('shoot_day_events').select('id, order_index').eq('shoot_day_id', dayId))
  return [...strips.map((s) => ({ id: s.scene_id, at: s.order_index })), ...events.map((e) => ({ id: e.id, at: e.order_index }))]
    .sort((a, b) => a.at - b.at)
    .map((item) => item.id)
}

async function indices(dayId) {
  const strips = ok(await admin.from('shoot_day_scenes').select('order_index').eq('shoot_day_id', dayId))
  const events = ok(await admin.from('shoot_day_events').select('order_index').eq('shoot_day_id', dayId))
  return [...strips, ...events].map((row) => row.order_index).sort((a, b) => a - b)
}

async function dayShots(dayId) {
  return ok(await admin.from('shoot_day_shots').select('shot_id').eq('shoot_day_id', dayId).order('position')).map((row) => row.shot_id)
}

const rpc = (who, name, args) => users[who].sb.rpc(name, args)

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  makeProject = projectMaker(admin, users)
  for (const name of ['ann', 'eve', 'vic', 'ben']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  await backend?.stop()
})

describe('who reads and writes shoot days', () => {
  test('editors write days and calls; viewers only read; strangers see nothing; a second day on one date is refused by name', async () => {
    const { projectId } = await newProject('Days')
    const day = await addDay(projectId, '2026-03-02')
    ok(await users.eve.sb.from('shoot_days').update({ label: 'Pickups' }).eq('id', day.id))

    assert.equal(ok(await users.vic.sb.from('shoot_days').select('id').eq('id', day.id)).length, 1)
    assert.deepEqual(ok(await users.vic.sb.from('shoot_days').update({ label: 'x' }).eq('id', day.id).select('id')), [])
    assert.equal((await users.vic.sb.from('shoot_days').insert({ project_id: projectId, date: '2026-03-03' })).error?.code, '42501')
    const crew = ok(await users.ann.sb.from('project_crew').insert({ project_id: projectId, name: 'Dana', role: 'Gaffer' }).select('id').single())
    const call = await users.vic.sb.from('shoot_day_crew').insert({ project_id: projectId, shoot_day_id: day.id, crew_id: crew.id })
    assert.equal(call.error?.code, '42501', 'a viewer cannot call crew')
    assert.equal(ok(await users.ben.sb.from('shoot_days').select('id').eq('project_id', projectId)).length, 0)
    assert.equal(ok(await users.ben.sb.from('project_crew').select('id').eq('project_id', projectId)).length, 0)

    const twice = await users.eve.sb.from('shoot_days').insert({ project_id: projectId, date: '2026-03-02' })
    assert.equal(twice.error?.code, '23505')
    assert.match(`${twice.error.message} ${twice.error.details ?? ''}`, /shoot_days_project_date_unique/)
    assert.equal(ok(await admin.from('shoot_days').select('label').eq('id', day.id).single()).label, 'Pickups')
  })

  test('call times are stored as HH:MM, so "6:30" and "06:30:00" sort as one time; a text that is no time is refused', async () => {
    const { projectId } = await newProject('Clocks')
    const early = await addDay(projectId, '2026-04-01', { general_call_time: '6:30' })
    const late = await addDay(projectId, '2026-04-02', { general_call_time: '06:30:00' })
    const blank = await addDay(projectId, '2026-04-03', { general_call_time: '  ' })
    assert.deepEqual([early.general_call_time, late.general_call_time, blank.general_call_time], ['06:30', '06:30', null])
    const cast = ok(await users.ann.sb.from('project_cast').insert({ project_id: projectId, character_name: 'MARA' }).select('id').single())
    const row = ok(
      await users.eve.sb
        .from('shoot_day_cast')
        .upsert({ project_id: projectId, shoot_day_id: early.id, cast_id: cast.id, call_time: '5:45', hmu_time: '04:15:00' }, { onConflict: 'shoot_day_id,cast_id' })
        .select('call_time, hmu_time')
        .single(),
    )
    assert.deepEqual(row, { call_time: '05:45', hmu_time: '04:15' })
    const refused = await users.eve.sb.from('shoot_days').update({ general_call_time: '25:00' }).eq('id', early.id)
    assert.equal(refused.error?.code, '22007')
    assert.match(refused.error.message, /not a clock time/)
  })

  test('a day of unreadable JSON lists is stored with empty ones', async () => {
    const { projectId } = await newProject('Lists')
    const day = await addDay(projectId, '2026-05-01', { walkie_channels: { a: 1 }, dept_notes: ['x'] })
    assert.deepEqual([day.walkie_channels, day.dept_notes], [[], {}])
  })

  test('deleting a day deletes its strips, shots, events, calls, locations, weather and availability', async () => {
    const project = await newProject('Cascade')
    const { projectId } = project
    const day = await addDay(projectId, '2026-06-01')
    const sceneId = await addScene(projectId, 'SCENE 1')
    const shotId = await addShot(project, sceneId, 1)
    ok(await rpc('eve', 'assign_scene_to_day', { p_project_id: projectId, p_shoot_day_id: day.id, p_scene_id: sceneId }))
    ok(await rpc('eve', 'add_event_to_day', { p_project_id: projectId, p_shoot_day_id: day.id, p_kind: 'lunch', p_label: 'Lunch', p_duration_minutes: 30 }))
    const cast = ok(await users.ann.sb.from('project_cast').insert({ project_id: projectId, character_name: 'MARA' }).select('id').single())
    ok(await users.eve.sb.from('shoot_day_cast').insert({ project_id: projectId, shoot_day_id: day.id, cast_id: cast.id }))
    ok(await users.eve.sb.from('shoot_day_locations').insert({ project_id: projectId, shoot_day_id: day.id, position: 0 }))
    ok(await users.eve.sb.from('shoot_day_weather').upsert({ project_id: projectId, shoot_day_id: day.id, manual_override: { temp: 20 } }, { onConflict: 'shoot_day_id' }))
    ok(await users.eve.sb.from('cast_availability').insert({ project_id: projectId, shoot_day_id: day.id, cast_id: cast.id, status: 'available' }))

    ok(await users.eve.sb.from('shoot_days').delete().eq('id', day.id))
    for (const table of ['shoot_day_scenes', 'shoot_day_shots', 'shoot_day_events', 'shoot_day_cast', 'shoot_day_locations', 'shoot_day_weather', 'cast_availability']) {
      assert.equal(ok(await admin.from(table).select('shoot_day_id').eq('shoot_day_id', day.id)).length, 0, `${table} rows go with the day`)
    }
    assert.equal(ok(await admin.from('shots').select('id').eq('id', shotId)).length, 1, 'the shot stays in the shot list')
  })
})

describe('the day functions', () => {
  const functionCalls = ({ projectId, dayId, otherDayId, sceneId, shotId, eventId }) => [
    ['assign_scene_to_day', { p_project_id: projectId, p_shoot_day_id: dayId, p_scene_id: sceneId }],
    ['remove_scene_from_day', { p_project_id: projectId, p_shoot_day_id: dayId, p_scene_id: sceneId }],
    ['move_scene_to_day', { p_project_id: projectId, p_scene_id: sceneId, p_from_day: dayId, p_to_day: otherDayId, p_to_index: 0 }],
    ['add_shot_to_day', { p_project_id: projectId, p_shoot_day_id: dayId, p_shot_id: shotId }],
    ['remove_shot_from_day', { p_project_id: projectId, p_shoot_day_id: dayId, p_shot_id: shotId }],
    ['move_shot_to_day', { p_project_id: projectId, p_shot_id: shotId, p_from_day: dayId, p_to_day: otherDayId }],
    ['add_event_to_day', { p_project_id: projectId, p_shoot_day_id: dayId, p_kind: 'lunch', p_label: 'Lunch', p_duration_minutes: 30 }],
    ['update_event', { p_project_id: projectId, p_event_id: eventId, p_label: 'Late lunch' }],
    ['remove_event_from_day', { p_project_id: projectId, p_event_id: eventId }],
    ['reorder_day_timeline', { p_project_id: projectId, p_shoot_day_id: dayId, p_ordered_items: [{ kind: 'event', id: eventId }] }],
    ['move_shots', { p_project_id: projectId, p_shot_ids: [shotId], p_to_day: dayId, p_columns: { [dayId]: [shotId] } }],
  ]

  test('viewers and strangers are refused by every function; ids of another project are refused and change nothing', async () => {
    const mine = await newProject('Mine')
    const theirs = await newProject('Theirs')
    const dayId = (await addDay(mine.projectId, '2026-07-01')).id
    const otherDayId = (await addDay(mine.projectId, '2026-07-02')).id
    const sceneId = await addScene(mine.projectId, 'SCENE 1')
    const shotId = await addShot(mine, sceneId, 1)
    const eventId = ok(await rpc('ann', 'add_event_to_day', { p_project_id: mine.projectId, p_shoot_day_id: dayId, p_kind: 'wrap', p_label: 'Wrap', p_duration_minutes: 0 })).id
    const ids = { projectId: mine.projectId, dayId, otherDayId, sceneId, shotId, eventId }

    for (const [name, args] of functionCalls(ids)) {
      for (const who of ['vic', 'ben']) {
        assert.equal((await rpc(who, name, args)).error?.code, '42501', `${who} may not call ${name}`)
      }
    }

    // The same ids sent under a project the caller does edit: each names a row of another project.
    const foreignDay = (await addDay(theirs.projectId, '2026-07-01')).id
    const foreignScene = await addScene(theirs.projectId, 'SCENE 9')
    const foreignShot = await addShot(theirs, foreignScene, 1)
    const foreignEvent = ok(await rpc('ann', 'add_event_to_day', { p_project_id: theirs.projectId, p_shoot_day_id: foreignDay, p_kind: 'lunch', p_label: 'Lunch', p_duration_minutes: 30 })).id
    const mixes = [
      { ...ids, dayId: foreignDay },
      { ...ids, sceneId: foreignScene },
      { ...ids, shotId: foreignShot },
      { ...ids, eventId: foreignEvent },
    ]
    for (const mixed of mixes) {
      for (const [name, args] of functionCalls(mixed)) {
        const touchesForeign = [foreignDay, foreignScene, foreignShot, foreignEvent].some((id) => JSON.stringify(args).includes(id))
        if (!touchesForeign) continue
        const reply = await rpc('eve', name, args)
        assert.equal(reply.error?.code, 'P0002', `${name} refuses an id of another project: ${reply.error?.message}`)
      }
    }
    assert.deepEqual(await timeline(dayId), [eventId], 'nothing landed on the day')
    assert.deepEqual(await timeline(foreignDay), [foreignEvent], 'nothing moved off the other project')
    assert.equal(ok(await admin.from('shoot_day_events').select('label').eq('id', foreignEvent).single()).label, 'Lunch')
  })

  test('assigning a scene puts its strip after the day\'s events and schedules its unscheduled shots in shot-list order', async () => {
    const project = await newProject('Assign')
    const { projectId } = project
    const dayId = (await addDay(projectId, '2026-08-01')).id
    const otherDay = (await addDay(projectId, '2026-08-02')).id
    const sceneId = await addScene(projectId, 'SCENE 1')
    const third = await addShot(project, sceneId, 3)
    const first = await addShot(project, sceneId, 1)
    const elsewhere = await addShot(project, sceneId, 2)
    ok(await rpc('eve', 'add_shot_to_day', { p_project_id: projectId, p_shoot_day_id: otherDay, p_shot_id: elsewhere }))
    const call = ok(await rpc('eve', 'add_event_to_day', { p_project_id: projectId, p_shoot_day_id: dayId, p_kind: 'crew_call', p_label: 'Crew Call', p_duration_minutes: 0 }))
    assert.equal(call.order_index, 0)

    ok(await rpc('eve', 'assign_scene_to_day', { p_project_id: projectId, p_shoot_day_id: dayId, p_scene_id: sceneId }))
    ok(await rpc('eve', 'assign_scene_to_day', { p_project_id: projectId, p_shoot_day_id: dayId, p_scene_id: sceneId }))
    assert.deepEqual(await timeline(dayId), [call.id, sceneId])
    assert.deepEqual(await dayShots(dayId), [first, third], 'the shot already on another day stays there')
  })

  test('strips and events keep one gap-free sequence through adds, moves, reorders and removals', async () => {
    const project = await newProject('Sequence')
    const { projectId } = project
    const dayA = (await addDay(projectId, '2026-09-01')).id
    const dayB = (await addDay(projectId, '2026-09-02')).id
    const [s1, s2, s3] = [await addScene(projectId, 'S1'), await addScene(projectId, 'S2'), await addScene(projectId, 'S3')]
    for (const scene of [s1, s2, s3]) ok(await rpc('eve', 'assign_scene_to_day', { p_project_id: projectId, p_shoot_day_id: dayA, p_scene_id: scene }))
    const lunch = ok(await rpc('eve', 'add_event_to_day', { p_project_id: projectId, p_shoot_day_id: dayA, p_kind: 'lunch', p_label: 'Lunch', p_duration_minutes: 30, p_position: 1 }))
    assert.deepEqual(await timeline(dayA), [s1, lunch.id, s2, s3], 'an event at a position moves the later items on')

    ok(await rpc('eve', 'reorder_day_timeline', {
      p_project_id: projectId,
      p_shoot_day_id: dayA,
      p_ordered_items: [{ kind: 'scene', id: s3 }, { kind: 'scene', id: s1 }, { kind: 'event', id: lunch.id }, { kind: 'scene', id: s2 }],
    }))
    assert.deepEqual(await timeline(dayA), [s3, s1, lunch.id, s2])
    assert.deepEqual(await indices(dayA), [0, 1, 2, 3])

    ok(await rpc('eve', 'move_scene_to_day', { p_project_id: projectId, p_scene_id: s1, p_from_day: dayA, p_to_day: dayB, p_to_index: 10 }))
    ok(await rpc('eve', 'move_scene_to_day', { p_project_id: projectId, p_scene_id: s3, p_from_day: dayA, p_to_day: dayB, p_to_index: 0 }))
    assert.deepEqual(await timeline(dayA), [lunch.id, s2])
    assert.deepEqual(await timeline(dayB), [s3, s1])
    assert.deepEqual(await indices(dayA), [0, 1])

    ok(await rpc('eve', 'remove_event_from_day', { p_project_id: projectId, p_event_id: lunch.id }))
    assert.deepEqual(await indices(dayA), [0])
    const bad = await rpc('eve', 'reorder_day_timeline', { p_project_id: projectId, p_shoot_day_id: dayA, p_ordered_items: [{ kind: 'scene', id: s1 }] })
    assert.equal(bad.error?.code, 'P0002', 'a scene without a strip on the day is refused')
    assert.deepEqual(await timeline(dayA), [s2], 'a refused reorder changes nothing')
  })

  test('moving a scene\'s only shot moves its strip; moving one of two keeps the strip on both days', async () => {
    const project = await newProject('Shots')
    const { projectId } = project
    const dayA = (await addDay(projectId, '2026-10-01')).id
    const dayB = (await addDay(projectId, '2026-10-02')).id
    const lone = await addScene(projectId, 'LONE')
    const pair = await addScene(projectId, 'PAIR')
    const loneShot = await addShot(project, lone, 1)
    const pairShots = [await addShot(project, pair, 1), await addShot(project, pair, 2)]
    for (const scene of [lone, pair]) ok(await rpc('eve', 'assign_scene_to_day', { p_project_id: projectId, p_shoot_day_id: dayA, p_scene_id: scene }))

    ok(await rpc('eve', 'move_shot_to_day', { p_project_id: projectId, p_shot_id: loneShot, p_from_day: dayA, p_to_day: dayB }))
    ok(await rpc('eve', 'move_shot_to_day', { p_project_id: projectId, p_shot_id: pairShots[1], p_from_day: dayA, p_to_day: dayB }))
    assert.deepEqual(await timeline(dayA), [pair])
    assert.deepEqual(await timeline(dayB), [lone, pair])
    assert.deepEqual(await dayShots(dayA), [pairShots[0]])

    ok(await rpc('eve', 'remove_scene_from_day', { p_project_id: projectId, p_shoot_day_id: dayB, p_scene_id: pair }))
    assert.deepEqual(await dayShots(dayB), [loneShot], 'removing a scene takes its shots off the day')
  })

  test('moving several shots writes the changed days together and keeps strips in step with the shots', async () => {
    const project = await newProject('Board')
    const { projectId } = project
    const [dayA, dayB] = [(await addDay(projectId, '2026-11-01')).id, (await addDay(projectId, '2026-11-02')).id]
    const [kitchen, harbour, bare] = [await addScene(projectId, 'KITCHEN'), await addScene(projectId, 'HARBOUR'), await addScene(projectId, 'BARE')]
    const [k1, k2] = [await addShot(project, kitchen, 1), await addShot(project, kitchen, 2)]
    const h1 = await addShot(project, harbour, 3)
    for (const scene of [kitchen, bare]) ok(await rpc('eve', 'assign_scene_to_day', { p_project_id: projectId, p_shoot_day_id: dayA, p_scene_id: scene }))
    const move = (shotIds, toDay, columns) => rpc('eve', 'move_shots', { p_project_id: projectId, p_shot_ids: shotIds, p_to_day: toDay, p_columns: columns })

    ok(await move([k2, h1], dayB, { [dayA]: [k1], [dayB]: [k2, h1] }))
    assert.deepEqual(await dayShots(dayB), [k2, h1])
    assert.deepEqual(await timeline(dayB), [kitchen, harbour], 'the day that receives shots gets their scenes\' strips')
    assert.deepEqual(await timeline(dayA), [kitchen, bare], 'a scene with a shot left keeps its strip')

    ok(await move([k1], dayB, { [dayA]: [], [dayB]: [k2, h1, k1] }))
    assert.deepEqual(await dayShots(dayB), [k2, h1, k1])
    assert.deepEqual(await timeline(dayA), [bare], 'the emptied scene\'s strip leaves; a strip that held no moved shot stays')
    assert.deepEqual(await indices(dayA), [0])

    ok(await move([h1], null, { [dayB]: [k2, k1] }))
    assert.deepEqual(await dayShots(dayB), [k2, k1], 'sent to no day, the shot is off every day')
    assert.equal(ok(await admin.from('shoot_day_shots').select('id').eq('shot_id', h1)).length, 0)

    for (const [args, what] of [
      [[[k1], dayA, { [dayB]: [k2] }], 'a target day without a column'],
      [[[k1], dayA, { [dayA]: ['not-a-shot'] }], 'a column entry that is no id'],
      [[[k1], dayA, [dayA]], 'columns that are no object'],
      [[[], dayA, { [dayA]: [] }], 'no shots'],
    ]) {
      assert.equal((await move(...args)).error?.code, '22023', what)
    }
    assert.deepEqual(await dayShots(dayB), [k2, k1], 'a refused move changes nothing')
  })

  test('update_event changes only the fields it is given', async () => {
    const { projectId } = await newProject('Update')
    const dayId = (await addDay(projectId, '2026-11-01')).id
    const made = ok(await rpc('eve', 'add_event_to_day', { p_project_id: projectId, p_shoot_day_id: dayId, p_kind: 'custom', p_label: 'Safety', p_duration_minutes: 15, p_notes: 'All hands', p_color: 'teal' }))
    const changed = ok(await rpc('eve', 'update_event', { p_project_id: projectId, p_event_id: made.id, p_label: null, p_duration_minutes: 20, p_notes: null, p_color: null, p_icon_id: null, p_location_id: null }))
    assert.deepEqual([changed.label, changed.duration_minutes, changed.notes, changed.color], ['Safety', 20, 'All hands', 'teal'])
    assert.equal((await users.eve.sb.from('shoot_day_events').update({ label: 'x' }).eq('id', made.id)).error?.code, '42501', 'events change only through the functions')
  })
})

describe('availability and day rows', () => {
  test('availability upserts on its member-and-day key as the offline queue sends it; viewers cannot answer', async () => {
    const { projectId } = await newProject('Availability')
    const day = await addDay(projectId, '2026-12-01')
    const crew = ok(await users.ann.sb.from('project_crew').insert({ project_id: projectId, name: 'Dana', role: 'Gaffer' }).select('id').single())
    const write = (who, status) =>
      users[who].sb.from('crew_availability').upsert({ project_id: projectId, crew_id: crew.id, shoot_day_id: day.id, status }, { onConflict: 'project_id,crew_id,shoot_day_id' })
    ok(await write('eve', 'available'))
    ok(await write('eve', 'tentative'))
    assert.deepEqual(ok(await admin.from('crew_availability').select('status').eq('crew_id', crew.id)), [{ status: 'tentative' }])
    assert.equal((await write('vic', 'unavailable')).error?.code, '42501')
    assert.equal((await write('eve', 'maybe')).error?.code, '23514')
    ok(await users.eve.sb.from('crew_availability').delete().eq('project_id', projectId).eq('crew_id', crew.id).eq('shoot_day_id', day.id))
    assert.equal(ok(await admin.from('crew_availability').select('id').eq('crew_id', crew.id)).length, 0)
  })

  test('a day call of a member of another project is refused; adding a member twice keeps the first row', async () => {
    const mine = await newProject('Calls')
    const theirs = await newProject('Other calls')
    const day = await addDay(mine.projectId, '2027-01-04')
    const foreign = ok(await users.ann.sb.from('project_cast').insert({ project_id: theirs.projectId, character_name: 'KIT' }).select('id').single())
    const crossed = await users.eve.sb.from('shoot_day_cast').insert({ project_id: mine.projectId, shoot_day_id: day.id, cast_id: foreign.id })
    assert.equal(crossed.error?.code, '23503')
    const cast = ok(await users.ann.sb.from('project_cast').insert({ project_id: mine.projectId, character_name: 'MARA' }).select('id').single())
    ok(await users.eve.sb.from('shoot_day_cast').insert({ project_id: mine.projectId, shoot_day_id: day.id, cast_id: cast.id, call_time: '07:15', is_removed: true }))
    ok(await users.eve.sb.from('shoot_day_cast').upsert({ project_id: mine.projectId, shoot_day_id: day.id, cast_id: cast.id }, { onConflict: 'shoot_day_id,cast_id', ignoreDuplicates: true }))
    assert.deepEqual(ok(await admin.from('shoot_day_cast').select('call_time, is_removed').eq('cast_id', cast.id)), [{ call_time: '07:15', is_removed: true }])
  })

  test('readers remember a fetched forecast; only schedule editors set the manual weather', async () => {
    const { projectId } = await newProject('Weather')
    const day = await addDay(projectId, '2027-02-01')
    const remember = { project_id: projectId, shoot_day_id: day.id, weather_date: '2027-02-01', last_known: { temp: 12 }, last_known_source: 'open-meteo' }
    ok(await users.vic.sb.from('shoot_day_weather').upsert(remember, { onConflict: 'shoot_day_id' }))
    const manual = await users.vic.sb.from('shoot_day_weather').upsert({ ...remember, manual_override: { temp: 30 } }, { onConflict: 'shoot_day_id' })
    assert.equal(manual.error?.code, '42501')
    ok(await users.eve.sb.from('shoot_day_weather').upsert({ project_id: projectId, shoot_day_id: day.id, manual_override: { temp: 30 } }, { onConflict: 'shoot_day_id' }))
    const stored = ok(await admin.from('shoot_day_weather').select('last_known, manual_override').eq('shoot_day_id', day.id).single())
    assert.deepEqual(stored, { last_known: { temp: 12 }, manual_override: { temp: 30 } })
  })
})

describe('people overviews', () => {
  test('count the days a member is on (by shots, hand calls and availability, not days they were taken off) and a cast member\'s shots', async () => {
    const project = await newProject('Overviews')
    const { projectId } = project
    const [d1, d2, d3] = [await addDay(projectId, '2027-03-01'), await addDay(projectId, '2027-03-02'), await addDay(projectId, '2027-03-03')]
    const sceneId = await addScene(projectId, 'S1')
    const shots = [await addShot(project, sceneId, 1), await addShot(project, sceneId, 2)]
    const mara = ok(await users.ann.sb.from('project_cast').insert({ project_id: projectId, character_name: 'MARA' }).select('id').single())
    for (const shot of shots) ok(await users.ann.sb.from('shot_cast_links').insert({ project_id: projectId, shot_id: shot, cast_id: mara.id }))
    ok(await rpc('eve', 'add_shot_to_day', { p_project_id: projectId, p_shoot_day_id: d1.id, p_shot_id: shots[0] }))
    ok(await rpc('eve', 'add_shot_to_day', { p_project_id: projectId, p_shoot_day_id: d2.id, p_shot_id: shots[1] }))
    ok(await users.eve.sb.from('shoot_day_cast').insert({ project_id: projectId, shoot_day_id: d2.id, cast_id: mara.id, is_removed: true }))
    ok(await users.eve.sb.from('shoot_day_cast').insert({ project_id: projectId, shoot_day_id: d3.id, cast_id: mara.id }))
    const dana = ok(await users.ann.sb.from('project_crew').insert({ project_id: projectId, name: 'Dana', role: 'Gaffer' }).select('id').single())
    ok(await users.eve.sb.from('crew_availability').insert({ project_id: projectId, crew_id: dana.id, shoot_day_id: d1.id, status: 'tentative' }))
    ok(await users.eve.sb.from('crew_availability').insert({ project_id: projectId, crew_id: dana.id, shoot_day_id: d2.id, status: 'unavailable' }))

    const [cast] = ok(await users.vic.sb.rpc('get_cast_overview', { p_project_id: projectId }))
    assert.deepEqual([cast.character_name, cast.shoot_day_count, cast.shot_count], ['MARA', 2, 2])
    const [crew] = ok(await users.vic.sb.rpc('get_crew_overview', { p_project_id: projectId }))
    assert.deepEqual([crew.name, crew.shoot_day_count], ['Dana', 1])
    assert.deepEqual(ok(await users.ben.sb.rpc('get_crew_overview', { p_project_id: projectId })), [], 'a stranger sees no one')
  })
})
