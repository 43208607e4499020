// The people page's own rows through the real client library: custom cast and crew fields (who
// writes and reads them, a value tied to its field's project) and the per-person count of
// call-sheet e-mails sent, opened and confirmed.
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

test('custom people fields: editors write them, viewers read them, strangers see none; a value stays in its field’s project', async () => {
  const projectId = await newProject('Fields')
  const other = await newProject('Other')
  const field = ok(
    await users.eve.sb
      .from('people_custom_fields')
      .insert({ project_id: projectId, scope: 'crew', key: 'cf_kit_1', label: 'Kit', field_type: 'select', options: [{ key: 'own', label: 'Own' }] })
      .select('*')
      .single(),
  )
  assert.deepEqual([field.position, field.is_archived], [0, false])
  assert.equal((await users.eve.sb.from('people_custom_fields').insert({ project_id: projectId, scope: 'extras', key: 'x', label: 'X' })).error?.code, '23514')
  assert.equal((await users.vic.sb.from('people_custom_fields').insert({ project_id: projectId, scope: 'cast', key: 'y', label: 'Y' })).error?.code, '42501')
  assert.deepEqual(ok(await users.vic.sb.from('people_custom_fields').select('label').eq('project_id', projectId)), [{ label: 'Kit' }])
  assert.deepEqual(ok(await users.ben.sb.from('people_custom_fields').select('id').eq('project_id', projectId)), [])

  const crew = ok(await users.ann.sb.from('project_crew').insert({ project_id: projectId, name: 'Kim', role: 'Gaffer' }).select('id').single())
  ok(await users.eve.sb.from('people_custom_field_values').insert({ project_id: projectId, entity_id: crew.id, field_id: field.id, value_option: 'own' }))
  const elsewhere = await admin
    .from('people_custom_field_values')
    .insert({ project_id: other, entity_id: crypto.randomUUID(), field_id: field.id, value_text: 'x' })
  assert.equal(elsewhere.error?.code, '23503', 'a value names a field of its own project')
  ok(await users.eve.sb.from('people_custom_fields').update({ is_archived: true }).eq('id', field.id))
  assert.deepEqual(ok(await users.vic.sb.from('people_custom_fields').select('is_archived').eq('id', field.id).single()), { is_archived: true })
})

test('confirmations per person: sheets sent to their address in any letter case, opened and confirmed; strangers are refused', async () => {
  const projectId = await newProject('Confirmations')
  const mara = ok(
    await admin.from('project_cast').insert({ project_id: projectId, character_name: 'Mara', actor_name: 'Ines Holt', email: ' Ines@Example.test ' }).select('id').single(),
  )
  const kim = ok(await admin.from('project_crew').insert({ project_id: projectId, name: 'Kim', role: 'Gaffer', email: 'kim@example.test' }).select('id').single())
  ok(await admin.from('project_crew').insert({ project_id: projectId, name: 'No Mail', role: 'Grip' }))
  const [first, second] = ok(
    await admin
      .from('callsheets')
      .insert([
        { project_id: projectId, title: 'Day 1' },
        { project_id: projectId, title: 'Day 2' },
      ])
      .select('id, title')
      .order('title'),
  )
  const links = ok(
    await admin
      .from('callsheet_share_links')
      .insert([
        { callsheet_id: first.id, project_id: projectId, token: 'tok-people-1' },
        { callsheet_id: second.id, project_id: projectId, token: 'tok-people-2' },
      ])
      .select('id, callsheet_id'),
  )
  const linkOf = (sheet) => links.find((link) => link.callsheet_id === sheet.id).id
  ok(
    await admin.from('callsheet_email_recipients').insert([
      { share_link_id: linkOf(first), recipient_email: 'ines@example.test', sent_at: '2031-01-01T08:00:00Z' },
      { share_link_id: linkOf(first), recipient_email: 'INES@example.test', sent_at: '2031-01-01T09:00:00Z', first_opened_at: '2031-01-01T09:05:00Z' },
      { share_link_id: linkOf(second), recipient_email: 'ines@example.test', sent_at: '2031-01-02T08:00:00Z', first_opened_at: '2031-01-02T08:01:00Z', confirmed_at: '2031-01-02T08:02:00Z' },
    ]),
  )

  const rows = ok(await users.vic.sb.rpc('get_person_callsheet_confirmations', { p_project_id: projectId }))
  assert.deepEqual(
    rows.map((row) => [row.kind, row.person_id]).sort(),
    [
      ['cast', mara.id],
      ['crew', kim.id],
    ].sort(),
  )
  const ines = rows.find((row) => row.person_id === mara.id)
  assert.deepEqual(
    { sent: ines.sent_total, opened: ines.opened_total, confirmed: ines.confirmed_total, pending: ines.pending_total, rate: ines.confirmation_rate, name: ines.display_name },
    { sent: 2, opened: 2, confirmed: 1, pending: 1, rate: 0.5, name: 'Ines Holt' },
  )
  assert.deepEqual(
    ines.callsheets.map((sheet) => [sheet.title, sheet.status]),
    [
      ['Day 2', 'confirmed'],
      ['Day 1', 'opened'],
    ],
  )
  const kimRow = rows.find((row) => row.person_id === kim.id)
  assert.deepEqual([kimRow.sent_total, kimRow.callsheets], [0, []])

  const refused = await users.ben.sb.rpc('get_person_callsheet_confirmations', { p_project_id: projectId })
  assert.equal(refused.error?.code, '42501')
})
