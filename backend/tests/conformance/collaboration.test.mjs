// Collaboration through the real client library: who may join and send on the private
// collaboration channels, document presence sessions bound to their caller, stored CRDT states
// that keep every writer's edits, and guests admitted through validate-share-link.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { createHash } from 'node:crypto'

import * as Y from 'yjs'

import { crewedProject, startBackend } from '../support/backend.mjs'

let backend
let admin
let anon
const users = {} // ann owns the project, cy views it, dee edits it, ben is a stranger
let projectId
let documentId
const links = {} // view (the default), edit, revoked: {id, token, key}

const sha256 = (text) => createHash('sha256').update(text).digest('hex')
const base64 = (bytes) => Buffer.from(bytes).toString('base64')
const bytes = (text) => new Uint8Array(Buffer.from(text, 'base64'))

async function makeLink(extra = {}) {
  const link = await users.ann.sb.from('document_share_links')
    .insert({ document_id: documentId, project_id: projectId, created_by: users.ann.id, ...extra })
    .select('id, token, permission, presence_key').single()
  assert.equal(link.error, null)
  assert.equal(link.data.presence_key, sha256(link.data.token))
  return { id: link.data.id, token: link.data.token, key: link.data.presence_key, permission: link.data.permission }
}

async function validate(body, client = anon) {
  const { data, error } = await client.functions.invoke('validate-share-link', { body })
  if (!error) return { status: 200, body: data }
  return { status: error.context.status, body: await error.context.json() }
}

const register = (token, guestSecret, displayName = 'Visiting Gaffer') =>
  validate({ action: 'register', token, guestSecret, displayName, avatarColor: '#E8B960' })

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  anon = backend.client()
  for (const name of ['ann', 'ben', 'cy', 'dee']) users[name] = await backend.signedInUser(name)
  projectId = await crewedProject(backend, users.ann, 'Night Shoot', [
    { user: users.cy, role: 'viewer' },
    { user: users.dee, role: 'editor' },
  ])
  const doc = await users.ann.sb.from('documents')
    .insert({ project_id: projectId, type: 'richdoc', title: 'Treatment', created_by: users.ann.id }).select('id').single()
  assert.equal(doc.error, null)
  documentId = doc.data.id
  links.view = await makeLink()
  links.edit = await makeLink({ permission: 'edit' })
  links.revoked = await makeLink({ permission: 'edit', is_active: false })
})

after(async () => {
  for (const user of Object.values(users)) await user.sb.removeAllChannels()
  await anon?.removeAllChannels()
  await backend?.stop()
})

test('a new share link admits viewers unless asked for editors', () => {
  assert.equal(links.view.permission, 'view')
  assert.equal(links.edit.permission, 'edit')
})

