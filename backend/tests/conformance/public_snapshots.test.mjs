// What an anonymous visitor of each public share link receives, through the real client library:
// only what the link's public page draws. Every case holds people (or people's fields) that the
// page does not show: crew who are not on the shoot day, a removed roster entry, contact fields
// the sheet does not print, pay and deal terms, cast outside a link's scope, another document's
// text, another guest. None of them may reach the answer, while what the page shows does.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'
import { ok, projectMaker } from '../support/fixtures.mjs'

let backend
let admin
let guest
let newProject
const users = {} // ann owns the projects, eve edits them, vic views them

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  guest = backend.client()
  for (const name of ['ann', 'eve', 'vic']) users[name] = await backend.signedInUser(name)
  newProject = projectMaker(admin, users)
})

after(async () => {
  await backend?.stop()
})

// Texts that must never reach a visitor in the cases below.
const HIDDEN = {
  offDay: 'Otto Absent',
  offDayPhone: '+44 7700 900003',
  removed: 'Rob Removed',
  offDayCast: 'Ned Offday',
  secondProducer: 'Sid Second',
  pay: 'Two weeks guaranteed',
}

function assertAbsent(answer, texts, context) {
  const text = JSON.stringify(answer)
  for (const hidden of texts) assert.ok(!text.includes(hidden), `${context}: ${hidden} is left out`)
}

