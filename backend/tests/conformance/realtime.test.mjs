// Realtime channels against the real client library: row changes that follow the table's
// policies, filters, tokens that expire or whose session ends, broadcast (self,
// acknowledgement, the HTTP fallback), presence, private topics, two backends on one database,
// bursts of row changes, and what bad input and slow readers get.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { execFile, spawn } from 'node:child_process'
import { once } from 'node:events'
import { join } from 'node:path'
import { promisify } from 'node:util'

import WebSocket from 'ws'

import { startBackend } from '../support/backend.mjs'
import { backendSecret, nowSeconds, signToken } from '../support/tokens.mjs'


let backend
let admin
const users = {} // name -> { id, sb }

async function psql(sql, dataDir = backend.dataDir) {
  const { stdout } = await promisify(execFile)('psql', ['-h', join(dataDir, 'run'), '-U', 'postgres', '-d', 'postgres', '-v', 'ON_ERROR_STOP=1', '-At', '-c', sql])
  return stdout.trim()
}

const signedInUser = (name, target = backend) => target.signedInUser(name)

// Resolves with the channel once it is joined; rejects with the state and error otherwise.
function subscribed(channel) {
  return new Promise((resolve, reject) => {
    channel.subscribe((status, error) => {
      if (status === 'SUBSCRIBED') resolve(channel)
      else reject(Object.assign(new Error(`${status}: ${error?.message}`), { status }))
    })
  })
}

// Waits until predicate holds over the list (which callbacks fill), at most timeoutMs.
async function until(list, predicate, what, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs
  while (!predicate(list)) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}: ${JSON.stringify(list)}`)
    await new Promise((resolve) => setTimeout(resolve, 20))
  }
}

// Waits until the async check resolves true, at most timeoutMs; what may be a function, for a
// description of how far things got.
async function settled(check, what, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs
  while (!(await check())) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${typeof what === 'function' ? what() : what}`)
    await new Promise((resolve) => setTimeout(resolve, 100))
  }
}

// Another session of an existing account, on the backend it signed up with.
async function sessionOf(user, target) {
  const sb = target.client()
  const { error } = await sb.auth.signInWithPassword({ email: user.email, password: user.password })
  if (error) throw error
  return sb
}

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  users.ann = await signedInUser('ann')
  users.ben = await signedInUser('ben')
  // A table of the test's own: each user sees only the notes they own.
  await psql(`
    create table public.rt_notes (id bigint generated always as identity primary key,
                                  owner uuid not null default auth.uid(), body text, n int);
    create policy rt_notes_own on public.rt_notes for all to authenticated
      using (owner = (select auth.uid())) with check (owner = (select auth.uid()));`)
  // The table API reloads its schema on a miss at most once a second, so a request this soon
  // after the start may not see the new table yet.
  const deadline = Date.now() + 10000
  for (;;) {
    const { error } = await admin.from('rt_notes').select('id').limit(0)
    if (error?.code !== 'PGRST205') break
    if (Date.now() > deadline) throw new Error('the table API never saw public.rt_notes')
    await new Promise((resolve) => setTimeout(resolve, 100))
  }
})

after(async () => {
  for (const { sb } of Object.values(users)) await sb.removeAllChannels()
  await admin?.removeAllChannels()
  await backend?.stop()
})

