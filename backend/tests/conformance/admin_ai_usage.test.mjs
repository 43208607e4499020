// The console's AI usage through the real client library: every answered model call is
// recorded with the caller, the model and the tokens and cost it reported, and admin_ai_usage
// sums them for administrators only.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { createServer } from 'node:http'

import { startBackend } from '../support/backend.mjs'

let backend
let stand
let boss
let member

// A model endpoint that answers one contact and reports what the call cost.
before(async () => {
  stand = createServer((req, res) => {
    req.resume()
    req.on('end', () => {
      res.writeHead(200, { 'content-type': 'application/json' })
      res.end(JSON.stringify({
        contacts: [{ full_name: 'Lena Park' }],
        model: 'vision-small',
        usage: { prompt_tokens: 1200, completion_tokens: 300, cost: 0.0042 },
      }))
    })
  })
  await new Promise((resolve) => stand.listen(0, '127.0.0.1', resolve))
  backend = await startBackend({ env: { REELMARK_IMPORT_MODEL_URL: `http://127.0.0.1:${stand.address().port}/model` } })
  boss = await backend.signedInUser('boss')
  member = await backend.signedInUser('member')
  assert.equal((await backend.serviceClient().from('app_administrators').insert({ user_id: boss.id })).error, null)
})

after(async () => {
  await backend?.stop()
  stand?.close()
})

const importContacts = (user) =>
  user.sb.functions.invoke('ai-smart-import', { body: { mode: 'contacts', content_type: 'image', content: 'data:image/png;base64,iVBORw0KGgo=' } })

describe('admin_ai_usage', () => {
  test('is refused to a user who is no administrator and to a caller without a token', async () => {
    const refused = await member.sb.rpc('admin_ai_usage', { days_in: 30 })
    assert.equal(refused.error?.code, '42501')
    const anonymous = await backend.client().rpc('admin_ai_usage', { days_in: 30 })
    assert.notEqual(anonymous.error, null)
    assert.equal(anonymous.data, null)
  })

  test('sums the recorded model calls per day, feature, model and account', async () => {
    const empty = await boss.sb.rpc('admin_ai_usage', { days_in: 7 })
    assert.equal(empty.error, null)
    assert.deepEqual(empty.data.totals, { cost: 0, calls: 0, total_tokens: 0, prompt_tokens: 0, completion_tokens: 0 })
    assert.equal(empty.data.daily.length, 7)
    assert.deepEqual(empty.data.by_feature, [])

    assert.equal((await importContacts(member)).error, null)
    assert.equal((await importContacts(member)).error, null)
    assert.equal((await importContacts(boss)).error, null)

    const { data, error } = await boss.sb.rpc('admin_ai_usage', { days_in: 7 })
    assert.equal(error, null)
    assert.equal(data.totals.calls, 3)
    assert.equal(data.totals.prompt_tokens, 3600)
    assert.equal(data.totals.completion_tokens, 900)
    assert.equal(data.totals.total_tokens, 4500)
    assert.ok(Math.abs(data.totals.cost - 0.0126) < 1e-9)
    assert.deepEqual(data.daily.at(-1), { date: new Date().toISOString().slice(0, 10), cost: data.totals.cost, calls: 3 })
    assert.deepEqual(data.by_feature.map((row) => [row.feature, row.calls]), [['smart_import', 3]])
    assert.deepEqual(data.by_model.map((row) => [row.model, row.total_tokens]), [['vision-small', 4500]])
    assert.deepEqual(data.by_account.map((row) => [row.account_id, row.calls]), [[member.id, 2], [boss.id, 1]])
    assert.ok(Date.parse(data.period.end) <= Date.now())

    assert.equal((await boss.sb.rpc('admin_ai_usage', { days_in: 0 })).error?.code, '22023')
  })
})
