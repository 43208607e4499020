// The catalogue's administration functions through the real client: administrators only, only
// the listed fields of an entry, contributions applied or dismissed, missing gear added or
// dismissed, and a search that matches its text literally.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { randomUUID } from 'node:crypto'

import { crewedProject, startBackend } from '../support/backend.mjs'

let backend
let boss
let ann

const ok = ({ data, error }) => {
  assert.equal(error, null)
  return data
}

before(async () => {
  backend = await startBackend()
  boss = await backend.signedInUser('boss')
  ann = await backend.signedInUser('ann')
  ok(await backend.serviceClient().from('app_administrators').insert({ user_id: boss.id }))
})

after(() => backend.stop())

const create = (client, fields) => client.rpc('admin_create_gear_catalog_item', { p_fields: fields })

describe('catalogue entries', () => {
  test('a non-administrator is refused by every function', async () => {
    const id = randomUUID()
    const calls = [
      ['admin_create_gear_catalog_item', { p_fields: { canonical_name: 'Mine' } }],
      ['admin_update_gear_catalog_item', { p_item_id: id, p_fields: { notes: 'x' } }],
      ['admin_delete_gear_catalog_item', { p_item_id: id }],
      ['admin_approve_gear_spec_contribution', { p_catalog_item_id: id, p_field_name: 'weight_kg' }],
      ['admin_dismiss_gear_spec_contribution', { p_contribution_id: id }],
      ['approve_gear_item_submission', { p_submission_id: id, p_canonical_name: 'X', p_brand: null, p_category: null }],
      ['dismiss_gear_item_submission', { p_submission_id: id, p_note: null }],
    ]
    for (const [name, args] of calls) {
      const member = await ann.sb.rpc(name, args)
      assert.deepEqual([member.status, member.error?.code], [403, '42501'], name)
      const stranger = await backend.client().rpc(name, args)
      assert.deepEqual([stranger.status, stranger.error?.code], [401, '42501'], name)
    }
  })

  test('only the listed fields, each of its kind, are taken', async () => {
    const refused = [
      [{ canonical_name: 'Light A', confidence: 100 }, /"confidence" cannot be set/],
      [{ canonical_name: 'Light A', normalized_name: 'x' }, /"normalized_name" cannot be set/],
      [{ canonical_name: 'Light A', weight_kg: 'heavy' }, /"weight_kg" must be a number/],
      [{ canonical_name: 'Light A', manually_verified: null }, /"manually_verified" must be a boolean/],
      [{ canonical_name: 'Light A', category: 'drones' }, /not one of the gear categories/],
      [{ canonical_name: '   ' }, /needs a name/],
      [{ brand: 'Nameless' }, /needs a name/],
      [['canonical_name'], /must be an object/],
    ]
    for (const [fields, message] of refused) {
      const answer = await create(boss.sb, fields)
      assert.equal(answer.error?.code, '22023', JSON.stringify(fields))
      assert.match(answer.error.message, message)
    }
    const { count } = await boss.sb.from('gear_catalog_items').select('id', { count: 'exact', head: true }).eq('canonical_name', 'Light A')
    assert.equal(count, 0)
  })

  test('an administrator creates, changes and deletes entries; deleting unlinks the gear that used one', async () => {
    const item = ok(await create(boss.sb, { canonical_name: '  Skypanel S60 ', brand: 'ARRI', category: 'lighting', weight_kg: 1.5, weight_lbs: 3.31 }))
    assert.equal(item.canonical_name, 'Skypanel S60')
    assert.equal(item.source, 'admin')
    assert.equal(item.manually_verified, false)
    assert.match((await create(boss.sb, { canonical_name: 'skypanel s60' })).error.message, /already has an item named/)

    const changed = ok(await boss.sb.rpc('admin_update_gear_catalog_item', {
      p_item_id: item.id, p_fields: { power_watts: 450, manually_verified: true, notes: null },
    }))
    assert.deepEqual([changed.power_watts, changed.manually_verified, changed.brand, changed.weight_kg], [450, true, 'ARRI', 1.5])
    assert.equal((await boss.sb.rpc('admin_update_gear_catalog_item', { p_item_id: item.id, p_fields: { id: randomUUID() } })).error?.code, '22023')
    assert.equal((await boss.sb.rpc('admin_update_gear_catalog_item', { p_item_id: randomUUID(), p_fields: {} })).status, 404)

    const project = await crewedProject(backend, ann, 'Lit film')
    ok(await ann.sb.from('project_equipment').insert([1, 2, 3].map((n) => ({ project_id: project, name: `Panel ${n}`, catalog_item_id: item.id }))))
    const deleted = ok(await boss.sb.rpc('admin_delete_gear_catalog_item', { p_item_id: item.id }))
    assert.equal(deleted.canonical_name, 'Skypanel S60')
    assert.equal(deleted.unlinked_project_equipment, 3)
    const gear = ok(await ann.sb.from('project_equipment').select('name, catalog_item_id').eq('project_id', project).order('name'))
    assert.deepEqual(gear.map((g) => g.catalog_item_id), [null, null, null])
  })

  test('a search for text with wildcards matches it literally', async () => {
    ok(await create(boss.sb, { canonical_name: 'Dimmer 50% stop' }))
    ok(await create(boss.sb, { canonical_name: 'Dimmer 500' }))
    // The page escapes LIKE's wildcards in the typed text (lib/backend/searchPattern.ts).
    const found = ok(await boss.sb.from('gear_catalog_items').select('canonical_name').ilike('canonical_name', '%50\\%%'))
    assert.deepEqual(found.map((r) => r.canonical_name), ['Dimmer 50% stop'])
  })
})