describe('private collaboration channels', () => {
  // Joins the private topic; answers whether the join and an acknowledged broadcast succeed.
  async function rights(client, topic) {
    const channel = client.channel(topic, { config: { private: true, broadcast: { ack: true } } })
    const joined = await new Promise((resolve) => {
      channel.subscribe((status) => {
        if (status === 'SUBSCRIBED') resolve(true)
        else if (status === 'CHANNEL_ERROR' || status === 'TIMED_OUT') resolve(false)
      })
    })
    const sent = joined ? (await channel.send({ type: 'broadcast', event: 'probe', payload: {} })) === 'ok' : false
    await client.removeChannel(channel)
    return { joined, sent }
  }

  test('admit and let send only whom the table says', async () => {
    const client = (who) => (who === 'anon' ? anon : users[who].sb)
    const cases = [
      ['ann', () => `presence:project:${projectId}`, true, true],
      ['cy', () => `presence:project:${projectId}`, true, true],
      ['ben', () => `presence:project:${projectId}`, false, false],
      ['anon', () => `presence:project:${projectId}`, false, false],
      ['dee', () => `richdoc:${documentId}`, true, true],
      ['cy', () => `richdoc:${documentId}`, true, false],
      ['ben', () => `richdoc:${documentId}`, false, false],
      ['anon', () => `richdoc:${documentId}`, false, false],
      ['anon', () => `docpresence:${links.view.key}`, true, true],
      ['anon', () => `docpresence:${links.revoked.key}`, false, false],
      ['anon', () => `docpresence:${sha256('no such token')}`, false, false],
      ['cy', () => `docpresence:${links.view.key}`, true, true],
      ['ben', () => `docpresence:${links.view.key}`, false, false],
      ['anon', () => `sharedoc:${links.view.key}`, true, false],
      ['anon', () => `sharedoc:${links.edit.key}`, true, true],
      ['anon', () => `sharedoc:${links.revoked.key}`, false, false],
      ['cy', () => `sharedoc:${links.edit.key}`, true, false],
      ['dee', () => `sharedoc:${links.view.key}`, true, true],
      ['anon', () => `share:${links.view.token}`, true, false],
      ['anon', () => `share:${links.revoked.token}`, true, false],
      ['cy', () => `share:${links.view.token}`, true, false],
      ['ann', () => `share:${links.view.token}`, true, true],
      ['dee', () => `share:${links.view.token}`, true, true],
      ['anon', () => `script:${documentId}`, false, false],
      ['dee', () => `doc:${documentId}`, true, true],
      ['cy', () => `doc:${documentId}`, true, false],
      ['ben', () => `doc:${documentId}`, false, false],
      ['anon', () => `doc:${documentId}`, false, false],
    ]
    const seen = []
    for (const [who, topic, joined, sent] of cases) {
      seen.push([who, topic(), ...Object.values(await rights(client(who), topic()))])
    }
    assert.deepEqual(seen, cases.map(([who, topic, joined, sent]) => [who, topic(), joined, sent]))
  })
})

