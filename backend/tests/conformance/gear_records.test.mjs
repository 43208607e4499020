// A project's gear rows through the real client library: who reads and writes them, what the
// custom values and own technical values may hold, the user's own departments and the two summaries.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'
import { ok, projectMaker } from '../support/fixtures.mjs'

let backend
let admin
let newProject
const users = {} // ann owns the projects, eve edits them, vic views them, ben is a stranger

const isoDay = (offset) => new Date(Date.now() + offset * 86_400_000).toISOString().slice(0, 10)

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  newProject = projectMaker(admin, users)
  for (const name of ['ann', 'eve', 'vic', 'ben']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  await backend?.stop()
})

test('gear rows: editors write them, viewers read them, strangers see none; the backend sets status and priority', async () => {
  const projectId = await newProject('Gear access')
  const item = ok(await users.eve.sb.from('project_equipment').insert({ project_id: projectId, name: 'Tripod', category: 'grip' }).select('*').single())
  assert.deepEqual([item.status, item.urgency, item.quantity, item.custom_fields], ['needed', 'medium', 1, {}])
  assert.equal((await users.vic.sb.from('project_equipment').insert({ project_id: projectId, name: 'Dolly' })).error?.code, '42501')
  assert.deepEqual(ok(await users.vic.sb.from('project_equipment').select('name').eq('project_id', projectId)), [{ name: 'Tripod' }])
  assert.deepEqual(ok(await users.ben.sb.from('project_equipment').select('id').eq('project_id', projectId)), [])
  assert.deepEqual(ok(await users.vic.sb.from('project_equipment').update({ quantity: 3 }).eq('id', item.id).select('id')), [])
  assert.deepEqual(ok(await users.ben.sb.rpc('get_gear_summary', { p_project_id: projectId })).total_items, 0)
})

test('custom values take only column keys and texts; an item’s own technical values only known keys of the right kind', async () => {
  const projectId = await newProject('Gear checks')
  const cases = [
    [{ custom_fields: { cf_case_no_1712: 'C-14' } }, null],
    [{ custom_fields: { cf_case: null } }, null],
    [{ custom_fields: { name: 'x' } }, '23514'],
    [{ custom_fields: { 'cf_Bad-Key': 'x' } }, '23514'],
    [{ custom_fields: { cf_count: 3 } }, '23514'],
    [{ custom_fields: ['cf_a'] }, '23514'],
    [{ spec_overrides_jsonb: { weight_kg: 4.53592, weight_lbs: 10, weight_unit_input: 'lbs', weight_raw: 10, tech_notes: 'Heavy' } }, null],
    [{ spec_overrides_jsonb: { weight_kg: '4' } }, '23514'],
    [{ spec_overrides_jsonb: { weight_unit_input: 'stone' } }, '23514'],
    [{ spec_overrides_jsonb: { power_watts: -5 } }, '23514'],
    [{ quantity: 0 }, '23514'],
    [{ enrichment_status: 'guessing' }, '23514'],
  ]
  for (const [fields, code] of cases) {
    const result = await users.ann.sb.from('project_equipment').insert({ project_id: projectId, name: 'Item', ...fields })
    assert.equal(result.error?.code ?? null, code, JSON.stringify(fields))
  }
})

test('departments are their user’s own, one per slug', async () => {
  ok(await users.ann.sb.from('user_departments').insert({ user_id: users.ann.id, value: 'drone-team', label: 'Drone Team' }))
  assert.equal((await users.ann.sb.from('user_departments').insert({ user_id: users.ann.id, value: 'drone-team', label: 'drone team!' })).error?.code, '23505')
  assert.equal((await users.ann.sb.from('user_departments').insert({ user_id: users.ann.id, value: 'Drone Team', label: 'x' })).error?.code, '23514')
  assert.equal((await users.ben.sb.from('user_departments').insert({ user_id: users.ann.id, value: 'planted', label: 'Planted' })).error?.code, '42501')
  assert.deepEqual(ok(await users.ben.sb.from('user_departments').select('id')), [])
  assert.deepEqual(ok(await users.ann.sb.from('user_departments').select('value, label')), [{ value: 'drone-team', label: 'Drone Team' }])
})