describe('a published call sheet', () => {
  const PRIVATE = { pay_rate: 650, pay_rate_unit: 'day', deal_memo: HIDDEN.pay, payment_terms: 'Net 30', status: 'confirmed' }
  const gia = { id: 'crew-gia', name: 'Gia Lamp', role: 'Gaffer', email: 'gia@example.test', phone: '+44 7700 900001', ...PRIVATE }
  const rob = { id: 'crew-rob', name: HIDDEN.removed, role: 'Grip', email: 'rob@example.test', phone: '+44 7700 900002' }
  const otto = { id: 'crew-otto', name: HIDDEN.offDay, role: 'Best Boy', email: 'otto@example.test', phone: HIDDEN.offDayPhone }
  const pam = { id: 'crew-pam', name: 'Pam Producer', role: ' Producer ', email: 'pam@example.test', phone: '+44 7700 900004' }
  const sid = { id: 'crew-sid', name: HIDDEN.secondProducer, role: 'producer', email: 'sid@example.test', phone: '+44 7700 900005' }
  const ada = { id: 'cast-ada', character_name: 'Mara', actor_name: 'Ada Stone', email: 'ada@example.test' }
  const ned = { id: 'cast-ned', character_name: 'Old Sailor', actor_name: HIDDEN.offDayCast, email: 'ned@example.test' }
  const pick = (person, keys) => Object.fromEntries(keys.map((key) => [key, person[key]]))

  // A native snapshot as the editor publishes it: the whole project's crew and cast in the live
  // data, the day's people in the flat lists.
  function nativeSnapshot(blocks, live) {
    return {
      snapshot_format: 'rk-callsheet-v6-native@1',
      title: 'Day 3',
      crew: [{ name: 'Gia Lamp', role: 'Gaffer', call_time: '06:30', phone: gia.phone, email: gia.email, ...PRIVATE }],
      talent: [{ character_name: 'Mara', actor_name: 'Ada Stone', call_time: '07:00', status: 'W' }],
      time_format: '24h',
      layout: { version: 1, pageSize: 'letter', pageOrientation: 'portrait', globalConfig: {}, pages: [{ id: 'page-1', blocks }] },
      liveData: {
        callsheet: { id: 'sheet', title: 'Day 3', general_call_time: '07:00', date: '2031-03-04', day_number: 3, total_days: 9 },
        keyPeopleFallback: { director: 'Dee Rector', dp: null },
        crew: [gia, rob, otto, pam, sid],
        cast: [ada, ned],
        currentDayRoster: null,
        currentDayCastRows: null,
        currentDayCrewRows: null,
        ...live,
      },
    }
  }

  const block = (type, config = {}) => ({ id: `block-${type}-${Object.keys(config).join('-')}`, type, config })
  const meta = (extra) => ({ dayNumber: 3, totalDays: 9, schedule: [], talentCalls: [], crewOverrides: [], ...extra })

  const cases = [
    {
      name: 'with the day roster, a masthead and a crew block that prints e-mails',
      snapshot: nativeSnapshot([block('header'), block('crew_list', { columns: { email: true } }), block('cast_list')], {
        meta: meta({ talentCalls: [{ castId: ned.id, callTime: '08:00' }] }),
        currentDayRoster: {
          cast: [
            { castId: ada.id, actorName: 'Ada Stone', characterName: 'Mara', callTime: '07:00', removed: false, availabilityStatus: 'tentative' },
            { castId: ned.id, actorName: HIDDEN.offDayCast, characterName: 'Old Sailor', callTime: null, removed: true, availabilityStatus: 'unavailable' },
          ],
          crew: [
            { crewId: gia.id, name: 'Gia Lamp', role: 'Gaffer', callTime: '06:30', removed: false, flagged: true },
            { crewId: rob.id, name: HIDDEN.removed, role: 'Grip', callTime: null, removed: true, flagged: false },
          ],
        },
        currentDayCastRows: {
          [ada.id]: { is_removed: false, call_time: '07:00', hmu_time: '06:15', pickup_time: null, status: 'W', notes: 'unpaid' },
          [ned.id]: { is_removed: true, call_time: null, hmu_time: null, pickup_time: null, status: null },
        },
        currentDayCrewRows: { [gia.id]: { is_removed: false, call_time: '06:30' }, [rob.id]: { is_removed: true, call_time: null } },
      }),
      crew: [pick(gia, ['id', 'name', 'role', 'email']), pick(pam, ['id', 'name', 'role'])],
      cast: [pick(ada, ['id', 'character_name', 'actor_name'])],
      roster: {
        cast: [{ castId: ada.id, actorName: 'Ada Stone', characterName: 'Mara', callTime: '07:00', removed: false }],
        crew: [{ crewId: gia.id, name: 'Gia Lamp', role: 'Gaffer', callTime: '06:30', removed: false }],
      },
      castRows: { [ada.id]: { is_removed: false, call_time: '07:00', hmu_time: '06:15', pickup_time: null, status: 'W' } },
      crewRows: { [gia.id]: { is_removed: false, call_time: '06:30' } },
      absent: [...Object.values(HIDDEN), gia.phone, pam.email, pam.phone, ada.email, 'tentative', 'unavailable', 'unpaid', 'Net 30', 'pay_rate'],
    },
    {
      name: 'with the sheet\'s own lists, a production block that shows contacts and a crew block that prints phones',
      snapshot: nativeSnapshot(
        [block('production_info'), block('crew_list', { columns: { phone: true } }), block('crew_list', { hidden: true, columns: { email: true } })],
        {
          crew: [gia, otto, pam, sid],
          meta: meta({ crewOverrides: [{ crewId: otto.id, callTime: '', included: false }], talentCalls: [{ castId: ada.id, callTime: '07:00' }] }),
        },
      ),
      crew: [
        pick(gia, ['id', 'name', 'role', 'phone']),
        pick(pam, ['id', 'name', 'role', 'email', 'phone']),
        pick(sid, ['id', 'name', 'role', 'phone']),
      ],
      cast: [pick(ada, ['id', 'character_name', 'actor_name'])],
      roster: null,
      castRows: null,
      crewRows: null,
      absent: [HIDDEN.offDay, HIDDEN.offDayPhone, HIDDEN.offDayCast, HIDDEN.pay, gia.email, sid.email, ada.email, 'Net 30'],
    },
    {
      name: 'with its masthead\'s key staff switched off and its crew block hidden',
      snapshot: nativeSnapshot([block('header', { sections: { staff: false } }), block('crew_list', { hidden: true, columns: { email: true, phone: true } })], {
        crew: [gia, pam],
        meta: meta({ crewOverrides: [{ crewId: pam.id, callTime: '', included: false }] }),
      }),
      crew: [pick(gia, ['id', 'name', 'role'])],
      cast: [],
      roster: null,
      castRows: null,
      crewRows: null,
      absent: ['Pam Producer', gia.email, gia.phone, HIDDEN.offDayCast, HIDDEN.pay],
    },
  ]

  test('a native snapshot whose live data is a list shows no one', async () => {
    const { token } = await publishedLink({ ...nativeSnapshot([block('crew_list', { columns: { phone: true } })], {}), liveData: [otto] })
    const { snapshot } = ok(await guest.rpc('get_shared_callsheet', { p_token: token }))
    assertAbsent(snapshot, [HIDDEN.offDay, HIDDEN.offDayPhone, gia.phone], 'a list of live data')
  })

  async function publishedLink(snapshot) {
    const projectId = await newProject('Night Ferry')
    const sheet = ok(await users.eve.sb.from('callsheets').insert({ project_id: projectId, title: 'Day 3' }).select('id').single())
    const link = ok(await users.eve.sb.from('callsheet_share_links').insert({ callsheet_id: sheet.id }).select('token').single())
    ok(await users.eve.sb.rpc('publish_callsheet_version', { p_callsheet_id: sheet.id, p_snapshot: snapshot }))
    return { token: link.token, sheetId: sheet.id }
  }

  for (const sheetCase of cases) {
    test(`${sheetCase.name} carries only the people the sheet shows, with the fields it prints`, async () => {
      const { token, sheetId } = await publishedLink(sheetCase.snapshot)
      const { snapshot } = ok(await guest.rpc('get_shared_callsheet', { p_token: token }))
      const live = snapshot.liveData
      assert.deepEqual(live.crew, sheetCase.crew)
      assert.deepEqual(live.cast, sheetCase.cast)
      assert.deepEqual(live.currentDayRoster, sheetCase.roster)
      assert.deepEqual(live.currentDayCastRows, sheetCase.castRows)
      assert.deepEqual(live.currentDayCrewRows, sheetCase.crewRows)
      assert.deepEqual([snapshot.crew, snapshot.talent], [undefined, undefined], 'the native page draws people from the live data only')
      assert.deepEqual(snapshot.layout, sheetCase.snapshot.layout)
      assert.deepEqual([live.meta, live.keyPeopleFallback, live.callsheet], [
        sheetCase.snapshot.liveData.meta,
        sheetCase.snapshot.liveData.keyPeopleFallback,
        sheetCase.snapshot.liveData.callsheet,
      ])
      assertAbsent(snapshot, sheetCase.absent, sheetCase.name)

      const stored = ok(await users.eve.sb.from('callsheet_versions').select('snapshot').eq('callsheet_id', sheetId).single())
      assert.deepEqual(stored.snapshot, sheetCase.snapshot, 'the stored version is kept as published')
    })
  }

  test('an older flat snapshot keeps only the people fields its view reads, and no live data', async () => {
    const { token } = await publishedLink({
      title: 'Day 1',
      general_call_time: '07:00',
      crew: [{ name: 'Gia Lamp', role: 'Gaffer', department: 'Lighting', call_time: '06:30', phone: gia.phone, email: gia.email, ...PRIVATE }],
      talent: [{ character_name: 'Mara', actor_name: 'Ada Stone', call_time: '07:00', status: 'W', email: ada.email, deal_memo: HIDDEN.pay }],
      liveData: { crew: [otto] },
    })
    const { snapshot } = ok(await guest.rpc('get_shared_callsheet', { p_token: token }))
    assert.deepEqual(snapshot, {
      title: 'Day 1',
      general_call_time: '07:00',
      crew: [{ name: 'Gia Lamp', role: 'Gaffer', department: 'Lighting', call_time: '06:30' }],
      talent: [{ character_name: 'Mara', actor_name: 'Ada Stone', call_time: '07:00', status: 'W' }],
    })
  })
})

