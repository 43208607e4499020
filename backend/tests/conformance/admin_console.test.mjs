// The administration console's server function through the real client library: refused
// without a token (401) and to a user who is no administrator (403), answering an
// administrator's actions with figures from the database.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { readdir, readFile } from 'node:fs/promises'
import { join } from 'node:path'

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

// Every action of the console with a body it accepts from an administrator.
const everyAction = (target) => [
  { action: 'overview_stats', days: 7 },
  { action: 'list_users', page: 1, per_page: 20, exclusion: 'all', search: null },
  { action: 'get_user_detail', target_user_id: target },
  { action: 'set_excluded_from_metrics', target_user_id: target, excluded_from_metrics: false },
  { action: 'set_test_account', target_user_id: target, is_test_account: false },
  { action: 'send_password_reset', target_user_id: target },
  { action: 'email_engagement_summary', start: '2026-01-01T00:00:00Z', end: '2026-02-01T00:00:00Z' },
  { action: 'list_user_emails', target_user_id: target },
  { action: 'list_user_email_events', resend_email_id: 'message-1' },
]

async function mailsTo(address) {
  const outbox = join(backend.dataDir, 'outbox')
  const names = (await readdir(outbox).catch(() => [])).filter((n) => n.endsWith('.eml'))
  const texts = await Promise.all(names.map((name) => readFile(join(outbox, name), 'utf8')))
  return texts.filter((text) => text.includes(`\r\nTo: ${address}\r\n`))
}

const listUsers = (client, fields) =>
  adminAction(client, { action: 'list_users', page: 1, per_page: 20, exclusion: 'all', search: null, ...fields })

before(async () => {
  backend = await startBackend()
  service = backend.serviceClient()
  boss = await backend.signedInUser('boss')
  member = await backend.signedInUser('member')
  assert.equal((await service.from('app_administrators').insert({ user_id: boss.id })).error, null)
})

after(() => backend.stop())

