// People links and moving people between cast and crew, through the real client library: only
// editors of the people page make and refresh links, a guest reads a link's frozen contact sheet
// without any pay or deal field, and a move is one transaction that rewrites call sheets against
// their text as it is now and leaves everything as it was when any part of it fails.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { rm } from 'node:fs/promises'

import { migrationsWith, startBackend } from '../support/backend.mjs'
import { ok, projectMaker } from '../support/fixtures.mjs'

// A crew member of this name cannot be deleted: a move of theirs fails at its very last step.
const UNMOVABLE = 'Unmovable Grip'
const failingDelete = `
create function public.refuse_crew_delete() returns trigger language plpgsql as $$
begin
  if old.name = '${UNMOVABLE}' then
    raise exception 'delete refused for the test';
  end if;
  return old;
end $$;
create trigger zz_refuse_crew_delete after delete on public.project_crew
  for each row execute function public.refuse_crew_delete();
`

let migrations
let backend
let admin
let newProject
let guest
const users = {} // ann owns the projects, eve edits them, vic views them, ben is a stranger

const META_BEGIN = '<RK_CALLSHEET_V5>'
const notesWith = (plain, meta) => `${plain ? `${plain}\n` : ''}${META_BEGIN}${JSON.stringify(meta)}</RK_CALLSHEET_V5>`
const metaOf = (notes) => JSON.parse(notes.match(/<RK_CALLSHEET_V5>(.*)<\/RK_CALLSHEET_V5>/s)[1])