test('the gear summary counts items, pickups of the next 14 days, overdue returns, departments and priorities', async () => {
  const projectId = await newProject('Gear summary')
  const rows = [
    { name: 'Camera', category: 'camera', quantity: 2, urgency: 'critical', pickup_date: isoDay(3), dropoff_date: null },
    { name: 'Lens', category: 'camera', quantity: 5, urgency: 'medium', pickup_date: isoDay(20), dropoff_date: null },
    { name: 'Flag', category: null, quantity: 4, urgency: 'medium', pickup_date: null, dropoff_date: isoDay(-2) },
    { name: 'Stand', category: '', quantity: 1, urgency: 'high', pickup_date: isoDay(-1), dropoff_date: isoDay(1) },
  ]
  const ids = ok(await users.ann.sb.from('project_equipment').insert(rows.map((row) => ({ project_id: projectId, ...row }))).select('id, name'))
  const idOf = (name) => ids.find((row) => row.name === name).id
  const summary = ok(await users.vic.sb.rpc('get_gear_summary', { p_project_id: projectId }))
  assert.deepEqual(summary, {
    total_items: 4,
    total_quantity: 12,
    next_pickups: [{ id: idOf('Camera'), name: 'Camera', pickup_date: isoDay(3) }],
    overdue_dropoffs: [{ id: idOf('Flag'), name: 'Flag', dropoff_date: isoDay(-2) }],
    by_department: [
      { department: 'camera', count: 2, qty: 7 },
      { department: 'other', count: 2, qty: 5 },
    ],
    by_urgency: [
      { urgency: 'critical', count: 1 },
      { urgency: 'high', count: 1 },
      { urgency: 'medium', count: 2 },
    ],
  })
})

test('the technical summary prefers an item’s own specs, draws current from power and counts circuits', async () => {
  const projectId = await newProject('Gear tech')
  const empty = ok(await users.ann.sb.rpc('get_project_tech_summary', { p_project_id: projectId }))
  assert.deepEqual([empty.item_count, empty.total_watts, empty.estimated_circuits_120v], [0, 0, 0])

  const light = ok(
    await admin
      .from('gear_catalog_items')
      .insert({ canonical_name: 'Test Spot 1200', category: 'lighting', weight_kg: 12, power_watts: 1200, household_safe: false, dedicated_circuit: true })
      .select('id')
      .single(),
  )
  const panel = ok(await admin.from('gear_catalog_items').insert({ canonical_name: 'Test Panel 60', category: 'lighting', power_watts: 60, amps_at_120v: 0.6 }).select('id').single())
  ok(
    await users.ann.sb.from('project_equipment').insert([
      { project_id: projectId, name: 'Spot', quantity: 2, catalog_item_id: light.id },
      { project_id: projectId, name: 'Panel', quantity: 3, catalog_item_id: panel.id, spec_overrides_jsonb: { weight_kg: 1.5 } },
      { project_id: projectId, name: 'Sandbag', quantity: 10 },
    ]),
  )
  const summary = ok(await users.vic.sb.rpc('get_project_tech_summary', { p_project_id: projectId }))
  assert.deepEqual(summary, {
    item_count: 3,
    total_quantity: 15,
    total_weight_kg: 28.5,
    total_watts: 2580,
    total_amps_120v: 21.8,
    total_amps_240v: 10.75,
    unlinked_count: 1,
    missing_weight_count: 1,
    missing_power_count: 1,
    missing_specs_count: 1,
    household_unsafe_count: 1,
    dedicated_circuit_count: 1,
    estimated_circuits_120v: 2,
    estimated_circuits_240v: 1,
  })
  assert.equal((await users.ann.sb.from('gear_catalog_items').insert({ canonical_name: 'Planted' })).error?.code, '42501')
  assert.ok(ok(await users.ben.sb.from('gear_catalog_items').select('id')).length >= 2)
})
