// Camera reports through the real client library: who reads and writes reports, shot entries and
// takes; insert_camera_report_take numbering takes per entry (also when devices log at once);
// the checks on a take; and what deleting a report, a shoot day or a shot takes with it.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'
import { ok, projectMaker } from '../support/fixtures.mjs'

let backend
let admin
let makeProject
// ann owns the projects, eve edits them, vic views them, pat edits only other pages, ben is a stranger
const users = {}

// A report in this file sits on the project's one shoot day.
async function newProject(title) {
  const projectId = await makeProject(title)
  const day = ok(await users.ann.sb.from('shoot_days').insert({ project_id: projectId, date: '2031-06-10', label: 'Day 1' }).select('id').single())
  return { projectId, dayId: day.id }
}

async function newReport(who, { projectId, dayId }) {
  return ok(
    await users[who].sb.from('camera_reports').insert({ project_id: projectId, shoot_day_id: dayId, report_number: 1, date: '2031-06-10' }).select('*').single(),
  )
}

async function newEntry(who, projectId, reportId, fields = {}) {
  return ok(await users[who].sb.from('camera_report_shots').insert({ project_id: projectId, camera_report_id: reportId, ...fields }).select('*').single())
}

const addTake = (who, projectId, entryId, args = {}) =>
  users[who].sb.rpc('insert_camera_report_take', { p_camera_report_shot_id: entryId, p_project_id: projectId, ...args })

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  makeProject = projectMaker(admin, users, [['pat', 'editor', { 'camera-reports': 'view', 'set-view': 'none' }]])
  for (const name of ['ann', 'eve', 'vic', 'pat', 'ben']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  await backend?.stop()
})

describe('who reads and writes camera reports', () => {
  test('editors write reports, entries and takes; viewers and view-only pages read; strangers see nothing', async () => {
    const project = await newProject('Access')
    const report = await newReport('eve', project)
    assert.equal(report.status, 'draft')
    const entry = await newEntry('eve', project.projectId, report.id, { lens: '35mm' })
    const take = ok(await addTake('eve', project.projectId, entry.id, { p_clip_number: 'A001C001' }))
    assert.equal(take.take_number, 1)

    for (const reader of ['vic', 'pat']) {
      assert.equal(ok(await users[reader].sb.from('camera_reports').select('id').eq('id', report.id)).length, 1, reader)
      assert.equal(ok(await users[reader].sb.from('camera_report_takes').select('id').eq('id', take.id)).length, 1, reader)
      assert.deepEqual(ok(await users[reader].sb.from('camera_reports').update({ notes: 'x' }).eq('id', report.id).select('id')), [], reader)
      const insert = await users[reader].sb.from('camera_report_shots').insert({ project_id: project.projectId, camera_report_id: report.id })
      assert.equal(insert.error?.code, '42501', `${reader} cannot add an entry`)
      assert.equal((await addTake(reader, project.projectId, entry.id)).error?.code, '42501', `${reader} cannot add a take`)
      assert.deepEqual(ok(await users[reader].sb.from('camera_report_takes').delete().eq('id', take.id).select('id')), [], reader)
    }

    assert.equal(ok(await users.ben.sb.from('camera_reports').select('id').eq('project_id', project.projectId)).length, 0)
    assert.equal(ok(await users.ben.sb.from('camera_report_shots').select('id').eq('project_id', project.projectId)).length, 0)
    assert.notEqual((await addTake('ben', project.projectId, entry.id)).error, null, 'a stranger cannot add a take')
    assert.equal((await users.ben.sb.from('camera_reports').insert({ project_id: project.projectId, report_number: 2 })).error?.code, '42501')

    const takes = ok(await admin.from('camera_report_takes').select('take_number').eq('camera_report_shot_id', entry.id))
    assert.deepEqual(takes, [{ take_number: 1 }])
    assert.equal(ok(await admin.from('camera_reports').select('notes').eq('id', report.id).single()).notes, null)
  })

  test('a report status outside draft, completed and locked is refused', async () => {
    const project = await newProject('Status')
    const report = await newReport('eve', project)
    ok(await users.eve.sb.from('camera_reports').update({ status: 'locked' }).eq('id', report.id))
    assert.equal((await users.eve.sb.from('camera_reports').update({ status: 'archived' }).eq('id', report.id)).error?.code, '23514')
  })
})

