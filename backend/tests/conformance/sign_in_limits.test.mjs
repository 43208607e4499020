// Password sign-in refuses guessing after ten failures per address, with the same answer for an
// address that has an account and one that has none; and username_available tells a free
// handle from a taken one.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

const PASSWORD = 'Secret-Pass1'
let backend

before(async () => {
  backend = await startBackend()
})

after(async () => {
  await backend?.stop()
})

async function createAccount(name, metadata = {}) {
  const email = `${name}-${Date.now()}@example.com`
  const { data, error } = await backend.serviceClient().auth.admin.createUser({ email, password: PASSWORD, email_confirm: true, user_metadata: metadata })
  assert.equal(error, null)
  return { email, id: data.user.id }
}

async function failTenTimes(email) {
  const sb = backend.client()
  for (let i = 0; i < 10; i += 1) {
    const { error } = await sb.auth.signInWithPassword({ email, password: `wrong-${i}` })
    assert.equal(error?.code, 'invalid_credentials', `attempt ${i + 1}`)
  }
}

test('ten failures block the address, even for the right password, alike for known and unknown addresses', async () => {
  const known = await createAccount('guessed')
  const unknown = `nobody-${Date.now()}@example.com`
  await failTenTimes(known.email)
  await failTenTimes(unknown)
  const sb = backend.client()
  const answers = []
  for (const attempt of [{ email: known.email, password: PASSWORD }, { email: unknown, password: PASSWORD }]) {
    const { error } = await sb.auth.signInWithPassword(attempt)
    answers.push({ status: error?.status, code: error?.code, message: error?.message })
  }
  assert.deepEqual(answers[0], { status: 429, code: 'over_request_rate_limit', message: 'Too many sign-in attempts. Try again in a few minutes.' })
  assert.deepEqual(answers[1], answers[0])
})

test('a success clears earlier failures, and other addresses are untouched', async () => {
  const ann = await createAccount('ann')
  const bob = await createAccount('bob')
  const sb = backend.client()
  for (let i = 0; i < 9; i += 1) await sb.auth.signInWithPassword({ email: ann.email, password: 'wrong' })
  assert.equal((await sb.auth.signInWithPassword({ email: ann.email, password: PASSWORD })).error, null)
  for (let i = 0; i < 9; i += 1) await sb.auth.signInWithPassword({ email: ann.email, password: 'wrong' })
  assert.equal((await sb.auth.signInWithPassword({ email: ann.email, password: PASSWORD })).error, null)
  await failTenTimes(bob.email)
  assert.equal((await sb.auth.signInWithPassword({ email: ann.email, password: PASSWORD })).error, null)
})

test('username_available answers for free, taken, own and malformed handles', async () => {
  const holder = await createAccount('holder')
  const asker = await createAccount('asker')
  const handle = `taken_${Date.now()}`
  assert.equal((await backend.serviceClient().from('profiles').update({ username: handle }).eq('id', holder.id)).error, null)
  const sb = backend.client()
  assert.equal((await sb.auth.signInWithPassword({ email: asker.email, password: PASSWORD })).error, null)
  const available = async (name) => {
    const { data, error } = await sb.rpc('username_available', { p_username: name })
    assert.equal(error, null, name)
    return data
  }
  assert.equal(await available(`free_${Date.now()}`), true)
  assert.equal(await available(handle), false)
  assert.equal(await available('ab'), false)
  assert.equal(await available('Has.Dots'), false)
  const holderClient = backend.client()
  assert.equal((await holderClient.auth.signInWithPassword({ email: holder.email, password: PASSWORD })).error, null)
  assert.equal((await holderClient.rpc('username_available', { p_username: handle })).data, true, 'own handle')
  const anon = await backend.client().rpc('username_available', { p_username: 'anyone' })
  assert.notEqual(anon.error, null, 'a visitor without a session cannot probe handles')
})