describe('admin-actions', () => {
  test('refuses every action to a caller without a token and to a user who is no administrator', async () => {
    for (const body of everyAction(member.id)) {
      const anonymous = await adminAction(backend.client(), body)
      assert.equal(anonymous.status, 401, body.action)
      assert.equal(typeof anonymous.body.error, 'string')
      const refused = await adminAction(member.sb, body)
      assert.deepEqual(refused, { status: 403, body: { error: 'this account is not an application administrator' } }, body.action)
    }
    assert.deepEqual(await mailsTo(member.email), [], 'a refused reset mails nobody')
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

  test('list_users pages every account with whole-platform totals and filters by population', async () => {
    const hidden = await backend.signedInUser('hidden')
    assert.equal((await service.from('profiles').update({ excluded_from_metrics: true }).eq('id', hidden.id)).error, null)
    const all = await listUsers(boss.sb, {})
    assert.equal(all.status, 200)
    assert.equal(all.body.applied.scope, 'population')
    assert.equal(all.body.stats.total_users, all.body.stats.counted_users + all.body.stats.excluded_users)
    assert.equal(all.body.total, all.body.stats.total_users)
    const excluded = await listUsers(boss.sb, { exclusion: 'excluded' })
    assert.ok(excluded.body.users.every((user) => user.excluded_from_metrics || user.is_test_account))
    assert.ok(excluded.body.users.some((user) => user.id === hidden.id))
    const real = await listUsers(boss.sb, { exclusion: 'real' })
    assert.ok(!real.body.users.some((user) => user.id === hidden.id))
    assert.equal(real.body.total, all.body.stats.counted_users)

    const paged = await listUsers(boss.sb, { per_page: 1, page: 2 })
    assert.equal(paged.body.users.length, 1)
    assert.equal(paged.body.total_pages, all.body.total)
    const row = all.body.users.find((user) => user.id === boss.id)
    assert.deepEqual(row.usage, { projects_count: 0, collaborators_count: 0, pdf_exports_count: 0 })
    assert.equal((await listUsers(boss.sb, { exclusion: 'some' })).status, 400)
  })

  test('search text matches as plain text: wildcards and filter punctuation never widen or break it', async () => {
    const stamp = Date.now()
    const odd = await backend.signedInUser('odd', { email: `odd_100%(a,b)-${stamp}@example.com` })
    const plain = await backend.signedInUser('plain', { email: `oddx1000ab-${stamp}@example.com` })
    const ids = async (search) => {
      const answer = await listUsers(boss.sb, { search })
      assert.equal(answer.status, 200, search)
      return answer.body.users.map((user) => user.id)
    }
    for (const search of ['_100%', '%(a,b)', '(a,b)-', 'ODD_100%']) {
      assert.deepEqual(await ids(search), [odd.id], search)
    }
    for (const search of ['%', '_', ',', '(', ')', '%%', '*']) {
      const found = await ids(search)
      assert.ok(!found.includes(plain.id), `${search} matches only addresses that hold it`)
    }
    assert.deepEqual(await ids(`  odd_100%(a,b)-${stamp}  `), [odd.id], 'the text is trimmed')
  })

  test('the account switches and the detail read and write the profile', async () => {
    const person = await backend.signedInUser('person')
    const excluded = await adminAction(boss.sb, { action: 'set_excluded_from_metrics', target_user_id: person.id, excluded_from_metrics: true })
    assert.deepEqual(excluded.body, { id: person.id, excluded_from_metrics: true, is_test_account: false })
    const tested = await adminAction(boss.sb, { action: 'set_test_account', target_user_id: person.id, is_test_account: true })
    assert.equal(tested.body.is_test_account, true)
    const detail = await adminAction(boss.sb, { action: 'get_user_detail', target_user_id: person.id })
    assert.equal(detail.status, 200)
    assert.equal(detail.body.email, person.email)
    assert.equal(detail.body.profile.is_test_account, true)
    assert.equal(detail.body.profile.excluded_from_metrics, true)
    assert.ok('last_seen_at' in detail.body.profile && 'last_sign_in_at' in detail.body)

    assert.equal((await adminAction(boss.sb, { action: 'set_test_account', target_user_id: person.id, is_test_account: 'yes' })).status, 400)
    const missing = await adminAction(boss.sb, { action: 'get_user_detail', target_user_id: '00000000-0000-4000-8000-000000000000' })
    assert.equal(missing.status, 404)
    assert.equal((await adminAction(boss.sb, { action: 'get_user_detail', target_user_id: 'not-an-id' })).status, 400)
  })

  test('a password reset goes to the address the account holds, whatever address the request names', async () => {
    const person = await backend.signedInUser('resettable')
    const bystander = await backend.signedInUser('bystander')
    const sent = await adminAction(boss.sb, { action: 'send_password_reset', target_user_id: person.id, email: bystander.email })
    assert.deepEqual(sent, { status: 200, body: { sent: true } })
    assert.equal((await mailsTo(person.email)).length, 1)
    assert.deepEqual(await mailsTo(bystander.email), [])
    assert.equal((await adminAction(boss.sb, { action: 'send_password_reset', email: bystander.email })).status, 400)
    assert.deepEqual(await mailsTo(bystander.email), [])
  })

  test('the e-mail actions answer their fields and refuse a range that ends before it starts', async () => {
    const summary = await adminAction(boss.sb, {
      action: 'email_engagement_summary',
      start: new Date(Date.now() - 86400000).toISOString(),
      end: new Date(Date.now() + 86400000).toISOString(),
    })
    assert.equal(summary.status, 200)
    assert.ok(Array.isArray(summary.body.rows))
    const backwards = await adminAction(boss.sb, { action: 'email_engagement_summary', start: '2026-02-01T00:00:00Z', end: '2026-01-01T00:00:00Z' })
    assert.equal(backwards.status, 400)
    assert.deepEqual((await adminAction(boss.sb, { action: 'list_user_emails', target_user_id: member.id })).body, { emails: [] })
    assert.deepEqual((await adminAction(boss.sb, { action: 'list_user_email_events', resend_email_id: 'x' })).body, { events: [] })
  })

  test('a mailed call sheet counts as a tracked e-mail of its kind, sent to its recipient, and its opening counts', async () => {
    const sender = await backend.signedInUser('sender')
    const recipient = await backend.signedInUser('recipient')
    const ok = (result) => {
      assert.equal(result.error, null, result.error?.message)
      return result.data
    }
    const workspaceId = ok(await sender.sb.from('workspaces').select('id').eq('type', 'personal').single()).id
    const projectId = ok(await sender.sb.from('projects').insert({ title: 'Night shoot', user_id: sender.id, workspace_id: workspaceId }).select('id').single()).id
    const sheetId = ok(await sender.sb.from('callsheets').insert({ project_id: projectId, title: 'Day 1' }).select('id').single()).id
    const link = ok(await sender.sb.from('callsheet_share_links').insert({ callsheet_id: sheetId }).select('id, token').single())
    ok(await sender.sb.rpc('publish_callsheet_version', { p_callsheet_id: sheetId, p_snapshot: { title: 'Day 1' } }))
    const start = new Date(Date.now() - 60000).toISOString()
    ok(await sender.sb.functions.invoke('send-callsheet-email', { body: { share_link_id: link.id, recipient_emails: [recipient.email, 'crew@example.com'] } }))

    const { tracking_token: tracking } = ok(await service.from('callsheet_email_recipients').select('tracking_token').eq('recipient_email', recipient.email).single())
    ok(await backend.client().rpc('record_callsheet_open', { p_token: link.token, p_tracking_token: tracking }))

    const end = new Date(Date.now() + 60000).toISOString()
    const summary = await adminAction(boss.sb, { action: 'email_engagement_summary', start, end })
    const callsheets = summary.body.rows.find((row) => row.kind === 'callsheet')
    assert.deepEqual({ sent: callsheets.sent, opened: callsheets.opened }, { sent: 2, opened: 1 })
    const pulse = (await adminAction(boss.sb, { action: 'overview_stats', days: 7, include_test: true })).body.email_pulse_7d
    assert.ok(pulse.sent >= 2 && pulse.opened >= 1)

    const mails = (await adminAction(boss.sb, { action: 'list_user_emails', target_user_id: recipient.id })).body.emails
    assert.equal(mails.length, 1)
    assert.equal(mails[0].kind, 'callsheet')
    assert.equal(mails[0].to_email, recipient.email)
    assert.equal(mails[0].open_count, 1)
    assert.ok(mails[0].first_opened_at)
    assert.deepEqual((await adminAction(boss.sb, { action: 'list_user_emails', target_user_id: sender.id })).body.emails, [])
  })
})