describe('document presence sessions', () => {
  let guest

  before(async () => {
    const registered = await register(links.edit.token)
    assert.equal(registered.status, 200)
    guest = { share: links.edit.token, secret: registered.body.guestSecret, id: registered.body.guestId }
  })

  const issue = (client, share = null, secret = null) =>
    client.rpc('issue_document_presence_session', { p_document_id: documentId, p_share_token: share, p_guest_secret: secret })
  const call = (client, fn, token, share = null, secret = null) =>
    client.rpc(fn, { p_session_token: token, p_share_token: share, p_guest_secret: secret })

  test('members and guests get sessions and one roster; strangers get none', async () => {
    const ann = await issue(users.ann.sb)
    assert.equal(ann.error, null)
    assert.match(ann.data[0].session_token, /^[0-9a-f]{64}$/)
    assert.equal(ann.data[0].identity_kind, 'member')
    assert.equal(ann.data[0].identity_ref, users.ann.id)
    assert.equal(ann.data[0].can_edit, true)
    const visitor = await issue(anon, guest.share, guest.secret)
    assert.equal(visitor.error, null)
    assert.deepEqual([visitor.data[0].identity_kind, visitor.data[0].identity_ref, visitor.data[0].display_name, visitor.data[0].color],
      ['guest', guest.id, 'Visiting Gaffer', '#E8B960'])

    assert.match((await issue(users.ben.sb)).error?.message ?? '', /cannot open this document/)
    assert.match((await issue(anon, guest.share, 'not the secret')).error?.message ?? '', /cannot open this document/)
    assert.match((await issue(anon, links.view.token, guest.secret)).error?.message ?? '', /cannot open this document/)

    const cy = await issue(users.cy.sb)
    const roster = await users.cy.sb.rpc('get_document_presence_roster', { p_document_id: documentId, p_share_token: null, p_guest_secret: null })
    assert.equal(roster.error, null)
    const editing = Object.fromEntries(roster.data.map((row) => [row.session_token, row.can_edit]))
    assert.deepEqual([ann, visitor, cy].map((answer) => editing[answer.data[0].session_token]), [true, true, false])
    assert.match((await users.ben.sb.rpc('get_document_presence_roster', { p_document_id: documentId, p_share_token: null, p_guest_secret: null })).error?.message ?? '', /cannot open/)

    const keys = await users.cy.sb.rpc('get_document_presence_keys', { p_document_id: documentId })
    assert.equal(keys.error, null)
    assert.deepEqual(keys.data.map((row) => row.presence_key).sort(), [links.view.key, links.edit.key].sort())
    assert.deepEqual((await users.ben.sb.rpc('get_document_presence_keys', { p_document_id: documentId })).data, [])
  })

  test('only the caller a session belongs to touches or closes it', async () => {
    const annToken = (await issue(users.ann.sb)).data[0].session_token
    const guestToken = (await issue(anon, guest.share, guest.secret)).data[0].session_token
    const refusals = [
      [users.ben.sb, annToken, null, null],
      [users.dee.sb, annToken, null, null],
      [anon, annToken, null, null],
      [anon, annToken, guest.share, guest.secret],
      [users.ann.sb, guestToken, null, null],
      [anon, guestToken, guest.share, 'not the secret'],
      [anon, guestToken, links.view.token, guest.secret],
    ]
    for (const fn of ['touch_document_presence_session', 'close_document_presence_session']) {
      for (const [client, token, share, secret] of refusals) {
        const answer = await call(client, fn, token, share, secret)
        assert.equal(answer.error, null)
        assert.equal(answer.data, false, `${fn} of ${token === annToken ? 'ann' : 'the guest'}'s session with ${share ?? 'no share'}`)
      }
    }
    assert.equal((await call(users.ann.sb, 'touch_document_presence_session', annToken)).data, true)
    assert.equal((await call(anon, 'touch_document_presence_session', guestToken, guest.share, guest.secret)).data, true)
    assert.equal((await call(anon, 'close_document_presence_session', guestToken, guest.share, guest.secret)).data, true)
    assert.equal((await call(users.ann.sb, 'close_document_presence_session', annToken)).data, true)
    assert.equal((await call(users.ann.sb, 'touch_document_presence_session', annToken)).data, false)
  })

  test('revoking a link ends its guests\' sessions', async () => {
    const link = await makeLink({ permission: 'edit' })
    const secret = (await register(link.token)).body.guestSecret
    const token = (await issue(anon, link.token, secret)).data[0].session_token
    assert.equal((await users.ann.sb.from('document_share_links').update({ is_active: false }).eq('id', link.id)).error, null)
    assert.equal((await call(anon, 'touch_document_presence_session', token, link.token, secret)).data, false)
    assert.match((await issue(anon, link.token, secret)).error?.message ?? '', /cannot open this document/)
    const roster = await users.ann.sb.rpc('get_document_presence_roster', { p_document_id: documentId, p_share_token: null, p_guest_secret: null })
    assert.ok(!roster.data.some((row) => row.session_token === token))
  })

  test('a guest sets its own colour, members cannot', async () => {
    const set = (client, share, secret, color) =>
      client.rpc('set_document_guest_color', { p_document_id: documentId, p_share_token: share, p_guest_secret: secret, p_color: color })
    assert.equal((await set(anon, guest.share, guest.secret, '#7B9EAF')).data, true)
    assert.equal((await set(users.ann.sb, null, null, '#7B9EAF')).data, false)
    assert.match((await set(anon, guest.share, guest.secret, 'red')).error?.message ?? '', /hex digits/)
    const stored = await admin.from('document_share_guests').select('avatar_color').eq('id', guest.id).single()
    assert.equal(stored.data.avatar_color, '#7B9EAF')
  })
})