describe('row changes', () => {
  test('a subscriber gets its own rows, never another user\'s; updates carry old and new; deletes the old key', async () => {
    const changes = []
    const channel = users.ann.sb.channel('ann-notes')
      .on('postgres_changes', { event: '*', schema: 'public', table: 'rt_notes' }, (change) => changes.push(change))
    await subscribed(channel)

    const inserted = await users.ann.sb.from('rt_notes').insert({ body: 'first', n: 1 }).select().single()
    assert.equal(inserted.error, null)
    assert.equal((await users.ben.sb.from('rt_notes').insert({ body: 'ben only', n: 2 })).error, null)
    const second = await users.ann.sb.from('rt_notes').insert({ body: 'second', n: 3 }).select().single()
    // Changes arrive in commit order, so once the later row is in, Ben's would have been too.
    await until(changes, (list) => list.some((c) => c.new.body === 'second'), 'the second insert')
    assert.deepEqual(changes.map((c) => [c.eventType, c.new.body]), [['INSERT', 'first'], ['INSERT', 'second']])
    assert.deepEqual(changes[0].new, { id: inserted.data.id, owner: users.ann.id, body: 'first', n: 1 })
    assert.equal(changes[0].schema, 'public')
    assert.equal(changes[0].table, 'rt_notes')
    assert.ok(!Number.isNaN(Date.parse(changes[0].commit_timestamp)))

    changes.length = 0
    assert.equal((await users.ann.sb.from('rt_notes').update({ body: 'edited' }).eq('id', inserted.data.id)).error, null)
    assert.equal((await users.ann.sb.from('rt_notes').delete().eq('id', second.data.id)).error, null)
    await until(changes, (list) => list.length === 2, 'the update and the delete')
    const [update, removal] = changes
    assert.equal(update.eventType, 'UPDATE')
    assert.equal(update.old.body, 'first')
    assert.equal(update.new.body, 'edited')
    assert.equal(removal.eventType, 'DELETE')
    assert.equal(removal.old.id, second.data.id)
    assert.deepEqual(removal.new, {})
    await users.ann.sb.removeChannel(channel)
  })

  test('rows of one statement go to subscribers of different reach apart: each session gets its own user\'s rows only', async () => {
    const subscribers = [
      ...(await Promise.all([1, 2].map(() => sessionOf(users.ann, backend)))).map((sb) => ({ owner: users.ann.id, sb })),
      { owner: users.ben.id, sb: await sessionOf(users.ben, backend) },
    ]
    try {
      for (const s of subscribers) {
        s.got = []
        s.channel = s.sb.channel('one-statement')
          .on('postgres_changes', { event: 'INSERT', schema: 'public', table: 'rt_notes', filter: 'body=eq.one-statement' }, (c) => s.got.push(c.new.n))
      }
      await Promise.all(subscribers.map((s) => subscribed(s.channel)))
      const rows = 40
      await psql(`insert into public.rt_notes (owner, body, n)
                  select case when i % 2 = 0 then '${users.ann.id}'::uuid else '${users.ben.id}'::uuid end, 'one-statement', i
                  from generate_series(1, ${rows}) i`)
      const expected = (owner) => Array.from({ length: rows }, (_, i) => i + 1).filter((n) => (n % 2 === 0) === (owner === users.ann.id))
      await settled(async () => subscribers.every((s) => s.got.length >= rows / 2), () => `the rows at ${subscribers.map((s) => s.got.length).join(', ')} of ${rows / 2}`)
      for (const s of subscribers) assert.deepEqual(s.got, expected(s.owner))
    } finally {
      for (const { sb } of subscribers) await sb.removeAllChannels()
    }
  })

  test('filters select rows with each operator the client offers', async () => {
    const filters = {
      eq: 'n=eq.5', neq: 'n=neq.5', lt: 'n=lt.5', lte: 'n=lte.5', gt: 'n=gt.5', gte: 'n=gte.5',
      in: 'n=in.(1,9)', not: 'n=not.in.(1,9)', and: 'n=gt.1,n=lt.9', quoted: 'body=eq."a,b"', is: 'body=is.null',
    }
    const seen = Object.fromEntries(Object.keys(filters).map((name) => [name, []]))
    const sentinel = []
    let channel = users.ann.sb.channel('filters')
    for (const [name, filter] of Object.entries(filters)) {
      channel = channel.on('postgres_changes', { event: 'INSERT', schema: 'public', table: 'rt_notes', filter }, (c) => seen[name].push(c.new.n))
    }
    channel = channel.on('postgres_changes', { event: 'INSERT', schema: 'public', table: 'rt_notes', filter: 'body=eq.end' }, (c) => sentinel.push(c))
    await subscribed(channel)
    const rows = [{ n: 1, body: 'x' }, { n: 5, body: 'a,b' }, { n: 9, body: null }, { n: null, body: 'end' }]
    for (const row of rows) assert.equal((await users.ann.sb.from('rt_notes').insert(row)).error, null)
    await until(sentinel, (list) => list.length === 1, 'the last insert')
    assert.deepEqual(seen, {
      eq: [5], neq: [1, 9], lt: [1], lte: [1, 5], gt: [9], gte: [5, 9],
      in: [1, 9], not: [5], and: [5], quoted: [5], is: [9],
    })
    await users.ann.sb.removeChannel(channel)
  })

  test('a channel joined before sign-in follows the new access token', async () => {
    const sb = backend.client()
    const changes = []
    const channel = sb.channel('late-sign-in')
      .on('postgres_changes', { event: 'INSERT', schema: 'public', table: 'rt_notes' }, (c) => changes.push(c.new.body))
    await subscribed(channel)
    assert.equal((await users.ann.sb.from('rt_notes').insert({ body: 'before sign-in' })).error, null)
    const { data, error } = await sb.auth.signInWithPassword({ email: users.ann.email, password: users.ann.password })
    assert.equal(error, null)
    await until([sb], () => sb.realtime.accessTokenValue === data.session.access_token, 'the token on the channel')
    // The server answers pushes in order, so this reply comes after it took the new token.
    assert.equal(await channel.track({}), 'ok')
    assert.equal((await users.ann.sb.from('rt_notes').insert({ body: 'after sign-in' })).error, null)
    await until(changes, (list) => list.length > 0, 'the row after sign-in')
    assert.deepEqual(changes, ['after sign-in'])
    await sb.removeChannel(channel)
  })

  test('a channel is closed when its token expires, saying so', async () => {
    const token = signToken({ sub: users.ann.id, role: 'authenticated', exp: nowSeconds() + 2 }, await backendSecret(backend.dataDir))
    const sb = backend.client({ accessToken: async () => token })
    const system = []
    const states = []
    // The client takes the token asynchronously; joined with it, the channel has its expiry.
    await until([sb], () => sb.realtime.accessTokenValue === token, 'the token in the client')
    const channel = sb.channel('short-lived').on('system', {}, (message) => system.push(message))
    channel.subscribe((status) => states.push(status))
    await until(states, (list) => list.includes('CLOSED'), 'the channel closing')
    assert.deepEqual(states, ['SUBSCRIBED', 'CLOSED'])
    assert.equal(system.at(-1).status, 'error')
    assert.match(system.at(-1).message, /Token has expired/)
  })

  test('a channel is closed when its session is signed out everywhere, saying so; the token joins no more', async () => {
    const dee = await signedInUser('dee')
    const system = []
    const states = []
    dee.sb.channel('signed-out-everywhere').on('system', {}, (message) => system.push(message)).subscribe((status) => states.push(status))
    await until(states, (list) => list.includes('SUBSCRIBED'), 'the channel joining')
    // Another device of the same account signs out everywhere.
    const device = backend.client()
    assert.equal((await device.auth.signInWithPassword({ email: dee.email, password: dee.password })).error, null)
    assert.equal((await device.auth.signOut({ scope: 'global' })).error, null)
    await until(states, (list) => list.includes('CLOSED'), 'the channel closing')
    assert.deepEqual(states, ['SUBSCRIBED', 'CLOSED'])
    assert.equal(system.at(-1).status, 'error')
    assert.match(system.at(-1).message, /session has ended/)
    const again = await subscribed(dee.sb.channel('after-sign-out')).then(() => null, (e) => e)
    assert.equal(again?.status, 'CHANNEL_ERROR')
    assert.match(again.message, /Invalid token: .*session has ended/)
    await dee.sb.removeAllChannels()
  })

  test('a subscription to a table that does not exist or a bad filter is refused', async () => {
    const cases = [
      [{ table: 'no_such_table' }, /no_such_table does not exist/],
      [{ table: 'rt_notes', filter: 'nope=eq.1' }, /column nope does not exist/],
      [{ table: 'rt_notes', filter: 'n=cs.{1}' }, /operator not supported/],
      [{ table: 'rt_notes', schema: 'auth' }, /schema "public" only/],
    ]
    for (const [binding, reason] of cases) {
      const channel = users.ann.sb.channel(`refused-${binding.table}-${binding.filter ?? binding.schema}`)
        .on('postgres_changes', { event: '*', schema: 'public', ...binding }, () => {})
      const error = await subscribed(channel).then(() => null, (e) => e)
      assert.equal(error?.status, 'CHANNEL_ERROR', JSON.stringify(binding))
      assert.match(error.message, reason)
      await users.ann.sb.removeChannel(channel)
    }
  })
})