describe('contributions and missing gear', () => {
  test('approving applies the consensus and closes the field; dismissing drops one contribution', async () => {
    const item = ok(await create(boss.sb, { canonical_name: 'Aputure 600d', category: 'lighting' }))
    const weight = (n) => ({ catalog_item_id: item.id, user_id: ann.id, field_name: 'weight_kg', raw_input_text: String(n), value_numeric: n, normalized_numeric: n, normalized_unit: 'kg' })
    ok(await ann.sb.from('gear_spec_contributions').insert([weight(7.25)]))
    const voltage = ok(await ann.sb.from('gear_spec_contributions')
      .insert({ catalog_item_id: item.id, user_id: ann.id, field_name: 'voltage_range', raw_input_text: '100-240V', value_text: '100-240V' })
      .select('id').single())

    const applied = ok(await boss.sb.rpc('admin_approve_gear_spec_contribution', { p_catalog_item_id: item.id, p_field_name: 'weight_kg' }))
    assert.deepEqual(applied, { field_name: 'weight_kg', applied_value: '7.25', canonical_name: 'Aputure 600d' })
    const entry = ok(await boss.sb.from('gear_catalog_items').select('weight_kg, weight_lbs').eq('id', item.id).single())
    assert.deepEqual(entry, { weight_kg: 7.25, weight_lbs: 15.98 })
    const left = ok(await boss.sb.from('gear_spec_contributions').select('field_name').eq('catalog_item_id', item.id))
    assert.deepEqual(left, [{ field_name: 'voltage_range' }])
    assert.equal((await boss.sb.rpc('admin_approve_gear_spec_contribution', { p_catalog_item_id: item.id, p_field_name: 'weight_kg' })).status, 404)

    assert.deepEqual(ok(await boss.sb.rpc('admin_dismiss_gear_spec_contribution', { p_contribution_id: voltage.id })), { field_name: 'voltage_range' })
    assert.deepEqual(ok(await boss.sb.from('gear_spec_consensus').select('field_name').eq('catalog_item_id', item.id)), [])
  })

  test('missing gear is added under the settled name or dismissed with its record kept', async () => {
    ok(await ann.sb.rpc('submit_gear_item', { p_name: 'nanlux evoke 900', p_category: 'lighting', p_brand: null, p_note: 'for night exteriors' }))
    ok(await ann.sb.rpc('submit_gear_item', { p_name: 'Mystery rig', p_category: 'grip', p_brand: null, p_note: null }))
    const pending = ok(await boss.sb.from('gear_item_submissions').select('id, canonical_name').eq('status', 'pending').order('canonical_name'))
    const [mystery, nanlux] = pending

    const approved = ok(await boss.sb.rpc('approve_gear_item_submission', {
      p_submission_id: nanlux.id, p_canonical_name: ' Nanlux Evoke 900 ', p_brand: 'Nanlux', p_category: null,
    }))
    assert.deepEqual(approved, { canonical_name: 'Nanlux Evoke 900' })
    const entry = ok(await boss.sb.from('gear_catalog_items').select('brand, category, source').eq('canonical_name', 'Nanlux Evoke 900').single())
    assert.deepEqual(entry, { brand: 'Nanlux', category: 'lighting', source: 'community' })
    assert.equal((await boss.sb.rpc('approve_gear_item_submission', { p_submission_id: nanlux.id })).status, 409)

    ok(await boss.sb.rpc('dismiss_gear_item_submission', { p_submission_id: mystery.id, p_note: '  Too vague  ' }))
    const dismissed = ok(await boss.sb.from('gear_item_submissions').select('status, review_note, reviewed_at').eq('id', mystery.id).single())
    assert.equal(dismissed.status, 'dismissed')
    assert.equal(dismissed.review_note, 'Too vague')
    assert.ok(dismissed.reviewed_at)
    assert.equal((await boss.sb.rpc('dismiss_gear_item_submission', { p_submission_id: mystery.id, p_note: null })).status, 409)
  })
})
