// Progress on set through the real client library: who may record a shot's or a block's progress
// (owner, editor, viewer, an editor whose set view is "view only", an outsider), that a shot's
// progress is kept per shoot day, and that each user keeps only their own set-view place.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { crewedProject, startBackend } from '../support/backend.mjs'
import { ok } from '../support/fixtures.mjs'

let backend
let admin
const users = {}
let projectId
let days
let shotId

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  for (const name of ['owner', 'editor', 'viewer', 'narrowed', 'outsider']) users[name] = await backend.signedInUser(name)
  projectId = await crewedProject(backend, users.owner, 'Night Ferry', [
    { user: users.editor, role: 'editor' },
    { user: users.viewer, role: 'viewer' },
    { user: users.narrowed, role: 'editor' },
  ])
  ok(await admin.from('project_collaborators').update({ page_permissions: { 'set-view': 'view' } }).eq('user_id', users.narrowed.id))
  days = ok(
    await admin
      .from('shoot_days')
      .insert([
        { project_id: projectId, date: '2031-03-04', label: 'Day 1' },
        { project_id: projectId, date: '2031-03-05', label: 'Day 2' },
      ])
      .select('id')
      .order('date'),
  ).map((day) => day.id)
  const version = ok(await admin.from('shotlist_versions').insert({ project_id: projectId, is_active: true }).select('id').single())
  shotId = ok(await admin.from('shots').insert({ project_id: projectId, version_id: version.id, shot_number: '1A' }).select('id').single()).id
})

after(async () => {
  await backend?.stop()
})

const upsertShot = (sb, dayId, status) =>
  sb
    .from('shot_execution_state')
    .upsert(
      { project_id: projectId, shoot_day_id: dayId, shot_id: shotId, execution_status: status, updated_at: new Date().toISOString() },
      { onConflict: 'project_id,shoot_day_id,shot_id' },
    )
    .select('execution_status')

const upsertBlock = (sb, blockId) =>
  sb
    .from('schedule_block_state')
    .upsert(
      { project_id: projectId, shoot_day_id: days[0], block_id: blockId, block_type: 'lunch', block_label: 'Lunch', duration_minutes: 30, status: 'in_progress' },
      { onConflict: 'shoot_day_id,block_id' },
    )
    .select('status')

describe('who records progress on set', () => {
  for (const [who, writes, reads] of [
    ['owner', true, true],
    ['editor', true, true],
    ['viewer', false, true],
    ['narrowed', false, true],
    ['outsider', false, false],
  ]) {
    test(`${who} ${writes ? 'may' : 'may not'} record a shot and a block`, async () => {
      const sb = users[who].sb
      const shot = await upsertShot(sb, days[1], 'in_progress')
      const block = await upsertBlock(sb, `event:${who}`)
      for (const result of [shot, block]) {
        if (writes) assert.equal(result.error, null, result.error?.message)
        else assert.equal(result.error?.code, '42501', `${who}: ${result.error?.message}`)
      }
      const stored = ok(await admin.from('schedule_block_state').select('block_id').eq('block_id', `event:${who}`))
      assert.equal(stored.length, writes ? 1 : 0)

      ok(await admin.from('schedule_block_state').upsert({ project_id: projectId, shoot_day_id: days[0], block_id: 'event:seeded', status: 'in_progress' }, { onConflict: 'shoot_day_id,block_id' }))
      const changed = await sb.from('schedule_block_state').update({ status: 'completed' }).eq('block_id', 'event:seeded').select('status')
      assert.equal(changed.error, null)
      assert.equal(changed.data.length, writes ? 1 : 0, `${who} completes a block`)
      const seen = ok(await sb.from('schedule_block_state').select('block_id').eq('block_id', 'event:seeded'))
      assert.equal(seen.length, reads ? 1 : 0, `${who} reads the block`)
    })
  }

  test('an anonymous caller neither reads nor writes', async () => {
    const anon = backend.client()
    const read = await anon.from('shot_execution_state').select('id')
    assert.ok(read.error || read.data.length === 0)
    const write = await upsertShot(anon, days[0], 'completed')
    assert.ok(write.error, 'anonymous write refused')
  })
})

describe('a shot on two days', () => {
  test('keeps its progress per day, each upsert changing only its own day', async () => {
    const sb = users.editor.sb
    ok(await upsertShot(sb, days[0], 'completed'))
    ok(await upsertShot(sb, days[1], 'hold'))
    ok(await upsertShot(sb, days[0], 'completed'))
    const rows = ok(await admin.from('shot_execution_state').select('shoot_day_id, execution_status').eq('shot_id', shotId))
    const byDay = Object.fromEntries(rows.map((row) => [row.shoot_day_id, row.execution_status]))
    assert.deepEqual(byDay, { [days[0]]: 'completed', [days[1]]: 'hold' })
  })

  test('refuses a status the set view does not know', async () => {
    const result = await upsertShot(users.editor.sb, days[0], 'done')
    assert.equal(result.error?.code, '23514')
  })

  test('a day of another project cannot carry this project\'s shot', async () => {
    const otherProject = await crewedProject(backend, users.owner, 'Other')
    const otherDay = ok(await admin.from('shoot_days').insert({ project_id: otherProject, date: '2031-04-01' }).select('id').single()).id
    const result = await upsertShot(users.owner.sb, otherDay, 'in_progress')
    assert.equal(result.error?.code, '23503')
  })
})

describe('set view places', () => {
  test('each user reads and writes only their own', async () => {
    const mine = users.editor.sb
    ok(await mine.from('set_view_preferences').upsert({ user_id: users.editor.id, project_id: projectId, active_shoot_day_id: days[1] }, { onConflict: 'user_id,project_id' }))
    const forged = await users.viewer.sb
      .from('set_view_preferences')
      .upsert({ user_id: users.editor.id, project_id: projectId, active_shoot_day_id: days[0] }, { onConflict: 'user_id,project_id' })
    assert.equal(forged.error?.code, '42501')
    assert.deepEqual(ok(await users.viewer.sb.from('set_view_preferences').select('user_id')), [])
    const stored = ok(await admin.from('set_view_preferences').select('active_shoot_day_id').eq('user_id', users.editor.id).single())
    assert.equal(stored.active_shoot_day_id, days[1])
    const outsider = await users.outsider.sb
      .from('set_view_preferences')
      .insert({ user_id: users.outsider.id, project_id: projectId })
    assert.equal(outsider.error?.code, '42501')
  })
})