describe('broadcast and presence', () => {
  test('broadcasts reach the others; the sender only with self on; ack waits for the server', async () => {
    const got = { ann: [], ben: [] }
    const ann = users.ann.sb.channel('talk', { config: { broadcast: { self: true, ack: true } } })
      .on('broadcast', { event: 'line' }, (m) => got.ann.push(m.payload.text))
    const ben = users.ben.sb.channel('talk')
      .on('broadcast', { event: 'line' }, (m) => got.ben.push(m.payload.text))
    await Promise.all([subscribed(ann), subscribed(ben)])
    assert.equal(await ann.send({ type: 'broadcast', event: 'line', payload: { text: 'from ann' } }), 'ok')
    assert.equal(await ben.send({ type: 'broadcast', event: 'line', payload: { text: 'from ben' } }), 'ok')
    await until(got, (g) => g.ann.length === 2 && g.ben.length === 1, 'both broadcasts')
    assert.deepEqual(got, { ann: ['from ann', 'from ben'], ben: ['from ann'] })
    await Promise.all([users.ann.sb.removeChannel(ann), users.ben.sb.removeChannel(ben)])
  })

  test('clients of both protocol versions hear each other', async () => {
    const older = backend.client({ realtime: { vsn: '1.0.0' } })
    const got = { older: [], newer: [] }
    const one = older.channel('versions').on('broadcast', { event: 'v' }, (m) => got.older.push(m.payload.from))
    const two = users.ben.sb.channel('versions').on('broadcast', { event: 'v' }, (m) => got.newer.push(m.payload.from))
    await Promise.all([subscribed(one), subscribed(two)])
    assert.equal(await one.send({ type: 'broadcast', event: 'v', payload: { from: '1.0.0' } }), 'ok')
    assert.equal(await two.send({ type: 'broadcast', event: 'v', payload: { from: '2.0.0' } }), 'ok')
    await until(got, (g) => g.older.length === 1 && g.newer.length === 1, 'both broadcasts')
    assert.deepEqual(got, { older: ['2.0.0'], newer: ['1.0.0'] })
    await older.removeAllChannels()
    await users.ben.sb.removeChannel(two)
  })

  test('a broadcast sent over HTTP reaches the subscribers', async () => {
    const got = []
    const listener = users.ben.sb.channel('http-talk').on('broadcast', { event: 'note' }, (m) => got.push(m.payload))
    await subscribed(listener)
    const sender = users.ann.sb.channel('http-talk')
    const result = await sender.httpSend('note', { text: 'over http' })
    assert.deepEqual(result, { success: true })
    await until(got, (list) => list.length === 1, 'the HTTP broadcast')
    assert.deepEqual(got, [{ text: 'over http' }])
    await users.ann.sb.removeChannel(sender)
    await users.ben.sb.removeChannel(listener)
  })

  test('presence: sync, join and leave across two clients', async () => {
    const events = []
    const ann = users.ann.sb.channel('lobby', { config: { presence: { key: 'ann' } } })
      .on('presence', { event: 'sync' }, () => events.push(['sync', Object.keys(ann.presenceState()).sort()]))
      .on('presence', { event: 'join' }, ({ key, newPresences }) => events.push(['join', key, newPresences.map((p) => p.name)]))
      .on('presence', { event: 'leave' }, ({ key, leftPresences }) => events.push(['leave', key, leftPresences.map((p) => p.name)]))
    await subscribed(ann)
    assert.equal(await ann.track({ name: 'Ann' }), 'ok')
    await until(events, (list) => list.some((e) => e[0] === 'join' && e[1] === 'ann'), 'Ann\'s own join')

    const ben = users.ben.sb.channel('lobby', { config: { presence: { key: 'ben' } } })
      .on('presence', { event: 'sync' }, () => {})
    await subscribed(ben)
    await until([ben], () => Object.keys(ben.presenceState()).includes('ann'), 'Ben seeing Ann on joining')
    assert.equal(await ben.track({ name: 'Ben' }), 'ok')
    await until(events, (list) => list.some((e) => e[0] === 'join' && e[1] === 'ben'), 'Ben\'s join')
    assert.deepEqual(Object.keys(ann.presenceState()).sort(), ['ann', 'ben'])
    assert.equal(ann.presenceState().ben[0].name, 'Ben')

    assert.equal(await ben.untrack(), 'ok')
    await until(events, (list) => list.some((e) => e[0] === 'leave' && e[1] === 'ben'), 'Ben\'s leave')
    assert.deepEqual(events.filter((e) => e[0] !== 'sync'), [['join', 'ann', ['Ann']], ['join', 'ben', ['Ben']], ['leave', 'ben', ['Ben']]])
    assert.deepEqual(events.at(-1), ['sync', ['ann']])

    // Leaving the channel takes the presence along.
    assert.equal(await ben.track({ name: 'Ben again' }), 'ok')
    await until(events, (list) => list.filter((e) => e[0] === 'join' && e[1] === 'ben').length === 2, 'Ben back')
    await users.ben.sb.removeChannel(ben)
    await until(events, (list) => list.filter((e) => e[0] === 'leave' && e[1] === 'ben').length === 2, 'Ben gone')
    await users.ann.sb.removeChannel(ann)
  })

  test('a private channel admits whoever its policies let read the topic', async () => {
    const workspace = await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()
    assert.equal(workspace.error, null)
    const project = await users.ann.sb.from('projects')
      .insert({ title: 'Gate', user_id: users.ann.id, workspace_id: workspace.data.id }).select('id').single()
    assert.equal(project.error, null)
    const topic = `presence:project:${project.data.id}:rt-gate`
    const annGate = users.ann.sb.channel(topic, { config: { private: true, presence: { key: 'ann' } } })
      .on('presence', { event: 'sync' }, () => {})
    await subscribed(annGate)
    assert.equal(await annGate.track({ userId: users.ann.id }), 'ok')

    const benGate = users.ben.sb.channel(topic, { config: { private: true } })
    const refused = await subscribed(benGate).then(() => null, (e) => e)
    assert.equal(refused?.status, 'CHANNEL_ERROR')
    assert.match(refused.message, /Unauthorized/)
    // The public channel of the same name is another topic: nothing private shows there.
    await users.ben.sb.removeChannel(benGate)
    const open = users.ben.sb.channel(topic, { config: { presence: { key: 'ben' } } }).on('presence', { event: 'sync' }, () => {})
    await subscribed(open)
    assert.deepEqual(open.presenceState(), {})
    await users.ben.sb.removeChannel(open)
    await users.ann.sb.removeChannel(annGate)
  })
})