describe('stored CRDT states', () => {
  const room = () => `richdoc:${documentId}`
  const store = (client, state, replaces = []) =>
    client.rpc('store_yjs_state', { p_room: room(), p_state: base64(state), p_replaces: replaces })
  async function load(client = users.ann.sb) {
    const rows = await client.from('document_yjs_states').select('seq, state').eq('room', room()).order('seq')
    assert.equal(rows.error, null)
    const doc = new Y.Doc()
    for (const row of rows.data) Y.applyUpdate(doc, bytes(row.state))
    return { doc, seqs: rows.data.map((row) => Number(row.seq)) }
  }
  const text = (doc) => doc.getText('body').toString()

  test('a writer that stores before it loaded keeps the other writer\'s edits', async () => {
    const ann = new Y.Doc()
    ann.getText('body').insert(0, 'INT. GARAGE - NIGHT')
    const annSeq = (await store(users.ann.sb, Y.encodeStateAsUpdate(ann))).data
    assert.equal(typeof annSeq, 'number')

    // Dee types and stores before her handshake brought her Ann's text.
    const dee = new Y.Doc()
    dee.getText('body').insert(0, 'FADE IN: ')
    const deeSeq = (await store(users.dee.sb, Y.encodeStateAsUpdate(dee))).data

    const loaded = await load(users.cy.sb)
    assert.ok(text(loaded.doc).includes('INT. GARAGE - NIGHT') && text(loaded.doc).includes('FADE IN: '), text(loaded.doc))

    // Dee loads everything, merges and stores once more in place of what she merged; Ann
    // replaces only her own row, so Dee's merged row stays.
    Y.applyUpdate(dee, Y.encodeStateAsUpdate(loaded.doc))
    dee.getText('body').insert(dee.getText('body').length, ' Rain.')
    const merged = (await store(users.dee.sb, Y.encodeStateAsUpdate(dee), loaded.seqs)).data
    ann.getText('body').insert(0, '1. ')
    const annAgain = (await store(users.ann.sb, Y.encodeStateAsUpdate(ann), [annSeq])).data
    const final = await load()
    assert.deepEqual(final.seqs, [merged, annAgain])
    assert.ok(!final.seqs.includes(deeSeq))
    Y.applyUpdate(ann, Y.encodeStateAsUpdate(dee))
    Y.applyUpdate(dee, Y.encodeStateAsUpdate(ann))
    assert.equal(text(final.doc), text(ann))
    assert.equal(text(ann), text(dee))
    for (const part of ['1. ', 'INT. GARAGE - NIGHT', 'FADE IN: ', ' Rain.']) assert.ok(text(final.doc).includes(part), part)
  })

  test('editors opening a never-edited document at once seed its room once and all get that state', async () => {
    const fresh = await users.ann.sb.from('documents').insert({ project_id: projectId, type: 'richdoc', title: 'Fresh', created_by: users.ann.id }).select('id').single()
    assert.equal(fresh.error, null)
    const freshRoom = `richdoc:${fresh.data.id}`
    const seedOf = (name) => {
      const doc = new Y.Doc()
      doc.getText('body').insert(0, `Seeded by ${name}`)
      return base64(Y.encodeStateAsUpdate(doc))
    }
    const seed = (client, state) => client.rpc('seed_document_yjs_state', { p_room: freshRoom, p_state: state })
    const viewer = await seed(users.cy.sb, seedOf('cy'))
    assert.notEqual(viewer.error, null)
    const answers = await Promise.all([seed(users.ann.sb, seedOf('ann')), seed(users.dee.sb, seedOf('dee'))])
    for (const answer of answers) assert.equal(answer.error, null)
    assert.deepEqual(answers.map((answer) => answer.data.seeded).sort(), [false, true])
    assert.deepEqual(answers[0].data.states, answers[1].data.states)
    assert.equal(answers[0].data.states.length, 1)
    const later = await seed(users.ann.sb, seedOf('late'))
    assert.equal(later.data.seeded, false)
    assert.deepEqual(later.data.states, answers[0].data.states)
  })

  test('viewers, guests and strangers store nothing, and bad states are refused', async () => {
    const before = (await load()).seqs
    const forged = new Y.Doc()
    forged.getText('body').insert(0, 'forged')
    const update = Y.encodeStateAsUpdate(forged)
    for (const client of [users.cy.sb, users.ben.sb, anon]) {
      const answer = await store(client, update, before)
      assert.notEqual(answer.error, null)
    }
    assert.match((await store(users.ann.sb, new TextEncoder().encode('')).then((a) => a.error?.message)) ?? '', /check constraint/)
    const notBase64 = await users.ann.sb.rpc('store_yjs_state', { p_room: room(), p_state: 'not base64!', p_replaces: [] })
    assert.match(notBase64.error?.message ?? '', /check constraint/)
    const elsewhere = await users.ann.sb.rpc('store_yjs_state', { p_room: 'yjs:anything', p_state: base64(update), p_replaces: [] })
    assert.match(elsewhere.error?.message ?? '', /no CRDT states are stored for the room/)
    const after = await load()
    assert.deepEqual(after.seqs, before)
    assert.ok(!text(after.doc).includes('forged'))
  })

  test('a view guest\'s broadcast update on its content room reaches nobody', async () => {
    const topic = `sharedoc:${links.view.key}`
    const joined = (channel) => new Promise((resolve) => channel.subscribe((status) => status === 'SUBSCRIBED' && resolve(channel)))
    const heard = []
    const listening = await joined(users.dee.sb.channel(topic, { config: { private: true } })
      .on('broadcast', { event: 'y-supabase-update' }, (message) => heard.push(message.payload.update)))
    const viewGuest = await joined(anon.channel(topic, { config: { private: true, broadcast: { ack: true } } }))
    assert.equal(await viewGuest.send({ type: 'broadcast', event: 'y-supabase-update', payload: { update: 'Zm9yZ2Vk' } }), 'error')
    // An editor's update sent afterwards arrives alone: the guest's was never relayed.
    const editor = await joined(users.ann.sb.channel(topic, { config: { private: true, broadcast: { ack: true } } }))
    assert.equal(await editor.send({ type: 'broadcast', event: 'y-supabase-update', payload: { update: 'ZWRpdA==' } }), 'ok')
    const deadline = Date.now() + 10000
    while (heard.length === 0 && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 20))
    assert.deepEqual(heard, ['ZWRpdA=='])
    await anon.removeChannel(viewGuest)
    await users.ann.sb.removeChannel(editor)
    await users.dee.sb.removeChannel(listening)
  })
})

