// Call sheets through the real client library: who reads and writes them, what a new row and a
// deleted day leave behind, two writers of the planning record in `notes` who both keep their
// change by writing only over the `updated_at` they read, and publishing numbered versions.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'
import { ok, projectMaker } from '../support/fixtures.mjs'

let backend
let admin
let newProject
const users = {} // ann owns the projects, eve edits them, vic views them, ben is a stranger

const newSheet = async (who, projectId, fields = {}) =>
  ok(await users[who].sb.from('callsheets').insert({ project_id: projectId, ...fields }).select('*').single())

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  newProject = projectMaker(admin, users)
  for (const name of ['ann', 'eve', 'vic', 'ben']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  await backend?.stop()
})

describe('who reads and writes call sheets', () => {
  test('editors create and change them; viewers only read; strangers see nothing', async () => {
    const projectId = await newProject('Sheets')
    const sheet = await newSheet('eve', projectId, { general_call_time: '6:30' })
    assert.deepEqual([sheet.title, sheet.status, sheet.general_call_time, sheet.departments], ['Untitled Callsheet', 'draft', '06:30', []])

    assert.equal(ok(await users.vic.sb.from('callsheets').select('id').eq('id', sheet.id)).length, 1)
    assert.deepEqual(ok(await users.vic.sb.from('callsheets').update({ title: 'x' }).eq('id', sheet.id).select('id')), [])
    assert.equal((await users.vic.sb.from('callsheets').insert({ project_id: projectId })).error?.code, '42501')
    assert.equal(ok(await users.ben.sb.from('callsheets').select('id').eq('project_id', projectId)).length, 0)

    ok(await users.eve.sb.from('callsheets').update({ title: 'Day one' }).eq('id', sheet.id))
    assert.equal(ok(await admin.from('callsheets').select('title').eq('id', sheet.id).single()).title, 'Day one')
    const refused = await users.eve.sb.from('callsheets').update({ status: 'sent' }).eq('id', sheet.id)
    assert.equal(refused.error?.code, '23514')
  })

  test('a call sheet cannot point at another project\'s day, and outlives its own day unlinked', async () => {
    const projectId = await newProject('Days')
    const other = await newProject('Elsewhere')
    const day = ok(await users.ann.sb.from('shoot_days').insert({ project_id: projectId, date: '2031-01-02' }).select('id').single())
    const foreign = await users.ann.sb.from('callsheets').insert({ project_id: other, shoot_day_id: day.id })
    assert.equal(foreign.error?.code, '23503')

    const sheet = await newSheet('ann', projectId, { shoot_day_id: day.id })
    ok(await users.ann.sb.from('shoot_days').delete().eq('id', day.id))
    const after = ok(await admin.from('callsheets').select('shoot_day_id, project_id').eq('id', sheet.id).single())
    assert.deepEqual(after, { shoot_day_id: null, project_id: projectId })
  })
})

// The page's writers of the planning record: read notes and updated_at, change their own key,
// and write back only if the row is unchanged since; otherwise read again and redo the change.
async function patchMeta(sb, id, key, value) {
  for (let attempt = 0; attempt < 10; attempt += 1) {
    const row = ok(await sb.from('callsheets').select('notes, updated_at').eq('id', id).single())
    const meta = row.notes ? JSON.parse(row.notes) : {}
    meta[key] = value
    const written = ok(
      await sb.from('callsheets').update({ notes: JSON.stringify(meta) }).eq('id', id).eq('updated_at', row.updated_at).select('id'),
    )
    if (written.length === 1) return attempt
  }
  throw new Error(`${key} was never written`)
}