describe('a schedule link', () => {
  const strip = (shots) => ({
    kind: 'strip', startTime: '07:30', endTime: '08:30', durationMinutes: 60, sceneNumber: '1', sceneNumberDisplay: '1',
    heading: 'DOCK', setting: 'EXT', timeOfDay: 'DAY', location: 'Pier 4', pageEighths: 12, shotCount: shots.length, shots,
  })
  const event = {
    kind: 'event', startTime: '07:00', endTime: '07:30', durationMinutes: 30, label: 'Crew call', eventKind: 'crew_call',
    color: '#94a3b8', iconId: 'users', timeLabel: '7 AM - 7:30 AM',
  }
  const shot = {
    shotNumber: '1A', type: 'Wide', description: 'Ferry arrives', durationMinutes: 20,
    fields: { description: 'Ferry arrives', type: 'Wide', cast: `${HIDDEN.offDay}, ${HIDDEN.offDayCast}`, notes: `Call Otto on ${HIDDEN.offDayPhone}`, duration: '20m' },
  }
  const branding = { logo_url: null, primary_color: '#123456', font_family: null, name: 'Ferry Films' }
  const day = (shots) => ({ dayNumber: 1, date: '2031-03-04', label: 'Harbour', callTime: '07:00', wrapTime: '18:00', totalMinutes: 660, entries: [event, strip(shots)] })
  const columns = [{ key: 'description', label: 'Description', width: '40%' }, { key: 'type', label: 'Type', width: '20%' }]

  const cases = [
    [
      'detailed, sharing the description and type columns',
      { project: { name: 'Night Ferry' }, detailLevel: 'detailed', detailColumns: columns, branding, days: [day([shot])] },
      { project: { name: 'Night Ferry' }, detailLevel: 'detailed', detailColumns: columns, branding,
        days: [day([{ ...shot, fields: { description: 'Ferry arrives', type: 'Wide' } }])] },
    ],
    [
      'detailed without detail columns',
      { project: { name: 'Night Ferry' }, detailLevel: 'detailed', branding, days: [day([shot])] },
      { project: { name: 'Night Ferry' }, detailLevel: 'detailed', branding, days: [day([{ ...shot, fields: {} }])] },
    ],
    [
      'compact',
      { project: { name: 'Night Ferry' }, detailLevel: 'compact', branding, days: [day([shot])] },
      { project: { name: 'Night Ferry' }, detailLevel: 'compact', branding, days: [{ ...day([]), entries: [event, { ...strip([]), shotCount: 1 }] }] },
    ],
  ]

  for (const [name, stored, shown] of cases) {
    test(`${name} shows only its page's fields`, async () => {
      const projectId = await newProject('Night Ferry')
      const fat = {
        ...stored,
        project: { ...stored.project, owner_email: users.ann.email },
        branding: { ...stored.branding, created_by: users.ann.id },
        crew: [{ name: HIDDEN.offDay, phone: HIDDEN.offDayPhone }],
      }
      const link = ok(await users.eve.sb.from('schedule_shares').insert({ project_id: projectId, snapshot: fat }).select('token').single())
      const answer = ok(await guest.rpc('get_shared_schedule', { p_token: link.token }))
      assert.deepEqual(answer.snapshot, shown)
      assertAbsent(answer, [HIDDEN.offDay, HIDDEN.offDayCast, HIDDEN.offDayPhone, users.ann.email, users.ann.id], name)
    })
  }
})

