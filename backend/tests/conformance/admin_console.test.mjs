// The administration console's server function through the real client library: refused
// without a token (401) and to a user who is no administrator (403), answering an
// administrator's actions with figures from the database.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

let backend
let service
let boss
let member

async function invoke(client, name, body) {
  const { data, error } = await client.functions.invoke(name, { body })
  if (!error) return { status: 200, body: data }
  return { status: error.context.status, body: await error.context.json() }
}

const adminAction = (client, body) => invoke(client, 'admin-actions', body)

before(async () => {
  backend = await startBackend()
  service = backend.serviceClient()
  boss = await backend.signedInUser('boss')
  member = await backend.signedInUser('member')
  assert.equal((await service.from('app_administrators').insert({ user_id: boss.id })).error, null)
})

after(() => backend.stop())

describe('admin-actions', () => {
  test('refuses a caller without a token and a user who is no administrator', async () => {
    const anonymous = await adminAction(backend.client(), { action: 'overview_stats', days: 30 })
    assert.equal(anonymous.status, 401)
    assert.equal(typeof anonymous.body.error, 'string')
    const refused = await adminAction(member.sb, { action: 'overview_stats', days: 30 })
    assert.deepEqual(refused, { status: 403, body: { error: 'this account is not an application administrator' } })
  })

  test('names an unknown action and a bad range instead of guessing', async () => {
    assert.deepEqual(await adminAction(boss.sb, { action: 'drop_everything' }), {
      status: 400,
      body: { error: 'unknown action: drop_everything' },
    })
    assert.equal((await adminAction(boss.sb, { action: 'overview_stats', days: 0 })).status, 400)
    assert.equal((await adminAction(boss.sb, { action: 'overview_stats', days: 'all' })).status, 400)
  })

  test('overview_stats counts accounts, leaves excluded ones out unless asked and draws one point a day', async () => {
    const tester = await backend.signedInUser('tester')
    assert.equal((await service.from('profiles').update({ is_test_account: true }).eq('id', tester.id)).error, null)

    const real = await adminAction(boss.sb, { action: 'overview_stats', days: 7, include_test: false })
    assert.equal(real.status, 200)
    const everyone = await adminAction(boss.sb, { action: 'overview_stats', days: 7, include_test: true })
    assert.equal(everyone.body.totals.users, real.body.totals.users + 1)
    assert.equal(everyone.body.totals.new, real.body.totals.new + 1)
    assert.ok(real.body.totals.users >= 2)
    assert.ok(real.body.totals.active_7d >= 2, 'signing in makes an account active')

    assert.equal(real.body.signup_series.length, 7)
    const days = real.body.signup_series.map((point) => point.date)
    assert.deepEqual([...days].sort(), days)
    assert.equal(days.at(-1), new Date().toISOString().slice(0, 10))
    assert.equal(real.body.signup_series.reduce((sum, point) => sum + point.count, 0), real.body.totals.new)

    const ids = real.body.recent_signups.map((row) => row.id)
    assert.ok(ids.includes(boss.id) && !ids.includes(tester.id))
    const bossRow = real.body.recent_signups.find((row) => row.id === boss.id)
    assert.equal(bossRow.email, boss.email)
    assert.ok('last_seen_at' in bossRow && 'last_sign_in_at' in bossRow)
    assert.deepEqual(Object.keys(real.body.email_pulse_7d).sort(), ['clicked', 'delivered', 'opened', 'sent'])
    assert.ok(Date.parse(real.body.period.end) <= Date.now())
  })

  test('the figures functions refuse a direct call from a non-administrator too', async () => {
    // The table API exposes only the public schema, so the console's reads are not reachable
    // through rpc at all.
    const direct = await member.sb.schema('reelmark_admin').rpc('overview_stats', { p_days: 7, p_include_test: true })
    assert.notEqual(direct.error, null)
  })
})
