// Live feeds through the real client library: only a project's owner starts, pauses and ends a
// feed; validate-feed-token and get_live_feed_snapshot answer for one feed's day alone and refuse
// tokens that name no feed; anonymous viewers listen on the feed's channel but write nothing
// there or anywhere else, while signed-in viewers note only their own presence.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { randomBytes } from 'node:crypto'

import { crewedProject, startBackend } from '../support/backend.mjs'
import { ok } from '../support/fixtures.mjs'

let backend
let admin
let anon
const users = {} // ann owns the project, eve edits it, val only watches

const token = () => randomBytes(24).toString('hex')

// Resolves with the channel once joined; rejects with its status otherwise.
function subscribed(channel) {
  return new Promise((resolve, reject) => {
    channel.subscribe((status, error) => {
      if (status === 'SUBSCRIBED') resolve(channel)
      else if (status !== 'CLOSED') reject(Object.assign(new Error(`${status}: ${error?.message}`), { status }))
    })
  })
}

async function until(check, what) {
  const deadline = Date.now() + 15000
  while (!(await check())) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`)
    await new Promise((resolve) => setTimeout(resolve, 50))
  }
}

async function validate(body, client = anon) {
  const { data, error } = await client.functions.invoke('validate-feed-token', { body })
  if (!error) return { status: 200, body: data }
  return { status: error.context.status, body: await error.context.json() }
}

// A project of ann's with two days, each with a scene strip, a shot and a lunch, and progress on
// both; the day ids, shot ids and event ids by day.
async function twoDayProject() {
  const projectId = await crewedProject(backend, users.ann, 'Night Ferry', [{ user: users.eve, role: 'editor' }])
  const days = ok(await admin.from('shoot_days').insert([
    { project_id: projectId, date: '2031-03-04', label: 'Harbour' },
    { project_id: projectId, date: '2031-03-05', label: 'Lighthouse' },
  ]).select('id, label').order('date'))
  const scenes = ok(await admin.from('scenes').insert([
    { project_id: projectId, name: 'HARBOUR', position: 0 },
    { project_id: projectId, name: 'LIGHTHOUSE', position: 1 },
  ]).select('id, name').order('position'))
  const shots = ok(await admin.from('shots').insert([
    { project_id: projectId, shotlist_scene_id: scenes[0].id, shot_number: '1A', description: 'Ferry arrives', position: 0 },
    { project_id: projectId, shotlist_scene_id: scenes[1].id, shot_number: '9C', description: 'Secret lamp', position: 1 },
  ]).select('id, shot_number').order('position'))
  const fixture = { projectId, days: [] }
  for (const [i, day] of days.entries()) {
    ok(await admin.from('shoot_day_scenes').insert({ project_id: projectId, shoot_day_id: day.id, scene_id: scenes[i].id, order_index: 0 }))
    ok(await admin.from('shoot_day_shots').insert({ project_id: projectId, shoot_day_id: day.id, shot_id: shots[i].id, position: 0 }))
    const lunch = ok(await admin.from('shoot_day_events').insert({ project_id: projectId, shoot_day_id: day.id, kind: 'lunch', label: `Lunch ${i}`, duration_minutes: 30, order_index: 1 }).select('id').single())
    ok(await admin.from('shot_execution_state').insert({ project_id: projectId, shoot_day_id: day.id, shot_id: shots[i].id, execution_status: 'completed' }))
    ok(await admin.from('schedule_block_state').insert({ project_id: projectId, shoot_day_id: day.id, block_id: `event:${lunch.id}`, block_type: 'lunch', block_label: `Lunch ${i}`, duration_minutes: 30, status: 'in_progress', started_at: new Date().toISOString() }))
    fixture.days.push({ id: day.id, shotId: shots[i].id, eventId: lunch.id })
  }
  return fixture
}

const startFeed = async (client, projectId, dayId, userId, feedToken = token()) =>
  client.from('live_set_feeds').insert({ project_id: projectId, shoot_day_id: dayId, created_by: userId, token: feedToken }).select('id, token, status, started_at, wrapped_at').single()

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  anon = backend.client()
  for (const name of ['ann', 'eve', 'val']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  await anon?.removeAllChannels()
  await backend?.stop()
})

describe('starting and ending a feed', () => {
  test('only the owner starts, pauses, resumes and ends a feed, and an ended feed stays ended', async () => {
    const { projectId, days } = await twoDayProject()
    const refused = await startFeed(users.eve.sb, projectId, days[0].id, users.eve.id)
    assert.equal(refused.error?.code, '42501', 'an editor who does not own the project cannot start one')
    const spoofed = await startFeed(users.eve.sb, projectId, days[0].id, users.ann.id)
    assert.equal(spoofed.error?.code, '42501', 'nor start one in the owner\'s name')
    assert.match((await startFeed(users.ann.sb, projectId, days[0].id, users.ann.id, 'short')).error?.message ?? '', /check constraint/)

    const feed = ok(await startFeed(users.ann.sb, projectId, days[0].id, users.ann.id))
    assert.equal(feed.status, 'active')

    // The editor sees the feed (the set view marks live days) but cannot change it.
    assert.equal(ok(await users.eve.sb.from('live_set_feeds').select('id').eq('id', feed.id)).length, 1)
    assert.deepEqual(ok(await users.eve.sb.from('live_set_feeds').update({ status: 'wrapped' }).eq('id', feed.id).select('id')), [])
    assert.deepEqual(ok(await users.val.sb.from('live_set_feeds').select('id').eq('id', feed.id)), [], 'a stranger does not see it')

    const steer = async (status) => ok(await users.ann.sb.from('live_set_feeds').update({ status }).eq('id', feed.id).select('status, wrapped_at').single())
    assert.deepEqual(await steer('paused'), { status: 'paused', wrapped_at: null })
    assert.deepEqual(await steer('active'), { status: 'active', wrapped_at: null })
    const ended = await steer('wrapped')
    assert.equal(ended.status, 'wrapped')
    assert.ok(Date.parse(ended.wrapped_at) >= Date.parse(feed.started_at))
    const reopened = await users.ann.sb.from('live_set_feeds').update({ status: 'active' }).eq('id', feed.id)
    assert.match(reopened.error?.message ?? '', /has ended/)
    const retoken = await users.ann.sb.from('live_set_feeds').update({ token: token() }).eq('id', feed.id)
    assert.notEqual(retoken.error, null, 'a feed keeps its token')
    assert.equal(ok(await admin.from('live_set_feeds').select('status').eq('id', feed.id).single()).status, 'wrapped')
  })
})

describe('reading a feed by its token', () => {
  test('validate-feed-token answers with the feed, its project and day, an ended one too, and refuses other tokens', async () => {
    const { projectId, days } = await twoDayProject()
    const feed = ok(await startFeed(users.ann.sb, projectId, days[1].id, users.ann.id))
    const valid = await validate({ token: feed.token })
    assert.equal(valid.status, 200)
    assert.deepEqual(
      { ...valid.body.feed, started_at: undefined },
      { id: feed.id, status: 'active', shoot_day_id: days[1].id, project_id: projectId, started_at: undefined, wrapped_at: null, projects: { title: 'Night Ferry' }, shoot_days: { date: '2031-03-05', label: 'Lighthouse' } },
    )
    for (const bad of [token(), 'nope', feed.token.toUpperCase()]) {
      assert.deepEqual(await validate({ token: bad }), { status: 404, body: { error: 'invalid_feed_token' } }, bad)
    }
    assert.deepEqual(await validate({}), { status: 400, body: { error: 'token is required' } })
    ok(await users.ann.sb.from('live_set_feeds').update({ status: 'wrapped' }).eq('id', feed.id))
    assert.equal((await validate({ token: feed.token }, users.val.sb)).body.feed.status, 'wrapped')
  })

  test('the snapshot holds the feed\'s own day only, and an ended feed shows nothing but its end', async () => {
    const { projectId, days } = await twoDayProject()
    const feed = ok(await startFeed(users.ann.sb, projectId, days[0].id, users.ann.id))
    const snapshot = ok(await anon.rpc('get_live_feed_snapshot', { p_token: feed.token }))
    assert.deepEqual([snapshot.feed.id, snapshot.feed.status, snapshot.feed.projects.title], [feed.id, 'active', 'Night Ferry'])
    assert.deepEqual(snapshot.shots.map((shot) => shot.id), [days[0].shotId])
    assert.deepEqual(snapshot.shoot_day_shots.map((row) => row.shot_id), [days[0].shotId])
    assert.deepEqual(snapshot.shoot_day_events.map((event) => event.id), [days[0].eventId])
    assert.deepEqual(snapshot.shot_execution_state.map((state) => [state.shot_id, state.execution_status]), [[days[0].shotId, 'completed']])
    assert.deepEqual(snapshot.schedule_block_state.map((state) => state.block_id), [`event:${days[0].eventId}`])
    assert.deepEqual(snapshot.scenes.map((scene) => scene.name), ['HARBOUR'])
    assert.ok(!JSON.stringify(snapshot).includes(days[1].id), 'nothing of the other day')
    assert.ok(!('on_set_notes' in snapshot.shot_execution_state[0]), 'the crew\'s notes stay on set')

    assert.deepEqual(ok(await anon.rpc('get_live_feed_snapshot', { p_token: token() })), { error: 'invalid_feed_token' })
    ok(await users.ann.sb.from('live_set_feeds').update({ status: 'wrapped' }).eq('id', feed.id))
    const ended = ok(await anon.rpc('get_live_feed_snapshot', { p_token: feed.token }))
    assert.deepEqual(Object.keys(ended), ['feed'])
    assert.equal(ended.feed.status, 'wrapped')
  })

  test('the day\'s call sheet schedule comes with it, and picks its shots out of the project', async () => {
    const { projectId, days } = await twoDayProject()
    const bare = ok(await admin.from('shoot_days').insert({ project_id: projectId, date: '2031-03-09', label: 'Pickups' }).select('id').single())
    const shots = ok(await admin.from('shots').select('id').eq('project_id', projectId).order('position'))
    const meta = { schedule: [{ id: 'i1', type: 'scene', shotId: shots[1].id, label: 'LIGHTHOUSE', durationMinutes: 20 }, { id: 'm1', type: 'lunch', label: 'Lunch', durationMinutes: 45 }], sceneShotOrder: {}, selectedSceneIds: [] }
    ok(await admin.from('callsheets').insert({ project_id: projectId, shoot_day_id: bare.id, title: 'Pickups', notes: `Bring coats\n<RK_CALLSHEET_V5>{broken</RK_CALLSHEET_V5><RK_CALLSHEET_V5>${JSON.stringify(meta)}</RK_CALLSHEET_V5>` }))
    const feed = ok(await startFeed(users.ann.sb, projectId, bare.id, users.ann.id))
    const snapshot = ok(await anon.rpc('get_live_feed_snapshot', { p_token: feed.token }))
    assert.deepEqual(snapshot.schedule_meta.draft, meta)
    assert.equal(snapshot.schedule_meta.published, null)
    assert.deepEqual(snapshot.shots.map((shot) => shot.id), [shots[1].id], 'only the shot the schedule names')
    assert.deepEqual(snapshot.shoot_day_shots, [])
    assert.ok(!JSON.stringify(snapshot).includes(days[0].id))
  })
})

describe('viewers', () => {
  test('an anonymous viewer hears the feed change but cannot speak on its channel or note presence', async () => {
    const { projectId, days } = await twoDayProject()
    const feed = ok(await startFeed(users.ann.sb, projectId, days[0].id, users.ann.id))
    const topic = `live_feed:${feed.token}`
    const heard = []
    const listening = await subscribed(anon.channel(topic, { config: { private: true, broadcast: { ack: true } } })
      .on('broadcast', { event: 'feed_updated' }, () => heard.push('feed_updated'))
      .on('broadcast', { event: 'forged' }, () => heard.push('forged')))

    assert.equal(await listening.send({ type: 'broadcast', event: 'forged', payload: {} }), 'error')
    const other = await subscribed(users.val.sb.channel(topic, { config: { private: true, broadcast: { ack: true } } }))
    assert.equal(await other.send({ type: 'broadcast', event: 'forged', payload: {} }), 'error', 'nor may a signed-in viewer')

    ok(await admin.from('schedule_block_state').update({ status: 'completed', completed_at: new Date().toISOString() }).eq('shoot_day_id', days[0].id))
    await until(() => heard.includes('feed_updated'), 'the feed update after a block ended')
    heard.length = 0
    // Progress on the other day is not this feed's news.
    ok(await admin.from('shot_execution_state').update({ execution_status: 'in_progress' }).eq('shoot_day_id', days[1].id))
    ok(await users.ann.sb.from('live_set_feeds').update({ status: 'paused' }).eq('id', feed.id))
    await until(() => heard.length > 0, 'the feed update after pausing')
    assert.deepEqual(heard, ['feed_updated'])

    const presence = await anon.from('live_feed_viewers').insert({ feed_id: feed.id, user_id: users.val.id })
    assert.notEqual(presence.error, null)
    assert.deepEqual(ok(await admin.from('live_feed_viewers').select('user_id').eq('feed_id', feed.id)), [])
    await anon.removeChannel(listening)
    await users.val.sb.removeChannel(other)
  })

  test('a signed-in viewer keeps their own presence row while the feed runs, and no one else\'s', async () => {
    const { projectId, days } = await twoDayProject()
    const feed = ok(await startFeed(users.ann.sb, projectId, days[0].id, users.ann.id))
    const seen = new Date().toISOString()
    ok(await users.val.sb.from('live_feed_viewers').upsert({ feed_id: feed.id, user_id: users.val.id, last_seen_at: seen }, { onConflict: 'feed_id,user_id' }))
    ok(await users.val.sb.from('live_feed_viewers').upsert({ feed_id: feed.id, user_id: users.val.id, last_seen_at: seen }, { onConflict: 'feed_id,user_id' }))
    const forged = await users.val.sb.from('live_feed_viewers').insert({ feed_id: feed.id, user_id: users.eve.id })
    assert.equal(forged.error?.code, '42501')
    assert.deepEqual(ok(await users.ann.sb.from('live_feed_viewers').select('user_id').eq('feed_id', feed.id)), [{ user_id: users.val.id }], 'the owner sees who watches')

    ok(await users.ann.sb.from('live_set_feeds').update({ status: 'wrapped' }).eq('id', feed.id))
    const late = await users.eve.sb.from('live_feed_viewers').insert({ feed_id: feed.id, user_id: users.eve.id })
    assert.equal(late.error?.code, '42501', 'an ended feed takes no new viewers')
    const closed = await subscribed(anon.channel(`live_feed:${feed.token}`, { config: { private: true } })).then(() => null, (error) => error)
    assert.equal(closed?.status, 'CHANNEL_ERROR', 'nor listeners')
  })
})