describe('two backends on one database', () => {
  test('deliver each other\'s row changes, broadcasts and presence', async () => {
    const url = `postgresql:///postgres?host=${encodeURIComponent(join(backend.dataDir, 'run'))}&user=postgres`
    const second = await startBackend({ databaseUrl: url })
    try {
      // The second backend signs tokens with its own secret, so its users sign in there.
      const cy = await signedInUser('cy', second)
      const changes = []
      const heard = []
      const watching = cy.sb.channel('shared-notes')
        .on('postgres_changes', { event: 'INSERT', schema: 'public', table: 'rt_notes' }, (c) => changes.push(c.new.body))
        .on('broadcast', { event: 'ping' }, (m) => heard.push(m.payload))
      await subscribed(watching)
      const mine = await cy.sb.from('rt_notes').insert({ body: 'cy via second' })
      assert.equal(mine.error, null)
      await until(changes, (list) => list.length === 1, 'the row written through the second backend')
      // A row written through the first backend: only the owner's rows are visible, so the
      // service role writes one owned by cy.
      assert.equal((await admin.from('rt_notes').insert({ body: 'cy via first', owner: cy.id })).error, null)
      await until(changes, (list) => list.length === 2, 'the row written through the first backend')
      assert.deepEqual(changes, ['cy via second', 'cy via first'])

      const sender = users.ann.sb.channel('shared-notes')
      await subscribed(sender)
      const large = 'x'.repeat(20000) // past the notification limit, so it goes by reference
      assert.equal(await sender.send({ type: 'broadcast', event: 'ping', payload: { from: 'first', large } }), 'ok')
      await until(heard, (list) => list.length === 1, 'the broadcast from the first backend')
      assert.equal(heard[0].large.length, 20000)

      const lobby = users.ann.sb.channel('two-lobby', { config: { presence: { key: 'ann' } } }).on('presence', { event: 'sync' }, () => {})
      await subscribed(lobby)
      assert.equal(await lobby.track({ where: 'first' }), 'ok')
      const remote = cy.sb.channel('two-lobby', { config: { presence: { key: 'cy' } } }).on('presence', { event: 'sync' }, () => {})
      await subscribed(remote)
      await until([remote], () => remote.presenceState().ann?.[0]?.where === 'first', 'Ann\'s presence on the second backend')
      assert.equal(await remote.track({ where: 'second' }), 'ok')
      await until([lobby], () => lobby.presenceState().cy?.[0]?.where === 'second', 'Cy\'s presence on the first backend')
      await cy.sb.removeAllChannels()
      await until([lobby], () => !lobby.presenceState().cy, 'Cy leaving on the first backend')
      await users.ann.sb.removeChannel(sender)
      await users.ann.sb.removeChannel(lobby)
    } finally {
      await second.stop()
    }
  })
})