before(async () => {
  migrations = await migrationsWith({ '9999_refuse_crew_delete.sql': failingDelete })
  backend = await startBackend({ migrations })
  admin = backend.serviceClient()
  newProject = projectMaker(admin, users)
  guest = backend.client()
  for (const name of ['ann', 'eve', 'vic', 'ben']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  await backend?.stop()
  if (migrations) await rm(migrations, { recursive: true, force: true })
})

const PRIVATE = {
  pay_rate: 650,
  pay_rate_unit: 'day',
  pay_rate_currency: 'EUR',
  payment_terms: 'Net 30',
  deal_memo: 'Two weeks guaranteed',
  manual_days_override: 3,
  manual_hours_override: 30,
}

describe('people links', () => {
  test('editors make links with a backend token; viewers and strangers neither list nor refresh them', async () => {
    const projectId = await newProject('Night Ferry')
    assert.equal((await users.vic.sb.from('people_shares').insert({ project_id: projectId })).error?.code, '42501')
    assert.equal((await users.eve.sb.from('people_shares').insert({ project_id: projectId, token: 'chosen' })).error?.code, '42501', 'a client never chooses the token')
    assert.equal((await users.eve.sb.from('people_shares').insert({ project_id: projectId, snapshot: {} })).error?.code, '42501', 'nor writes the copy')
    const link = ok(await users.eve.sb.from('people_shares').insert({ project_id: projectId, filter_include: 'crew' }).select('*').single())
    assert.match(link.token, /^[0-9a-f]{64}$/)
    assert.deepEqual([link.created_by, link.filter_include, link.label, link.shared_at], [users.eve.id, 'crew', null, null])
    assert.equal((await users.eve.sb.from('people_shares').insert({ project_id: projectId, filter_include: 'extras' })).error?.code, '23514')

    assert.deepEqual(ok(await users.vic.sb.from('people_shares').select('id').eq('project_id', projectId)), [], 'viewers do not list links')
    assert.equal((await guest.from('people_shares').select('id')).error?.code, '42501', 'guests never read the table')
    for (const who of ['vic', 'ben']) {
      const refused = await users[who].sb.rpc('refresh_people_share', { p_token: link.token })
      assert.equal(refused.error?.code, '42501', `${who} may not refresh`)
    }
    assert.equal((await guest.rpc('refresh_people_share', { p_token: link.token })).error?.code, '42501')
    assert.equal(ok(await admin.from('people_shares').select('shared_at').eq('id', link.id).single()).shared_at, null, 'a refused refresh takes no copy')
    assert.equal(ok(await guest.rpc('get_shared_people', { p_token: link.token })), null, 'a link without a copy shows nothing yet')
  })

  test('a guest reads the frozen contact sheet of the link\'s scope, with no pay or deal field, until the link is revoked', async () => {
    const projectId = await newProject('Low Tide')
    // One row an insert: rows of one insert share their columns.
    for (const person of [
      { character_name: 'Mara', actor_name: 'Ada Stone', email: 'ada@example.com', phone: '+44 1', notes: 'Allergic to cats', photo_url: 'https://cdn.example/ada.jpg', agent_name: 'Kay', union_status: 'SAG', ...PRIVATE },
      { character_name: 'Old Sailor', actor_name: 'Retired Actor', is_archived: true },
    ]) {
      ok(await admin.from('project_cast').insert({ project_id: projectId, ...person }))
    }
    for (const person of [
      { name: 'Ben Grey', role: 'Gaffer', email: 'ben@example.com', photo_url: 'avatars/ben.jpg', status: 'confirmed', ...PRIVATE },
      { name: 'Cy Dunn', role: 'Grip' },
    ]) {
      ok(await admin.from('project_crew').insert({ project_id: projectId, ...person }))
    }
    const all = ok(await users.eve.sb.from('people_shares').insert({ project_id: projectId, label: 'Everyone' }).select('id, token').single())
    const crewOnly = ok(await users.eve.sb.from('people_shares').insert({ project_id: projectId, filter_include: 'crew' }).select('id, token').single())
    const refreshed = ok(await users.eve.sb.rpc('refresh_people_share', { p_token: all.token, p_log: false }))
    ok(await users.eve.sb.rpc('refresh_people_share', { p_token: crewOnly.token }))

    const sheet = ok(await guest.rpc('get_shared_people', { p_token: all.token }))
    assert.equal(sheet.project_title, 'Low Tide')
    assert.equal(sheet.shared_at, refreshed.shared_at)
    assert.deepEqual(sheet.cast, [
      { id: sheet.cast[0].id, actor_name: 'Ada Stone', character_name: 'Mara', email: 'ada@example.com', phone: '+44 1', notes: 'Allergic to cats', photo_url: 'https://cdn.example/ada.jpg' },
    ], 'archived cast stay off the sheet; only contact fields are kept')
    assert.deepEqual(
      sheet.crew.map((person) => Object.keys(person).sort()),
      [
        ['email', 'id', 'name', 'notes', 'phone', 'photo_url', 'role'],
        ['email', 'id', 'name', 'notes', 'phone', 'photo_url', 'role'],
      ],
    )
    assert.deepEqual(sheet.crew.map((person) => [person.name, person.photo_url]), [['Ben Grey', null], ['Cy Dunn', null]], 'a stored file is no web address for a guest')
    const text = JSON.stringify(sheet)
    for (const secret of ['EUR', 'Net 30', 'Two weeks guaranteed', 'Kay', 'SAG', 'confirmed', 'deal_memo', 'pay_rate', 'agent_name']) {
      assert.ok(!text.includes(secret), `the sheet leaves out ${secret}`)
    }

    const crewSheet = ok(await guest.rpc('get_shared_people', { p_token: crewOnly.token }))
    assert.deepEqual([crewSheet.cast.length, crewSheet.crew.length], [0, 2])
    const events = ok(await admin.from('share_events').select('target_id, action').eq('project_id', projectId))
    assert.deepEqual(events, [{ target_id: crewOnly.id, action: 'updated' }], 'a refresh is recorded unless told not to')

    // A later change reaches the sheet only when the link is refreshed.
    ok(await admin.from('project_crew').update({ role: 'Best Boy' }).eq('project_id', projectId).eq('name', 'Cy Dunn'))
    assert.equal(ok(await guest.rpc('get_shared_people', { p_token: all.token })).crew[1].role, 'Grip')
    const version = ok(await guest.rpc('get_share_version', { p_token: all.token }))
    assert.equal(Date.parse(version.version), Date.parse(refreshed.shared_at))
    const again = ok(await users.ann.sb.rpc('refresh_people_share', { p_token: all.token }))
    assert.ok(Date.parse(again.shared_at) > Date.parse(refreshed.shared_at))
    assert.equal(ok(await guest.rpc('get_shared_people', { p_token: all.token })).crew[1].role, 'Best Boy')

    ok(await users.eve.sb.from('people_shares').update({ is_active: false }).eq('id', all.id))
    assert.ok(ok(await admin.from('people_shares').select('revoked_at').eq('id', all.id).single()).revoked_at, 'revoking stamps the time')
    assert.equal(ok(await guest.rpc('get_shared_people', { p_token: all.token })), null)
    assert.equal(ok(await guest.rpc('get_share_version', { p_token: all.token })), null)
    assert.equal((await users.eve.sb.rpc('refresh_people_share', { p_token: all.token })).error?.code, '22023', 'a revoked link takes no new copy')
    assert.equal(ok(await guest.rpc('get_shared_people', { p_token: 'nope' })), null)
  })

  test('the other surfaces\' links still tell their version', async () => {
    const projectId = await newProject('Side By Side')
    const schedule = ok(await users.ann.sb.from('schedule_shares').insert({ project_id: projectId, snapshot: { days: [] } }).select('token, shared_at').single())
    const version = ok(await guest.rpc('get_share_version', { p_token: schedule.token }))
    assert.equal(Date.parse(version.version), Date.parse(schedule.shared_at))
  })
})

// A project with two shoot days, a call sheet on each and one without a planning record.
async function movingProject(title) {
  const projectId = await newProject(title)
  const days = ok(
    await admin
      .from('shoot_days')
      .insert([
        { project_id: projectId, date: '2031-05-01', label: 'Harbour' },
        { project_id: projectId, date: '2031-05-02', label: '' },
      ])
      .select('id, date'),
  )
  return { projectId, days: days.sort((a, b) => a.date.localeCompare(b.date)).map((day) => day.id) }
}

const sheetNotes = async (id) => ok(await admin.from('callsheets').select('notes').eq('id', id).single()).notes

describe('moving people between cast and crew', () => {
  test('a crew member becomes cast with their answers, days and call-sheet places, and the old entry goes', async () => {
    const { projectId, days } = await movingProject('Crew To Cast')
    const ben = ok(await admin.from('project_crew').insert({ project_id: projectId, name: 'Ben Grey', role: 'Gaffer', email: 'ben@example.com', ...PRIVATE }).select('id').single())
    ok(await admin.from('crew_availability').insert({ project_id: projectId, crew_id: ben.id, shoot_day_id: days[1], status: 'tentative', notes: 'maybe' }))
    ok(await admin.from('shoot_day_crew').insert({ project_id: projectId, crew_id: ben.id, shoot_day_id: days[0], call_time: '06:15', notes: 'Bring the genny', wrap_time: '19:00' }))
    const included = ok(
      await admin
        .from('callsheets')
        .insert({ project_id: projectId, shoot_day_id: days[0], notes: notesWith('Bring ID', { dayNumber: 1, talentCalls: [], crewOverrides: [{ crewId: ben.id, callTime: '06:15', included: true }], announcements: 'Tide at 9' }) })
        .select('id')
        .single(),
    )
    const excluded = ok(
      await admin
        .from('callsheets')
        .insert({ project_id: projectId, shoot_day_id: days[1], notes: notesWith('', { dayNumber: 2, crewOverrides: [{ crewId: ben.id, callTime: '', included: false }] }) })
        .select('id')
        .single(),
    )
    const plain = ok(await admin.from('callsheets').insert({ project_id: projectId, notes: 'Just words' }).select('id').single())

    // Someone edits the first sheet after the page looked: the move keeps their change.
    const edited = notesWith('Bring ID and a torch', { ...metaOf(await sheetNotes(included.id)), deptNotes: { Camera: 'Two bodies' } })
    ok(await users.eve.sb.from('callsheets').update({ notes: edited }).eq('id', included.id))

    const moved = ok(await users.eve.sb.rpc('switch_person_kind', { p_from: 'crew', p_id: ben.id, p_character_name: '  Lamplighter ' }))
    assert.deepEqual([moved.from, moved.to, moved.callsheets_patched], ['crew', 'cast', 2])

    const cast = ok(await admin.from('project_cast').select('*').eq('id', moved.new_id).single())
    assert.deepEqual(
      [cast.actor_name, cast.character_name, cast.email, cast.pay_rate, cast.deal_memo, cast.payment_terms],
      ['Ben Grey', 'Lamplighter', 'ben@example.com', 650, 'Two weeks guaranteed', 'Net 30'],
    )
    assert.equal(ok(await admin.from('project_crew').select('id').eq('id', ben.id)).length, 0, 'the crew entry is gone')
    assert.deepEqual(ok(await admin.from('cast_availability').select('shoot_day_id, status, notes').eq('cast_id', cast.id)), [{ shoot_day_id: days[1], status: 'tentative', notes: 'maybe' }])
    const dayRows = ok(await admin.from('shoot_day_cast').select('shoot_day_id, call_time, notes, is_removed').eq('cast_id', cast.id))
    assert.deepEqual(
      dayRows.sort((a, b) => days.indexOf(a.shoot_day_id) - days.indexOf(b.shoot_day_id)),
      [
        { shoot_day_id: days[0], call_time: '06:15', notes: 'Bring the genny', is_removed: false },
        { shoot_day_id: days[1], call_time: null, notes: null, is_removed: false },
      ],
    )

    const first = await sheetNotes(included.id)
    assert.ok(first.startsWith('Bring ID and a torch\n<RK_CALLSHEET_V5>{"dayNumber":1,'), first)
    const firstMeta = metaOf(first)
    assert.deepEqual(firstMeta.talentCalls, [{ castId: cast.id, callTime: '06:15', pickupTime: '', hmuTime: '', status: '' }])
    assert.deepEqual(firstMeta.crewOverrides, [])
    assert.deepEqual([firstMeta.announcements, firstMeta.deptNotes], ['Tide at 9', { Camera: 'Two bodies' }], 'the later edit is kept')
    const secondMeta = metaOf(await sheetNotes(excluded.id))
    assert.deepEqual([secondMeta.talentCalls, secondMeta.crewOverrides], [[], []], 'a sheet that left them off still does')
    assert.equal(await sheetNotes(plain.id), 'Just words')
  })

  test('a cast member becomes crew at their talent call, and needs a role', async () => {
    const { projectId, days } = await movingProject('Cast To Crew')
    const ada = ok(await admin.from('project_cast').insert({ project_id: projectId, character_name: 'Mara', actor_name: 'Ada Stone' }).select('id').single())
    const other = ok(await admin.from('project_cast').insert({ project_id: projectId, character_name: 'Hale' }).select('id').single())
    ok(await admin.from('shoot_day_cast').insert({ project_id: projectId, cast_id: ada.id, shoot_day_id: days[0], call_time: '07:00', hmu_time: '06:00' }))
    const sheet = ok(
      await admin
        .from('callsheets')
        .insert({
          project_id: projectId,
          notes: notesWith('', {
            talentCalls: [
              { castId: ada.id, callTime: '07:00', pickupTime: '', hmuTime: '06:00', status: 'W' },
              { castId: other.id, callTime: '08:00', pickupTime: '', hmuTime: '', status: '' },
            ],
          }),
        })
        .select('id')
        .single(),
    )
    assert.equal((await users.eve.sb.rpc('switch_person_kind', { p_from: 'cast', p_id: ada.id, p_role: ' ' })).error?.message, 'A crew member needs a role')
    assert.equal((await users.vic.sb.rpc('switch_person_kind', { p_from: 'cast', p_id: ada.id, p_role: 'Grip' })).error?.code, '42501')
    assert.equal((await users.eve.sb.rpc('switch_person_kind', { p_from: 'cast', p_id: '00000000-0000-4000-8000-000000000000', p_role: 'Grip' })).error?.code, 'P0002')

    const moved = ok(await users.eve.sb.rpc('switch_person_kind', { p_from: 'cast', p_id: ada.id, p_role: 'Grip' }))
    const crew = ok(await admin.from('project_crew').select('name, role, status').eq('id', moved.new_id).single())
    assert.deepEqual(crew, { name: 'Ada Stone', role: 'Grip', status: 'pending' })
    assert.deepEqual(ok(await admin.from('shoot_day_crew').select('shoot_day_id, call_time').eq('crew_id', moved.new_id)), [{ shoot_day_id: days[0], call_time: '07:00' }])
    const meta = metaOf(await sheetNotes(sheet.id))
    assert.deepEqual(meta.talentCalls.map((call) => call.castId), [other.id])
    assert.deepEqual(meta.crewOverrides, [{ crewId: moved.new_id, callTime: '07:00', included: true }])
  })

  test('a move that fails anywhere changes nothing', async () => {
    const { projectId, days } = await movingProject('Half Moves')
    ok(await admin.from('project_cast').insert({ project_id: projectId, character_name: 'Lamplighter' }))
    const grip = ok(await admin.from('project_crew').insert({ project_id: projectId, name: UNMOVABLE, role: 'Grip' }).select('id').single())
    ok(await admin.from('crew_availability').insert({ project_id: projectId, crew_id: grip.id, shoot_day_id: days[0], status: 'available' }))
    ok(await admin.from('shoot_day_crew').insert({ project_id: projectId, crew_id: grip.id, shoot_day_id: days[1], call_time: '05:00' }))
    const notes = notesWith('Keep', { crewOverrides: [{ crewId: grip.id, callTime: '05:00', included: true }] })
    const sheet = ok(await admin.from('callsheets').insert({ project_id: projectId, notes }).select('id, updated_at').single())

    const state = async () => ({
      cast: ok(await admin.from('project_cast').select('character_name').eq('project_id', projectId).order('character_name')),
      crew: ok(await admin.from('project_crew').select('id, name').eq('project_id', projectId)),
      castAvailability: ok(await admin.from('cast_availability').select('id').eq('project_id', projectId)),
      crewAvailability: ok(await admin.from('crew_availability').select('crew_id, status').eq('project_id', projectId)),
      castDays: ok(await admin.from('shoot_day_cast').select('id').eq('project_id', projectId)),
      crewDays: ok(await admin.from('shoot_day_crew').select('crew_id, call_time').eq('project_id', projectId)),
      sheet: ok(await admin.from('callsheets').select('notes, updated_at').eq('id', sheet.id).single()),
    })
    const before = await state()

    // The character is taken: the new entry cannot even be made.
    const taken = await users.eve.sb.rpc('switch_person_kind', { p_from: 'crew', p_id: grip.id, p_character_name: 'lamplighter' })
    assert.equal(taken.error?.code, '23505')
    assert.deepEqual(await state(), before)

    // Everything else moves before the old entry is refused its removal.
    const late = await users.eve.sb.rpc('switch_person_kind', { p_from: 'crew', p_id: grip.id, p_character_name: 'Key Grip' })
    assert.match(late.error?.message ?? '', /delete refused for the test/)
    assert.deepEqual(await state(), before)
  })
})
