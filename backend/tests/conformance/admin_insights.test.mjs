// The console's insights through the real client library: refused with the insight codes to
// callers who are not administrators, funnels and milestones counted from what the application
// records, and the acquisition insights reported as not configured on a server without an
// analytics service.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { crewedProject, startBackend } from '../support/backend.mjs'

let backend
let service
let boss
let member

async function insight(client, body) {
  const { data, error } = await client.functions.invoke('admin-insights', { body: { days: 30, include_test: false, ...body } })
  if (!error) return { status: 200, body: data }
  return { status: error.context.status, body: await error.context.json() }
}

before(async () => {
  backend = await startBackend()
  service = backend.serviceClient()
  boss = await backend.signedInUser('boss')
  member = await backend.signedInUser('member')
  assert.equal((await service.from('app_administrators').insert({ user_id: boss.id })).error, null)
})

after(() => backend.stop())

describe('admin-insights', () => {
  test('answers the insight codes to callers who may not ask and to questions it cannot answer', async () => {
    const cases = [
      [backend.client(), { query: 'signup_retention' }, 401, 'unauthorized'],
      [member.sb, { query: 'signup_retention' }, 403, 'forbidden'],
      [member.sb, { query: 'user_engagement', user_id: member.id }, 403, 'forbidden'],
      [boss.sb, { query: 'top_secret' }, 400, 'unknown_query'],
      [boss.sb, { query: 'funnel_onboarding', days: 0 }, 400, 'invalid_parameter'],
      [boss.sb, { query: 'user_milestones' }, 400, 'invalid_parameter'],
      [boss.sb, { query: 'user_milestones', user_id: 'nobody' }, 400, 'invalid_parameter'],
      [boss.sb, { query: 'acquisition_conversion' }, 503, 'not_configured'],
      [boss.sb, { query: 'acquisition_sources' }, 503, 'not_configured'],
    ]
    for (const [client, body, status, code] of cases) {
      const answer = await insight(client, body)
      assert.equal(answer.status, status, JSON.stringify(body))
      assert.equal(answer.body.code, code, JSON.stringify(body))
      assert.equal(typeof answer.body.message, 'string')
    }
  })

  test('funnels and milestones follow what an account did, in order', async () => {
    const maker = await backend.signedInUser('maker')
    const tourDone = await service.from('user_onboarding').upsert({
      user_id: maker.id, status: 'completed', started_at: new Date().toISOString(), completed_at: new Date().toISOString(),
    })
    assert.equal(tourDone.error, null)
    await crewedProject(backend, maker, 'First film')
    // A project made before its maker finished onboarding is outside the ordered chain.
    const early = await backend.signedInUser('early')
    await crewedProject(backend, early, 'Too soon')
    assert.equal((await service.from('user_onboarding').upsert({ user_id: early.id, status: 'completed', completed_at: new Date().toISOString() })).error, null)

    const first = await insight(boss.sb, { query: 'funnel_first_project' })
    assert.equal(first.status, 200)
    assert.equal(first.body.ok, true)
    assert.deepEqual(first.body.cutover, { at: '2026-08-03T23:08:50Z', commit: '995f5f4a' })
    const [signedUp, onboarded, created] = first.body.data.steps
    assert.deepEqual(first.body.data.steps.map((step) => step.key), ['sign_up', 'onboarding_completed', 'first_project_created'])
    assert.ok(signedUp.people >= 4)
    assert.equal(onboarded.people, 2)
    assert.equal(created.people, 1)
    assert.equal(first.body.data.drops.length, 2)
    assert.equal(first.body.data.drops.filter((drop) => drop.biggest).length, 1)
    assert.equal(first.body.data.drops[0].lost, signedUp.people - 2)
    assert.deepEqual(first.body.data.drops.map((drop) => drop.biggest), [true, false])
    assert.equal(first.body.data.overall_pct, 1 / signedUp.people)

    const milestones = await insight(boss.sb, { query: 'user_milestones', user_id: maker.id })
    assert.deepEqual(
      milestones.body.data.milestones.map((m) => [m.key, m.first_at !== null]),
      [['signed_up', true], ['onboarded', true], ['first_project', true], ['opened_project', false], ['produced_output', false]],
    )
    assert.equal(milestones.body.data.reached_count, 3)

    const engagement = await insight(boss.sb, { query: 'user_engagement', user_id: maker.id })
    assert.equal(engagement.body.data.days_since_last_activity, 0)
    assert.ok(engagement.body.data.total_events >= 3)
    assert.equal(engagement.body.data.active_days, 1)

    const daily = await insight(boss.sb, { query: 'user_activity_daily', user_id: maker.id, days: 30 })
    assert.equal(daily.body.data.days.length, 30)
    assert.equal(daily.body.data.days.at(-1).day, new Date().toISOString().slice(0, 10))
    assert.equal(daily.body.data.total_events, engagement.body.data.total_events)
    assert.ok(Date.parse(daily.body.window.start) < Date.parse(daily.body.window.end))
  })

  test('retention groups the range\'s sign-ups by week, and leaves excluded accounts out unless asked', async () => {
    const tester = await backend.signedInUser('tester')
    assert.equal((await service.from('profiles').update({ is_test_account: true }).eq('id', tester.id)).error, null)
    const real = await insight(boss.sb, { query: 'signup_retention' })
    const everyone = await insight(boss.sb, { query: 'signup_retention', include_test: true })
    const size = (answer) => answer.body.data.cohorts.reduce((sum, cohort) => sum + cohort.size, 0)
    assert.equal(size(everyone), size(real) + 1)
    const cohort = everyone.body.data.cohorts.at(-1)
    assert.equal(cohort.reliable, true)
    assert.equal(cohort.cells[0].offset, 0)
    assert.equal(cohort.cells[0].pct, cohort.cells[0].people / cohort.size)
  })
})