describe('row changes beside a busy table API', () => {
  // A database function of the test's own that waits while the test holds an advisory lock,
  // so table API calls keep every connection of the requests' pool busy for as long as the
  // test wants.
  const lockKey = 7301
  before(async () => {
    await psql(`
      create function public.rt_wait_for_test() returns boolean language plpgsql as $$
      begin
        perform pg_advisory_xact_lock_shared(${lockKey});
        return true;
      end $$;
      grant execute on function public.rt_wait_for_test() to authenticated;`)
    const deadline = Date.now() + 10000
    for (;;) {
      const { error } = await users.ann.sb.rpc('rt_wait_for_test')
      if (!error) break
      if (Date.now() > deadline) throw new Error(`the table API never served rt_wait_for_test: ${error.message}`)
      await new Promise((resolve) => setTimeout(resolve, 100))
    }
  })

  // A psql session holding the lock until release() is called.
  async function holdLock() {
    const session = spawn('psql', ['-h', join(backend.dataDir, 'run'), '-U', 'postgres', '-d', 'postgres', '-v', 'ON_ERROR_STOP=1', '-At'], { stdio: ['pipe', 'pipe', 'inherit'] })
    const exited = once(session, 'exit')
    let output = ''
    session.stdout.setEncoding('utf8').on('data', (text) => (output += text))
    session.stdin.write(`select pg_advisory_lock(${lockKey}), 'held';\n`)
    await until([], () => output.includes('held'), 'the advisory lock')
    return async () => {
      session.stdin.end(`select pg_advisory_unlock(${lockKey});\n`)
      await exited
    }
  }

  test('row changes reach their subscribers while every connection of the table API waits on the database', async () => {
    const got = []
    const channel = users.ann.sb.channel('beside-busy-api')
      .on('postgres_changes', { event: 'INSERT', schema: 'public', table: 'rt_notes', filter: 'body=eq.beside-busy-api' }, (c) => got.push(c.new.n))
    await subscribed(channel)
    const release = await holdLock()
    let calls = []
    try {
      // More calls than the server has request workers, so the requests' pool is taken whole;
      // then() sends each at once.
      calls = Array.from({ length: 40 }, () => users.ann.sb.rpc('rt_wait_for_test').then((result) => result))
      const waiting = () => psql(`select count(*) from pg_stat_activity
                                  where application_name = 'reelmark-backend' and wait_event_type = 'Lock'`)
      // The requests' pool holds ten connections.
      await settled(async () => Number(await waiting()) >= 10, 'every connection of the requests\' pool waiting on the lock')
      await psql(`insert into public.rt_notes (owner, body, n) values ('${users.ann.id}', 'beside-busy-api', 1)`)
      await until(got, (list) => list.length === 1, 'the row change while the table API is busy', 20000)
      assert.deepEqual(got, [1])
    } finally {
      await release()
    }
    for (const call of await Promise.all(calls)) assert.equal(call.error, null)
    await users.ann.sb.removeChannel(channel)
  })
})

