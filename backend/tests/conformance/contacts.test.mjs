// Saved contacts and their groups belong to one user each, a membership only joins a group and a
// contact of the same user; the smart import answers signed-in users within its size limit, and the
// profile-picture lookup fetches only the address it builds from a checked user name.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { createServer } from 'node:http'

import { startBackend } from '../support/backend.mjs'

async function call(backend, name, token, body) {
  const response = await fetch(`${backend.url}/functions/v1/${name}`, {
    method: 'POST',
    headers: { apikey: backend.anonKey, 'content-type': 'application/json', ...(token ? { authorization: `Bearer ${token}` } : {}) },
    body: JSON.stringify(body),
  })
  return { status: response.status, body: await response.json() }
}

describe('without a model or a profile host', () => {
  let backend
  let ann
  let bob

  before(async () => {
    backend = await startBackend()
    ann = await backend.signedInUser('ann')
    bob = await backend.signedInUser('bob')
  })

  after(async () => {
    await backend?.stop()
  })

  test('a contact, a group and a membership are their owner\'s alone', async () => {
    const contact = await ann.sb.from('user_contacts').insert({ user_id: ann.id, full_name: 'Jane Doe', contact_type: 'crew' }).select().single()
    assert.equal(contact.error, null)
    const group = await ann.sb.from('contact_groups').insert({ user_id: ann.id, name: 'Lighting' }).select().single()
    assert.equal(group.error, null)
    const pair = { group_id: group.data.id, contact_id: contact.data.id }
    assert.equal((await ann.sb.from('contact_group_members').upsert(pair, { onConflict: 'group_id,contact_id' })).error, null)
    assert.equal((await ann.sb.from('contact_group_members').upsert(pair, { onConflict: 'group_id,contact_id' })).error, null)

    assert.deepEqual((await bob.sb.from('user_contacts').select('id')).data, [])
    assert.deepEqual((await bob.sb.from('contact_groups').select('id')).data, [])
    assert.deepEqual((await bob.sb.from('contact_group_members').select('group_id')).data, [])
    const stolen = await bob.sb.from('user_contacts').insert({ user_id: ann.id, full_name: 'Planted' })
    assert.equal(stolen.error?.code, '42501')
    const removed = await bob.sb.from('contact_group_members').delete().eq('group_id', group.data.id).select()
    assert.deepEqual(removed.data, [])
    const groups = await ann.sb.from('contact_groups').select('name, contact_group_members(contact_id)')
    assert.deepEqual(groups.data, [{ name: 'Lighting', contact_group_members: [{ contact_id: contact.data.id }] }])
  })

  test('a membership needs both the group and the contact to be the caller\'s', async () => {
    const annContact = (await ann.sb.from('user_contacts').insert({ user_id: ann.id, full_name: 'Ann Pick' }).select().single()).data
    const annGroup = (await ann.sb.from('contact_groups').insert({ user_id: ann.id, name: 'Camera' }).select().single()).data
    const bobContact = (await bob.sb.from('user_contacts').insert({ user_id: bob.id, full_name: 'Bob Pick' }).select().single()).data
    const bobGroup = (await bob.sb.from('contact_groups').insert({ user_id: bob.id, name: 'Mine' }).select().single()).data
    for (const pair of [
      { group_id: bobGroup.id, contact_id: annContact.id },
      { group_id: annGroup.id, contact_id: bobContact.id },
    ]) {
      const { error } = await bob.sb.from('contact_group_members').insert(pair)
      assert.equal(error?.code, '42501', JSON.stringify(pair))
    }
    assert.deepEqual((await ann.sb.from('contact_group_members').select('contact_id').eq('group_id', annGroup.id)).data, [])

    // Deleting a contact takes its memberships with it; the group stays.
    assert.equal((await ann.sb.from('contact_group_members').insert({ group_id: annGroup.id, contact_id: annContact.id })).error, null)
    assert.equal((await ann.sb.from('user_contacts').delete().eq('id', annContact.id)).error, null)
    const left = await ann.sb.from('contact_groups').select('name, contact_group_members(contact_id)').eq('id', annGroup.id)
    assert.deepEqual(left.data, [{ name: 'Camera', contact_group_members: [] }])
  })

  test('the smart import reads pasted text and CSV by its rules and refuses images plainly', async () => {
    const text = await call(backend, 'ai-smart-import', ann.token, {
      mode: 'contacts',
      content_type: 'text',
      content: 'Jane Doe - Gaffer - jane@lights.example - 0412 345 678\nBen Ode, Actor, ben@cast.example',
    })
    assert.deepEqual(text, {
      status: 200,
      body: {
        contacts: [
          { full_name: 'Jane Doe', default_role: 'Gaffer', contact_type: 'crew', email: 'jane@lights.example', phone: '0412 345 678' },
          { full_name: 'Ben Ode', default_role: 'Actor', contact_type: 'cast', email: 'ben@cast.example' },
        ],
      },
    })
    const csv = await call(backend, 'ai-smart-import', ann.token, { mode: 'contacts', content_type: 'text', content: 'Name,Role\nRia Moss,Sound Mixer\n' })
    assert.deepEqual(csv.body.contacts, [{ full_name: 'Ria Moss', default_role: 'Sound Mixer', contact_type: 'crew' }])
    const gear = await call(backend, 'ai-smart-import', ann.token, { mode: 'gear', content_type: 'text', content: '2x Aputure 300d\nC-Stand x4' })
    assert.deepEqual(gear.body, {
      items: [
        { name: 'Aputure 300d', category: 'lighting', quantity: 2 },
        { name: 'C-Stand', category: 'grip', quantity: 4 },
      ],
    })
    const image = await call(backend, 'ai-smart-import', ann.token, { mode: 'contacts', content_type: 'image', content: 'data:image/png;base64,iVBORw0KGgo=' })
    assert.equal(image.status, 422)
    assert.match(image.body.error, /Images and PDFs need the import model/)
  })

  test('the smart import refuses a signed-out caller, a bad body and an oversized request', async () => {
    const body = { mode: 'contacts', content_type: 'text', content: 'Jane Doe, Gaffer' }
    assert.equal((await call(backend, 'ai-smart-import', null, body)).status, 401)
    assert.equal((await call(backend, 'ai-smart-import', backend.anonKey, body)).status, 401)
    assert.deepEqual(await call(backend, 'ai-smart-import', ann.token, { ...body, mode: 'people' }), {
      status: 400,
      body: { error: 'mode must be contacts or gear' },
    })
    assert.equal((await call(backend, 'ai-smart-import', ann.token, { ...body, content: '   ' })).status, 400)
    const oversized = await call(backend, 'ai-smart-import', ann.token, { ...body, content: 'x'.repeat(8 * 1024 * 1024 + 1) })
    assert.deepEqual(oversized, { status: 413, body: { error: 'the content is larger than 8 MB' } })
  })

  test('the profile picture lookup refuses invalid user names and says when it is off', async () => {
    assert.equal((await call(backend, 'fetch-profile-picture', null, { platform: 'instagram', username: 'ana' })).status, 401)
    for (const username of ['https://evil.example/x', '../admin', 'ana..lopez', 'a/b', '', 'x'.repeat(31)]) {
      assert.deepEqual(await call(backend, 'fetch-profile-picture', ann.token, { platform: 'instagram', username }), {
        status: 400,
        body: { error: 'username is not a valid Instagram user name' },
      }, username)
    }
    assert.equal((await call(backend, 'fetch-profile-picture', ann.token, { platform: 'linkedin', username: 'ana' })).status, 400)
    assert.equal((await call(backend, 'fetch-profile-picture', ann.token, { platform: 'instagram', username: 'ana' })).status, 503)
  })
})

