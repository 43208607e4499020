// Gear packages and gear links through the real client library: a package and its items are
// their owner's alone and go together; a link's token is the backend's, only editors of the gear
// page make and refresh links, the copy keeps the link's departments and owners (owners compared
// ignoring case, the empty text for items without one) and only the public fields, and a guest
// reads it only while the link is active and unexpired.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'
import { ok, projectMaker } from '../support/fixtures.mjs'

let backend
let admin
let newProject
let guest
const users = {} // ann owns the projects, eve edits them, vic views them, gil edits all but gear, ben is a stranger

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  newProject = projectMaker(admin, users, [['gil', 'editor', { gear: 'view' }]])
  guest = backend.client()
  for (const name of ['ann', 'eve', 'vic', 'gil', 'ben']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  await backend?.stop()
})

async function catalogEntry(name) {
  return ok(await admin.from('gear_catalog_items').insert({ canonical_name: name, category: 'camera' }).select('id, updated_at').single())
}

describe('gear packages', () => {
  test('a package and its items are read and written by their owner only', async () => {
    const pkg = ok(await users.ann.sb.from('equipment_packages').insert({ user_id: users.ann.id, name: 'A-cam kit', ownership_name: 'North Rentals' }).select('*').single())
    const item = ok(await users.ann.sb.from('equipment_package_items').insert({ package_id: pkg.id, name: 'Alexa Mini LF', category: 'camera', quantity: 2 }).select('*').single())
    assert.deepEqual([item.quantity, item.catalog_item_id, item.catalog_ack_at], [2, null, null])

    assert.deepEqual(ok(await users.ben.sb.from('equipment_packages').select('id')), [], 'strangers list no packages')
    assert.deepEqual(ok(await users.ben.sb.from('equipment_package_items').select('id')), [])
    assert.equal((await users.ben.sb.from('equipment_packages').insert({ user_id: users.ann.id, name: 'Planted' })).error?.code, '42501')
    assert.equal((await users.ben.sb.from('equipment_package_items').insert({ package_id: pkg.id, name: 'Planted' })).error?.code, '42501')
    assert.deepEqual(ok(await users.ben.sb.from('equipment_package_items').update({ quantity: 9 }).eq('id', item.id).select('id')), [])
    assert.deepEqual(ok(await users.ben.sb.from('equipment_packages').delete().eq('id', pkg.id).select('id')), [])
    assert.equal((await guest.from('equipment_packages').select('id')).error?.code, '42501')

    for (const [fields, code] of [
      [{ name: '  ' }, '23514'],
      [{ name: 'Tripod', quantity: 0 }, '23514'],
      [{ name: 'Tripod', catalog_ack_at: new Date().toISOString() }, '42501'],
    ]) {
      const result = await users.ann.sb.from('equipment_package_items').insert({ package_id: pkg.id, ...fields })
      assert.equal(result.error?.code ?? null, code, JSON.stringify(fields))
    }
  })

  test('deleting a package takes its items with it', async () => {
    const pkg = ok(await users.eve.sb.from('equipment_packages').insert({ user_id: users.eve.id, name: 'Grip truck' }).select('id').single())
    ok(await users.eve.sb.from('equipment_package_items').insert([{ package_id: pkg.id, name: 'Apple box' }, { package_id: pkg.id, name: 'C-stand' }]))
    ok(await users.eve.sb.from('equipment_packages').delete().eq('id', pkg.id))
    assert.deepEqual(ok(await admin.from('equipment_package_items').select('id').eq('package_id', pkg.id)), [])
  })

  test('linking an item stamps when its catalogue entry was reviewed; unlinking clears it', async () => {
    const lens = await catalogEntry('Test Prime 35mm')
    const other = await catalogEntry('Test Prime 50mm')
    const pkg = ok(await users.ann.sb.from('equipment_packages').insert({ user_id: users.ann.id, name: 'Lenses' }).select('id').single())
    const linked = ok(await users.ann.sb.from('equipment_package_items').insert({ package_id: pkg.id, name: '35mm', catalog_item_id: lens.id }).select('*').single())
    assert.ok(Date.parse(linked.catalog_ack_at) >= Date.parse(lens.updated_at))

    const renamed = ok(await users.ann.sb.from('equipment_package_items').update({ quantity: 3 }).eq('id', linked.id).select('catalog_ack_at').single())
    assert.equal(renamed.catalog_ack_at, linked.catalog_ack_at, 'other edits keep the time')
    const relinked = ok(await users.ann.sb.from('equipment_package_items').update({ catalog_item_id: other.id }).eq('id', linked.id).select('catalog_ack_at').single())
    assert.ok(Date.parse(relinked.catalog_ack_at) > Date.parse(linked.catalog_ack_at))
    const unlinked = ok(await users.ann.sb.from('equipment_package_items').update({ catalog_item_id: null }).eq('id', linked.id).select('catalog_ack_at').single())
    assert.equal(unlinked.catalog_ack_at, null)
  })
})