describe('bursts of row changes', () => {
  // The table's read policy asks a gate of the test's own: it refuses callers listed in
  // rt_burst_hold, and fails the first call after the test arms its counter. Both make the
  // database work of a delivery batch fail, as a lost connection or a busy database would.
  before(async () => {
    await psql(`
      create table public.rt_burst (id bigint generated always as identity primary key, owner uuid not null, n int not null);
      create table public.rt_burst_hold (uid uuid primary key);
      create sequence public.rt_burst_calls;
      create function public.rt_burst_gate() returns boolean language plpgsql security definer set search_path = '' as $$
      begin
        if exists (select from public.rt_burst_hold h where h.uid = (select auth.uid())) then
          raise exception 'held by the test';
        end if;
        if nextval('public.rt_burst_calls') = 1 then
          raise exception 'forced failure for the test';
        end if;
        return true;
      end $$;
      grant execute on function public.rt_burst_gate() to authenticated;
      alter table public.rt_burst enable row level security;
      create policy rt_burst_own on public.rt_burst for select to authenticated
        using (owner = (select auth.uid()) and (select public.rt_burst_gate()));
      select setval('public.rt_burst_calls', 100);`)
  })

  async function health(target) {
    const response = await fetch(`${target.url}/realtime/v1/api/health`, { headers: { apikey: target.anonKey } })
    assert.equal(response.status, 200)
    return response.json()
  }

  test('a burst in one statement reaches every subscriber on two backends whole and in order; failed checks are tried again, and nothing is cleaned away before the slowest backend has it', async () => {
    const url = `postgresql:///postgres?host=${encodeURIComponent(join(backend.dataDir, 'run'))}&user=postgres`
    const second = await startBackend({ databaseUrl: url })
    const clients = []
    try {
      const cy = await signedInUser('cy-burst', second)
      const subscribers = [
        ...await Promise.all([1, 2, 3].map(() => sessionOf(users.ann, backend))).then((list) => list.map((sb) => ({ owner: users.ann.id, sb }))),
        ...await Promise.all([1, 2].map(() => sessionOf(cy, second))).then((list) => list.map((sb) => ({ owner: cy.id, sb }))),
      ]
      for (const subscriber of subscribers) {
        clients.push(subscriber.sb)
        subscriber.got = []
        subscriber.channel = subscriber.sb.channel('burst')
          .on('postgres_changes', { event: 'INSERT', schema: 'public', table: 'rt_burst' }, (c) => subscriber.got.push(c.new.n))
      }
      await Promise.all(subscribers.map((s) => subscribed(s.channel)))

      // Cy's backend cannot check anything until released; the first check on Ann's fails.
      await psql(`insert into public.rt_burst_hold values ('${cy.id}'); select setval('public.rt_burst_calls', 1, false);`)
      const rows = 3000
      await psql(`insert into public.rt_burst (owner, n)
                  select case when i % 2 = 0 then '${users.ann.id}'::uuid else '${cy.id}'::uuid end, i from generate_series(1, ${rows}) i`)
      const expected = (owner) => Array.from({ length: rows }, (_, i) => i + 1).filter((n) => (n % 2 === 0) === (owner === users.ann.id))
      const anns = subscribers.filter((s) => s.owner === users.ann.id)
      const cys = subscribers.filter((s) => s.owner === cy.id)
      const counts = (list) => () => `the burst at ${list.map((s) => s.got.length).join(', ')} of ${rows / 2} changes`
      await settled(async () => anns.every((s) => s.got.length >= rows / 2), counts(anns), 60000)
      for (const s of anns) assert.deepEqual(s.got, expected(users.ann.id))
      assert.match(backend.stderr(), /checking \d+ row change\(s\) failed \(attempt 1\).*forced failure for the test/)
      assert.match(backend.stderr(), /row change\(s\) checked on attempt 2/)
      assert.deepEqual(await health(backend), { name: 'reelmark-realtime', description: 'Reelmark realtime service', row_changes_waiting: 0, row_change_lag_ms: 0 })

      // Ann's backend has delivered the burst and cleaned up since, yet the changes Cy's backend
      // still owes are kept; that backend says it lags.
      const burstEnd = await psql(`select max(xact) from realtime.changes where table_name = 'rt_burst'`)
      const annPassedAt = () => psql(`select seen_at from realtime.feed_positions where delivered_before > '${burstEnd}'::xid8`)
      let passedAt = ''
      await settled(async () => (passedAt = await annPassedAt()) !== '', 'Ann\'s backend recording a position past the burst')
      // Its next record comes with a clean-up.
      await settled(async () => (await annPassedAt()) !== passedAt, 'Ann\'s backend recording its position again')
      assert.equal(await psql(`select count(*) from realtime.changes where table_name = 'rt_burst'`), String(rows))
      await until([second], () => /row changes are \d+ ms behind \(\d+ waiting to be delivered\)/.test(second.stderr()), 'the lag warning', 30000)
      const lagging = await health(second)
      assert.ok(lagging.row_changes_waiting > 0 && lagging.row_change_lag_ms >= 5000, JSON.stringify(lagging))
      assert.ok(cys.every((s) => s.got.length === 0))

      await psql(`delete from public.rt_burst_hold`)
      await settled(async () => cys.every((s) => s.got.length >= rows / 2), counts(cys), 60000)
      for (const s of cys) assert.deepEqual(s.got, expected(cy.id))
      // Once both backends have it, the burst is cleaned away.
      await settled(async () => (await psql(`select count(*) from realtime.changes where table_name = 'rt_burst'`)) === '0', 'the delivered burst cleaned away')
    } finally {
      for (const sb of clients) await sb.removeAllChannels()
      await second.stop()
    }
  })
})