describe('a share link that changes while its guests are joined', () => {
  // Waits for a condition the server brings about; a backend that never does fails the test.
  async function until(check, what, timeoutMs = 10000) {
    const deadline = Date.now() + timeoutMs
    while (!(await check())) {
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`)
      await new Promise((resolve) => setTimeout(resolve, 20))
    }
  }
  const update = (text) => ({ type: 'broadcast', event: 'y-supabase-update', payload: { update: text } })

  test('stops the guest writing at once when the link turns view-only, and closes its channels when revoked', async () => {
    const link = await makeLink({ permission: 'edit' })
    const topic = `sharedoc:${link.key}`
    const heard = []
    const states = { room: [], presence: [] }
    const joined = (channel, seen = []) => new Promise((resolve) => channel.subscribe((status) => {
      seen.push(status)
      if (status === 'SUBSCRIBED') resolve(channel)
    }))
    const member = await joined(users.dee.sb.channel(topic, { config: { private: true } })
      .on('broadcast', { event: 'y-supabase-update' }, (message) => heard.push(message.payload.update)))
    const guest = await joined(anon.channel(topic, { config: { private: true, broadcast: { ack: true } } }), states.room)
    await joined(anon.channel(`docpresence:${link.key}`, { config: { private: true } }), states.presence)
    assert.equal(await guest.send(update('while editing')), 'ok')
    await until(() => heard.includes('while editing'), 'the guest\'s edit')

    // Turned view-only: the guest's next broadcasts are refused without it rejoining.
    assert.equal((await users.ann.sb.from('document_share_links').update({ permission: 'view' }).eq('id', link.id)).error, null)
    await until(async () => (await guest.send(update('racing the change'))) === 'error', 'the guest being refused')
    assert.equal(await guest.send(update('after view-only')), 'error')
    const editor = await joined(users.ann.sb.channel(topic, { config: { private: true, broadcast: { ack: true } } }))
    assert.equal(await editor.send(update('editor')), 'ok')
    await until(() => heard.includes('editor'), 'the editor\'s edit')
    assert.ok(!heard.includes('after view-only'))
    assert.deepEqual(states.room, ['SUBSCRIBED'])

    // Revoked: the server closes the guest's channels; a send over the HTTP road is refused too.
    assert.equal((await users.ann.sb.from('document_share_links').update({ is_active: false }).eq('id', link.id)).error, null)
    await until(() => states.room.includes('CLOSED') && states.presence.includes('CLOSED'), 'the guest\'s channels closing')
    assert.equal(await guest.send(update('after revoking')), 'error')
    assert.ok(!heard.includes('after revoking'))
    await users.ann.sb.removeChannel(editor)
    await users.dee.sb.removeChannel(member)
  })
})

describe('validate-share-link', () => {
  test('describes open links and refuses revoked, expired and unknown ones', async () => {
    assert.deepEqual((await validate({ action: 'validate', token: links.view.token })).body, {
      valid: true, documentTitle: 'Treatment', documentType: 'richdoc', documentId, projectId, permission: 'view',
    })
    const expired = await makeLink({ expires_at: new Date(Date.now() - 60000).toISOString() })
    for (const token of [links.revoked.token, expired.token, 'no-such-token']) {
      assert.deepEqual((await validate({ action: 'validate', token })).body, { valid: false })
      assert.deepEqual(await register(token), { status: 403, body: { error: 'invalid_link' } })
    }
    assert.deepEqual(await validate({ action: 'guess', token: links.view.token }), { status: 400, body: { error: 'action must be "validate" or "register"' } })
    assert.deepEqual(await validate({ action: 'validate' }), { status: 400, body: { error: 'token is required' } })
  })

  test('registers a guest whose secret only the browser keeps, and knows it again', async () => {
    const first = await register(links.view.token, undefined, '  Script Supervisor  ')
    assert.equal(first.status, 200)
    assert.match(first.body.guestSecret, /^[0-9a-f]{64}$/)
    const row = await admin.from('document_share_guests').select('display_name, secret_hash').eq('id', first.body.guestId).single()
    assert.deepEqual(row.data, { display_name: 'Script Supervisor', secret_hash: sha256(first.body.guestSecret) })
    const again = await register(links.view.token, first.body.guestSecret, 'Scripty')
    assert.deepEqual(again.body, first.body)
    const lost = await register(links.view.token, 'a secret this link never issued')
    assert.notEqual(lost.body.guestId, first.body.guestId)
  })

  test('caps a link at 50 guests and 10 new guests a minute', async () => {
    const full = await makeLink()
    const earlier = new Date(Date.now() - 3600000).toISOString()
    const seated = Array.from({ length: 50 }, (_, i) => ({ share_link_id: full.id, display_name: `Extra ${i}`, secret_hash: sha256(`extra ${i}`), created_at: earlier }))
    assert.equal((await admin.from('document_share_guests').insert(seated)).error, null)
    assert.deepEqual(await register(full.token), { status: 409, body: { error: 'max_guests_exceeded' } })
    // A guest already seated still comes back in.
    assert.equal((await register(full.token, 'extra 7')).status, 200)

    const busy = await makeLink()
    const answers = []
    for (let i = 0; i < 11; i++) answers.push((await register(busy.token)).status)
    assert.deepEqual(answers, [...Array(10).fill(200), 429])
  })
})

describe('share events and versions', () => {
  test('only project editors record share events', async () => {
    const event = (client) => client.rpc('log_share_event', {
      p_project_id: projectId, p_target_type: 'document', p_target_id: documentId, p_action: 'created', p_detail: 'Treatment',
    })
    assert.equal((await event(users.dee.sb)).error, null)
    for (const client of [users.cy.sb, users.ben.sb, anon]) assert.notEqual((await event(client)).error, null)
    const seen = await users.ann.sb.from('share_events').select('user_id, action, detail').eq('project_id', projectId)
    assert.deepEqual(seen.data, [{ user_id: users.dee.id, action: 'created', detail: 'Treatment' }])
  })

  test('an open link has a version that moves with the document', async () => {
    const version = async (token) => (await anon.rpc('get_share_version', { p_token: token })).data
    const first = await version(links.view.token)
    assert.equal(typeof first.version, 'string')
    assert.equal((await users.ann.sb.from('documents').update({ updated_at: new Date(Date.parse(first.version) + 60000).toISOString() }).eq('id', documentId)).error, null)
    assert.ok(Date.parse((await version(links.view.token)).version) > Date.parse(first.version))
    assert.equal(await version(links.revoked.token), null)
  })
})