async function gearOf(projectId) {
  for (const item of [
    { name: 'Alexa Mini LF', category: 'camera', ownership: 'North Rentals', owner_address: '1 Dock Rd', notes: 'Body only', urgency: 'critical', pickup_date: '2026-03-02', dropoff_date: '2026-03-09' },
    { name: 'Signature Prime 35', category: 'Camera', ownership: 'north rentals ', custom_fields: { cf_case: 'Case 4' }, spec_overrides_jsonb: { weight_kg: 1.2 } },
    { name: 'Sachtler tripod', category: 'camera' },
    { name: 'SkyPanel S60', category: 'lighting', ownership: 'Sparks Ltd' },
    { name: 'Gaffer tape', category: null },
  ]) {
    ok(await admin.from('project_equipment').insert({ project_id: projectId, ...item }))
  }
}

const namesOf = (list) => list.items.map((item) => item.name).sort()

describe('gear links', () => {
  test('editors of the gear page make links with a backend token; nobody else lists, makes or refreshes them', async () => {
    const projectId = await newProject('Harbour Lights')
    for (const who of ['vic', 'gil', 'ben']) {
      assert.equal((await users[who].sb.from('gear_shares').insert({ project_id: projectId })).error?.code, '42501', `${who} may not make a link`)
    }
    assert.equal((await users.eve.sb.from('gear_shares').insert({ project_id: projectId, token: 'chosen' })).error?.code, '42501', 'a client never chooses the token')
    assert.equal((await users.eve.sb.from('gear_shares').insert({ project_id: projectId, snapshot: {} })).error?.code, '42501', 'nor writes the copy')
    const link = ok(await users.eve.sb.from('gear_shares').insert({ project_id: projectId, filter_departments: ['camera'] }).select('*').single())
    assert.match(link.token, /^[0-9a-f]{64}$/)
    assert.deepEqual([link.created_by, link.filter_departments, link.filter_owners, link.shared_at], [users.eve.id, ['camera'], [], null])

    for (const who of ['vic', 'gil', 'ben']) {
      assert.deepEqual(ok(await users[who].sb.from('gear_shares').select('id').eq('project_id', projectId)), [], `${who} lists no links`)
      assert.equal((await users[who].sb.rpc('refresh_gear_share', { p_token: link.token })).error?.code, '42501', `${who} may not refresh`)
    }
    assert.equal((await guest.rpc('refresh_gear_share', { p_token: link.token })).error?.code, '42501')
    assert.equal((await guest.from('gear_shares').select('id')).error?.code, '42501', 'guests never read the table')
    assert.equal(ok(await admin.from('gear_shares').select('shared_at').eq('id', link.id).single()).shared_at, null, 'a refused refresh takes no copy')
    assert.equal(ok(await guest.rpc('get_shared_gearlist', { p_token: link.token })), null, 'a link without a copy shows nothing yet')
  })

  test('a copy keeps the link\'s departments and owners, and only the public fields of each item', async () => {
    const projectId = await newProject('Salt Marsh')
    await gearOf(projectId)
    const scoped = async (scope) => {
      const link = ok(await users.eve.sb.from('gear_shares').insert({ project_id: projectId, ...scope }).select('token').single())
      ok(await users.eve.sb.rpc('refresh_gear_share', { p_token: link.token, p_log: false }))
      return ok(await guest.rpc('get_shared_gearlist', { p_token: link.token }))
    }
    const cases = [
      [{}, ['Alexa Mini LF', 'Gaffer tape', 'Sachtler tripod', 'Signature Prime 35', 'SkyPanel S60']],
      [{ filter_departments: ['camera'] }, ['Alexa Mini LF', 'Sachtler tripod', 'Signature Prime 35']],
      [{ filter_departments: ['other', 'lighting'] }, ['Gaffer tape', 'SkyPanel S60']],
      [{ filter_owners: ['North Rentals'] }, ['Alexa Mini LF', 'Signature Prime 35']],
      [{ filter_owners: [''] }, ['Gaffer tape', 'Sachtler tripod']],
      [{ filter_departments: ['camera'], filter_owners: ['', 'SPARKS LTD'] }, ['Sachtler tripod']],
    ]
    for (const [scope, names] of cases) {
      assert.deepEqual(namesOf(await scoped(scope)), names, JSON.stringify(scope))
    }

    const list = await scoped({ filter_departments: ['camera'], filter_owners: ['north rentals'] })
    assert.deepEqual(Object.keys(list).sort(), ['branding', 'items', 'last_updated', 'project_title', 'shared_at'])
    assert.equal(list.project_title, 'Salt Marsh')
    const alexa = list.items.find((item) => item.name === 'Alexa Mini LF')
    assert.deepEqual({ ...alexa, id: undefined }, {
      id: undefined, name: 'Alexa Mini LF', category: 'camera', quantity: 1, notes: 'Body only', urgency: 'critical',
      ownership: 'North Rentals', owner_address: '1 Dock Rd', pickup_date: '2026-03-02', dropoff_date: '2026-03-09',
    })
    const text = JSON.stringify(list)
    for (const secret of ['Case 4', 'cf_case', 'spec_overrides', 'created_by', 'status']) assert.ok(!text.includes(secret), `the copy leaves out ${secret}`)
  })

  test('a guest reads the copy until the link is revoked or expires; later edits arrive only with a refresh', async () => {
    const projectId = await newProject('Cold Open')
    await gearOf(projectId)
    const link = ok(await users.eve.sb.from('gear_shares').insert({ project_id: projectId, label: 'Camera truck', filter_departments: ['camera'] }).select('id, token').single())
    const first = ok(await users.eve.sb.rpc('refresh_gear_share', { p_token: link.token }))
    const events = ok(await admin.from('share_events').select('target_type, target_id, action').eq('project_id', projectId))
    assert.deepEqual(events, [{ target_type: 'gear', target_id: link.id, action: 'updated' }])
    assert.equal(ok(await guest.rpc('get_shared_gearlist', { p_token: link.token })).shared_at, first.shared_at)
    assert.equal(Date.parse(ok(await guest.rpc('get_share_version', { p_token: link.token })).version), Date.parse(first.shared_at))

    ok(await admin.from('project_equipment').update({ quantity: 4 }).eq('project_id', projectId).eq('name', 'Sachtler tripod'))
    const quantityOf = async () => ok(await guest.rpc('get_shared_gearlist', { p_token: link.token })).items.find((item) => item.name === 'Sachtler tripod').quantity
    assert.equal(await quantityOf(), 1)
    ok(await users.ann.sb.rpc('refresh_gear_share', { p_token: link.token }))
    assert.equal(await quantityOf(), 4)

    ok(await users.eve.sb.from('gear_shares').update({ expires_at: new Date(Date.now() - 60_000).toISOString() }).eq('id', link.id))
    assert.equal(ok(await guest.rpc('get_shared_gearlist', { p_token: link.token })), null, 'an expired link shows nothing')
    assert.equal(ok(await guest.rpc('get_share_version', { p_token: link.token })), null)
    ok(await users.eve.sb.from('gear_shares').update({ expires_at: null }).eq('id', link.id))
    assert.notEqual(ok(await guest.rpc('get_shared_gearlist', { p_token: link.token })), null)

    const revoked = ok(await users.eve.sb.from('gear_shares').update({ is_active: false }).eq('id', link.id).select('revoked_at').single())
    assert.ok(revoked.revoked_at)
    assert.equal(ok(await guest.rpc('get_shared_gearlist', { p_token: link.token })), null, 'a revoked link shows nothing')
    assert.equal((await users.eve.sb.rpc('refresh_gear_share', { p_token: link.token })).error?.code, '22023')
    assert.equal(ok(await guest.rpc('get_shared_gearlist', { p_token: 'no-such-token' })), null)
  })
})