describe('bad input and slow readers', () => {
  // A raw socket speaking protocol 2.0.0, to send what the client library never would.
  async function rawSocket() {
    const ws = new WebSocket(`${backend.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=${backend.anonKey}&vsn=2.0.0`)
    const received = []
    ws.on('message', (data, binary) => received.push(binary ? data : JSON.parse(data.toString())))
    await new Promise((resolve, reject) => { ws.once('open', resolve); ws.once('error', reject) })
    return { ws, received }
  }

  test('malformed frames, unknown topics and oversized messages get errors and the socket goes on', async () => {
    const { ws, received } = await rawSocket()
    ws.send('not json')
    ws.send(JSON.stringify({ topic: 'x' }))
    ws.send(JSON.stringify(['1', '2', 'realtime:nowhere', 'broadcast', { type: 'broadcast', event: 'e', payload: {} }]))
    ws.send(JSON.stringify(['1', '3', 'realtime:big', 'broadcast', { type: 'broadcast', event: 'e', payload: { text: 'y'.repeat(2 * 1024 * 1024) } }]))
    ws.send(JSON.stringify([null, '4', 'phoenix', 'heartbeat', {}]))
    await until(received, (list) => list.length === 5, 'five answers')
    ws.close()
    const [notJson, notArray, unmatched, tooBig, heartbeat] = received
    assert.deepEqual([notJson[2], notJson[3], notJson[4].status], ['phoenix', 'system', 'error'])
    assert.match(notJson[4].message, /not valid JSON/)
    assert.match(notArray[4].message, /JSON array/)
    assert.deepEqual(unmatched, ['1', '2', 'realtime:nowhere', 'phx_reply', { status: 'error', response: { reason: 'unmatched topic' } }])
    assert.deepEqual(tooBig.slice(0, 4), ['1', '3', 'realtime:big', 'phx_reply'])
    assert.match(tooBig[4].response.reason, /larger than the limit of 1048576 bytes/)
    assert.deepEqual(heartbeat, [null, '4', 'phoenix', 'phx_reply', { status: 'ok', response: {} }])
  })

  test('a subscriber that stops reading is closed with the reason; the others keep receiving', async () => {
    const slow = await rawSocket()
    slow.ws.send(JSON.stringify(['1', '1', 'realtime:flood', 'phx_join', { config: {} }]))
    await until(slow.received, (list) => list.length === 1, 'the join reply')
    const closed = new Promise((resolve) => slow.ws.once('close', (code, reason) => resolve([code, reason.toString()])))
    slow.ws._socket.pause() // stops reading; the server's queue for it fills

    const got = []
    const reader = users.ben.sb.channel('flood').on('broadcast', { event: 'chunk' }, () => got.push(1))
    // Acknowledged sends pace the sender, so this process reads its own subscriber meanwhile.
    const sender = users.ann.sb.channel('flood', { config: { broadcast: { ack: true } } })
    await Promise.all([subscribed(reader), subscribed(sender)])
    const chunk = 'z'.repeat(200 * 1024)
    const count = 200 // 40 MB for the slow socket: more than its queue and the socket buffers hold
    for (let i = 0; i < count; i++) assert.equal(await sender.send({ type: 'broadcast', event: 'chunk', payload: { chunk } }), 'ok')
    await until(got, (list) => list.length === count, 'every chunk at the reading subscriber')
    slow.ws._socket.resume()
    const [code, reason] = await closed
    assert.equal(code, 1008)
    assert.match(reason, /reads too slowly/)
    await users.ann.sb.removeChannel(sender)
    await users.ben.sb.removeChannel(reader)
  })
})

describe('a promoted standby', () => {
  // A standby keeps no usable copy of an unlogged sequence: after a failover its nextval fails,
  // and with it every write to a table somebody subscribed to.
  test('finds every sequence logged, the ids of captured changes and relayed messages among them', async () => {
    const unlogged = await psql("select coalesce(string_agg(oid::regclass::text, ', ' order by oid), '') from pg_class where relkind = 'S' and relpersistence = 'u'")
    assert.equal(unlogged, '')
  })
})