describe('insert_camera_report_take', () => {
  test('numbers takes 1, 2, 3 within each entry, stores empty texts as null and the flags as sent', async () => {
    const project = await newProject('Numbers')
    const report = await newReport('eve', project)
    const first = await newEntry('eve', project.projectId, report.id)
    const second = await newEntry('eve', project.projectId, report.id, { order_index: 1 })
    const numbers = []
    for (const entry of [first, first, second, first]) numbers.push(ok(await addTake('eve', project.projectId, entry.id)).take_number)
    assert.deepEqual(numbers, [1, 2, 1, 3])

    const take = ok(
      await addTake('eve', project.projectId, second.id, {
        p_clip_number: '',
        p_is_good: true,
        p_is_preferred: false,
        p_notes: '',
        p_issue_flags: ['lens_flare', 'boom_in_shot'],
        p_lens: '50mm',
        p_aperture: '',
        p_shutter_angle: null,
        p_frame_rate: '24',
        p_iso: '',
      }),
    )
    assert.deepEqual(
      [take.take_number, take.clip_number, take.is_good, take.notes, take.issue_flags, take.lens, take.aperture, take.frame_rate, take.iso],
      [2, null, true, null, ['lens_flare', 'boom_in_shot'], '50mm', null, '24', null],
    )
  })

  test('takes logged at once from two devices get distinct numbers without gaps', async () => {
    const project = await newProject('Race')
    const report = await newReport('eve', project)
    const entry = await newEntry('eve', project.projectId, report.id)
    const results = await Promise.all(Array.from({ length: 8 }, (_, i) => addTake(i % 2 === 0 ? 'eve' : 'ann', project.projectId, entry.id)))
    const numbers = results.map((result) => ok(result).take_number).sort((a, b) => a - b)
    assert.deepEqual(numbers, [1, 2, 3, 4, 5, 6, 7, 8])
  })

  test('an unknown issue flag, an entry of another project and a missing entry are refused', async () => {
    const project = await newProject('Checks')
    const other = await newProject('Other')
    const report = await newReport('eve', project)
    const entry = await newEntry('eve', project.projectId, report.id)
    assert.equal((await addTake('eve', project.projectId, entry.id, { p_issue_flags: ['smudge'] })).error?.code, '23514')
    assert.equal((await addTake('eve', other.projectId, entry.id)).error?.code, '23503')
    assert.equal((await addTake('eve', project.projectId, null)).error?.code, '22004')
    assert.equal(ok(await admin.from('camera_report_takes').select('id').eq('camera_report_shot_id', entry.id)).length, 0)
  })
})

describe('what a deletion takes with it', () => {
  test('deleting a report deletes its entries and takes; a deleted day or shot leaves the report and entry in place', async () => {
    const project = await newProject('Cascade')
    const version = ok(await users.ann.sb.rpc('ensure_shotlist_version', { p_project_id: project.projectId }))
    const shot = ok(await users.ann.sb.from('shots').insert({ project_id: project.projectId, version_id: version.id, position: 1 }).select('id').single())

    const kept = await newReport('eve', project)
    const linked = await newEntry('eve', project.projectId, kept.id, { shot_id: shot.id })
    ok(await addTake('eve', project.projectId, linked.id))
    ok(await users.ann.sb.from('shots').delete().eq('id', shot.id))
    ok(await users.ann.sb.from('shoot_days').delete().eq('id', project.dayId))
    assert.equal(ok(await admin.from('camera_reports').select('shoot_day_id').eq('id', kept.id).single()).shoot_day_id, null)
    assert.equal(ok(await admin.from('camera_report_shots').select('shot_id').eq('id', linked.id).single()).shot_id, null)
    assert.equal(ok(await admin.from('camera_report_takes').select('id').eq('camera_report_shot_id', linked.id)).length, 1)

    ok(await users.eve.sb.from('camera_reports').delete().eq('id', kept.id))
    assert.equal(ok(await admin.from('camera_report_shots').select('id').eq('camera_report_id', kept.id)).length, 0)
    assert.equal(ok(await admin.from('camera_report_takes').select('id').eq('camera_report_shot_id', linked.id)).length, 0)
  })
})