describe('the links the backend freezes itself', () => {
  test('a cast-only contact sheet holds no crew, no archived cast and no pay or deal terms', async () => {
    const projectId = await newProject('Low Tide')
    ok(await admin.from('project_cast').insert({ project_id: projectId, character_name: 'Mara', actor_name: 'Ada Stone', email: 'ada@example.test', phone: '+44 1', deal_memo: HIDDEN.pay }))
    ok(await admin.from('project_cast').insert({ project_id: projectId, character_name: 'Old Sailor', actor_name: HIDDEN.offDayCast, is_archived: true }))
    ok(await admin.from('project_crew').insert({ project_id: projectId, name: HIDDEN.offDay, role: 'Best Boy', phone: HIDDEN.offDayPhone }))
    const link = ok(await users.eve.sb.from('people_shares').insert({ project_id: projectId, filter_include: 'cast' }).select('token').single())
    ok(await users.eve.sb.rpc('refresh_people_share', { p_token: link.token, p_log: false }))

    const sheet = ok(await guest.rpc('get_shared_people', { p_token: link.token }))
    assert.deepEqual(sheet.cast.map((person) => [person.actor_name, person.email, person.phone]), [['Ada Stone', 'ada@example.test', '+44 1']])
    assert.deepEqual(sheet.crew, [])
    assertAbsent(sheet, Object.values(HIDDEN), 'people')
  })

  test('a gear link of one owner holds no other owner\'s name or address', async () => {
    const projectId = await newProject('Salt Marsh')
    ok(await admin.from('project_equipment').insert({ project_id: projectId, name: 'Alexa Mini LF', category: 'camera', ownership: 'North Rentals', owner_address: '1 Dock Rd' }))
    ok(await admin.from('project_equipment').insert({ project_id: projectId, name: 'Own lens kit', category: 'camera', ownership: HIDDEN.offDay, owner_address: '9 Private Lane', notes: HIDDEN.offDayPhone }))
    const link = ok(await users.eve.sb.from('gear_shares').insert({ project_id: projectId, filter_owners: ['North Rentals'] }).select('token').single())
    ok(await users.eve.sb.rpc('refresh_gear_share', { p_token: link.token, p_log: false }))

    const list = ok(await guest.rpc('get_shared_gearlist', { p_token: link.token }))
    assert.deepEqual(list.items.map((item) => [item.name, item.ownership, item.owner_address]), [['Alexa Mini LF', 'North Rentals', '1 Dock Rd']])
    assertAbsent(list, [HIDDEN.offDay, HIDDEN.offDayPhone, '9 Private Lane', users.eve.id], 'gear')
  })

  test('a shot-list link holds no cast names, no out-of-scope scene and no archived field', async () => {
    const projectId = await newProject('Harbour')
    const version = ok(await users.ann.sb.rpc('ensure_shotlist_version', { p_project_id: projectId }))
    const scene = async (fields) => ok(await users.ann.sb.from('scenes').insert({ project_id: projectId, ...fields }).select('id').single()).id
    const shot = async (sceneId, fields) =>
      ok(await users.ann.sb.from('shots').insert({ project_id: projectId, version_id: version.id, shotlist_scene_id: sceneId, ...fields }).select('id').single()).id
    const inside = await scene({ name: 'CABIN', setting: 'INT', position: 1 })
    const outside = await scene({ name: 'DECK', setting: 'EXT', position: 2 })
    const shown = await shot(inside, { shot_number: '1A', description: 'Ada waits', notes: 'Slow push', cast_members: HIDDEN.offDay })
    await shot(outside, { shot_number: '2A', description: `${HIDDEN.offDayCast} waves` })
    const field = ok(await users.ann.sb.from('shot_custom_fields').insert({ project_id: projectId, key: 'contact_1', label: 'Contact' }).select('id').single())
    ok(await users.ann.sb.from('shot_custom_field_values').insert({ project_id: projectId, shot_id: shown, field_id: field.id, value_text: HIDDEN.offDayPhone }))
    ok(await users.ann.sb.from('shot_custom_fields').update({ is_archived: true }).eq('id', field.id))
    const link = ok(await users.ann.sb.from('shotlist_shares').insert({ project_id: projectId, filter_config: { filterMode: 'int' } }).select('token').single())
    ok(await users.ann.sb.rpc('refresh_shotlist_share', { p_token: link.token, p_log: false }))

    const page = ok(await guest.rpc('get_shared_shotlist', { p_token: link.token }))
    assert.deepEqual(page.shots.map((row) => [row.shot_number, row.description, row.notes]), [['1A', 'Ada waits', 'Slow push']])
    assert.deepEqual([page.custom_fields, page.custom_field_values], [[], []])
    assertAbsent(page, [HIDDEN.offDay, HIDDEN.offDayCast, HIDDEN.offDayPhone, 'cast_members'], 'shot list')
  })

  test('a script link holds the frozen text only: no comments, no later edit, no account', async () => {
    const projectId = await newProject('Night Shoot')
    const script = ok(await users.ann.sb.rpc('ensure_project_script', { p_project_id: projectId, p_content: 'INT. DOCK - DAY\n\nAda waits.' }))
    ok(await users.ann.sb.from('script_comments').insert({ script_id: script.id, project_id: projectId, element_index: 0, body: `Ask ${HIDDEN.offDay} on ${HIDDEN.offDayPhone}` }))
    const link = ok(await users.ann.sb.from('script_shares').insert({ script_id: script.id }).select('token').single())
    ok(await users.ann.sb.rpc('refresh_script_share', { p_token: link.token, p_log: false }))
    ok(await users.ann.sb.from('scripts').update({ raw_content: `INT. DOCK - DAY\n\n${HIDDEN.offDayCast} arrives.` }).eq('id', script.id))

    const shared = ok(await guest.rpc('get_shared_script', { p_token: link.token }))
    assert.deepEqual(Object.keys(shared).sort(), ['branding', 'last_updated', 'project_title', 'raw_content', 'script_title', 'shared_at'])
    assert.equal(shared.raw_content, 'INT. DOCK - DAY\n\nAda waits.')
    assertAbsent(shared, [HIDDEN.offDay, HIDDEN.offDayCast, HIDDEN.offDayPhone, users.ann.email, users.ann.id], 'script')
  })

  test('a document guest reads the shared document only: no other document, guest or account', async () => {
    const projectId = await newProject('Treatments')
    const insert = async (title, text) =>
      ok(await users.ann.sb.from('documents').insert({
        project_id: projectId, type: 'richdoc', title, created_by: users.ann.id,
        content: { blocknote: { version: 1, blocks: [{ id: 'b1', type: 'paragraph', props: {}, content: [{ type: 'text', text, styles: {} }], children: [] }] } },
      }).select('id').single())
    const doc = await insert('Treatment', 'Ada waits at the dock.')
    await insert('Private notes', `${HIDDEN.offDay}: ${HIDDEN.offDayPhone}`)
    const link = ok(await users.ann.sb.from('document_share_links').insert({ document_id: doc.id, project_id: projectId, created_by: users.ann.id, permission: 'view' }).select('token').single())
    const call = async (name, body) => {
      const { data, error } = await guest.functions.invoke(name, { body })
      assert.equal(error, null, error?.message)
      return data
    }
    await call('validate-share-link', { action: 'register', token: link.token, displayName: HIDDEN.offDayCast, avatarColor: '#22C55E' })
    const joined = await call('validate-share-link', { action: 'register', token: link.token, displayName: 'Visiting Gaffer', avatarColor: '#3B82F6' })

    const described = await call('validate-share-link', { action: 'validate', token: link.token })
    assert.deepEqual(described, { valid: true, documentTitle: 'Treatment', documentType: 'richdoc', documentId: doc.id, projectId, permission: 'view' })
    const loaded = await call('guest-document-sync', { action: 'load', token: link.token, guestCookieId: joined.guestSecret, since: null })
    assert.equal(loaded.content.blocknote.blocks[0].content[0].text, 'Ada waits at the dock.')
    assertAbsent([described, loaded], [HIDDEN.offDay, HIDDEN.offDayCast, HIDDEN.offDayPhone, users.ann.email, users.ann.id], 'document')
  })
})