describe('writers of the planning record', () => {
  test('a write over a stale updated_at matches no row, so it cannot undo a newer change', async () => {
    const projectId = await newProject('Stale')
    const sheet = await newSheet('ann', projectId, { notes: '{}' })
    ok(await users.eve.sb.from('callsheets').update({ notes: '{"a":1}' }).eq('id', sheet.id))
    const stale = ok(await users.ann.sb.from('callsheets').update({ notes: '{"b":2}' }).eq('id', sheet.id).eq('updated_at', sheet.updated_at).select('id'))
    assert.deepEqual(stale, [])
    assert.equal(ok(await admin.from('callsheets').select('notes').eq('id', sheet.id).single()).notes, '{"a":1}')
  })

  test('two editors changing different keys at once both keep their change', async () => {
    const projectId = await newProject('Two writers')
    const sheet = await newSheet('ann', projectId, { notes: '{}' })
    const keys = Array.from({ length: 6 }, (_, index) => `k${index}`)
    await Promise.all(keys.map((key, index) => patchMeta(users[index % 2 ? 'eve' : 'ann'].sb, sheet.id, key, index)))
    const stored = JSON.parse(ok(await admin.from('callsheets').select('notes').eq('id', sheet.id).single()).notes)
    assert.deepEqual(stored, Object.fromEntries(keys.map((key, index) => [key, index])))
  })

  test('every update moves updated_at forward, also within one statement\'s clock tick', async () => {
    const projectId = await newProject('Clock')
    const sheet = await newSheet('ann', projectId)
    const seen = [sheet.updated_at]
    for (const title of ['a', 'b', 'c']) {
      seen.push(ok(await users.ann.sb.from('callsheets').update({ title, updated_at: '2000-01-01T00:00:00Z' }).eq('id', sheet.id).select('updated_at').single()).updated_at)
    }
    const times = seen.map((text) => Date.parse(text))
    assert.ok(times.every((time, index) => index === 0 || time >= times[index - 1]), seen.join(' '))
    assert.equal(new Set(seen).size, seen.length, 'each update has its own updated_at')
  })
})

describe('publishing versions', () => {
  test('versions are numbered 1, 2 ... also when two publish at once; the sheet is marked published', async () => {
    const projectId = await newProject('Publish')
    const sheet = await newSheet('ann', projectId)
    const first = ok(await users.eve.sb.rpc('publish_callsheet_version', { p_callsheet_id: sheet.id, p_snapshot: { title: 'one' } }))
    assert.equal(first.version_number, 1)
    assert.equal(first.published_by, users.eve.id)
    assert.equal(ok(await admin.from('callsheets').select('status').eq('id', sheet.id).single()).status, 'published')

    const racing = await Promise.all(
      ['ann', 'eve', 'ann'].map((who) => users[who].sb.rpc('publish_callsheet_version', { p_callsheet_id: sheet.id, p_snapshot: { title: who } })),
    )
    assert.deepEqual(racing.map((result) => ok(result).version_number).sort(), [2, 3, 4])
    const versions = ok(await users.vic.sb.from('callsheet_versions').select('version_number').eq('callsheet_id', sheet.id).order('version_number'))
    assert.deepEqual(versions.map((row) => row.version_number), [1, 2, 3, 4])
  })

  test('viewers and strangers cannot publish, nobody writes versions directly, and deleting a sheet takes its versions', async () => {
    const projectId = await newProject('Guarded')
    const sheet = await newSheet('ann', projectId)
    for (const who of ['vic', 'ben']) {
      const refused = await users[who].sb.rpc('publish_callsheet_version', { p_callsheet_id: sheet.id, p_snapshot: {} })
      assert.equal(refused.error?.code, '42501', who)
    }
    const bad = await users.ann.sb.rpc('publish_callsheet_version', { p_callsheet_id: sheet.id, p_snapshot: [1] })
    assert.equal(bad.error?.code, '22023')
    const direct = await users.ann.sb.from('callsheet_versions').insert({ callsheet_id: sheet.id, project_id: projectId, version_number: 9, snapshot: {} })
    assert.equal(direct.error?.code, '42501')

    ok(await users.ann.sb.rpc('publish_callsheet_version', { p_callsheet_id: sheet.id, p_snapshot: {} }))
    assert.deepEqual(ok(await users.vic.sb.from('callsheets').delete().eq('id', sheet.id).select('id')), [], 'a viewer deletes nothing')
    assert.deepEqual(ok(await users.eve.sb.from('callsheets').delete().eq('id', sheet.id).select('id, title')), [{ id: sheet.id, title: 'Untitled Callsheet' }])
    assert.deepEqual(ok(await admin.from('callsheet_versions').select('id').eq('callsheet_id', sheet.id)), [])
  })
})