describe('with a model and a profile host', () => {
  let backend
  let ann
  let stand
  const seen = []

  before(async () => {
    stand = createServer((req, res) => {
      let body = ''
      req.on('data', (chunk) => (body += chunk))
      req.on('end', () => {
        seen.push({ method: req.method, path: req.url, body })
        if (req.url === '/model') {
          res.writeHead(200, { 'content-type': 'application/json' })
          return res.end(JSON.stringify({
            contacts: [
              { full_name: '<img src=x onerror=alert(1)>', contact_type: 'director', email: 'not an email', secret: 'dropped' },
              { full_name: ' ', email: 'x@y.example' },
              { full_name: 'Lena Park', pay_rate_amount: 500, pay_rate_currency: 'eur', pay_rate_unit: 'daily' },
            ],
          }))
        }
        if (req.url === '/profiles/ana.lopez/') {
          res.writeHead(200, { 'content-type': 'text/html' })
          return res.end('<html><head><meta property="og:image" content="https://cdn.example/ana.jpg"></head></html>')
        }
        res.writeHead(404)
        res.end()
      })
    })
    await new Promise((resolve) => stand.listen(0, '127.0.0.1', resolve))
    const base = `http://127.0.0.1:${stand.address().port}`
    backend = await startBackend({ env: { REELMARK_IMPORT_MODEL_URL: `${base}/model`, REELMARK_PROFILE_PICTURE_URL: `${base}/profiles/` } })
    ann = await backend.signedInUser('ann')
  })

  after(async () => {
    await backend?.stop()
    stand?.close()
  })

  test('the model\'s answer comes back with only the checked fields', async () => {
    const answer = await call(backend, 'ai-smart-import', ann.token, { mode: 'contacts', content_type: 'image', content: 'data:image/png;base64,iVBORw0KGgo=' })
    assert.deepEqual(answer, {
      status: 200,
      body: {
        contacts: [
          { full_name: '<img src=x onerror=alert(1)>' },
          { full_name: 'Lena Park', pay_rate_amount: 500, pay_rate_currency: 'EUR', pay_rate_unit: 'day' },
        ],
      },
    })
    assert.deepEqual(JSON.parse(seen.find((entry) => entry.path === '/model').body).content_type, 'image')
  })

  test('the profile host is asked at the address built from the user name', async () => {
    seen.length = 0
    assert.deepEqual(await call(backend, 'fetch-profile-picture', ann.token, { platform: 'instagram', username: '@ana.lopez' }), {
      status: 200,
      body: { imageUrl: 'https://cdn.example/ana.jpg' },
    })
    assert.deepEqual(await call(backend, 'fetch-profile-picture', ann.token, { platform: 'instagram', username: 'nobody_here' }), {
      status: 200,
      body: { imageUrl: null },
    })
    assert.deepEqual(seen.map((entry) => entry.path), ['/profiles/ana.lopez/', '/profiles/nobody_here/'])
  })
})
