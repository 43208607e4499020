// Typed e-mail codes (sign-up confirmation, password reset) are refused after ten wrong ones per
// address within the window, counted across every code sent there, with one answer for an
// address that was sent codes and one that never was; a right code clears the count.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { mailTo } from '../../../e2e/web/support/outbox.mjs'
import { startBackend } from '../support/backend.mjs'

const PASSWORD = 'Secret-Pass1'
const BLOCKED = { status: 429, code: 'over_request_rate_limit', message: 'Too many code attempts. Try again in a few minutes.' }
let backend
let serial = 0

before(async () => {
  backend = await startBackend()
})

after(async () => {
  await backend?.stop()
})

function newEmail(label) {
  serial += 1
  return `${label}-${Date.now()}-${serial}@example.com`
}

const wrongCode = (code) => (code === '000000' ? '000001' : '000000')

// Each code takes fewer wrong tries than end it on its own, so only the address's count decides.
async function guessWrong(email, type, code, times) {
  const sb = backend.client()
  for (let i = 0; i < times; i += 1) {
    const { error } = await sb.auth.verifyOtp({ type, email, token: wrongCode(code) })
    assert.equal(error?.code, 'otp_expired', `wrong code ${i + 1} to ${email}`)
  }
}

function answerOf(error) {
  return error ? { status: error.status, code: error.code, message: error.message } : null
}

async function signUp(email) {
  assert.equal((await backend.client().auth.signUp({ email, password: PASSWORD })).error, null)
  return (await mailTo(backend, email)).code
}

async function resendSignUp(email, sent) {
  assert.equal((await backend.client().auth.resend({ type: 'signup', email })).error, null)
  return (await mailTo(backend, email, { skip: sent })).code
}

test('ten wrong codes block the address across fresh codes, alike for an address never sent one', async () => {
  const email = newEmail('guessed')
  const first = await signUp(email)
  await guessWrong(email, 'signup', first, 4)
  const second = await resendSignUp(email, 1)
  await guessWrong(email, 'signup', second, 4)
  const third = await resendSignUp(email, 2)
  await guessWrong(email, 'signup', third, 2)

  const fresh = await resendSignUp(email, 3)
  const blocked = await backend.client().auth.verifyOtp({ type: 'signup', email, token: fresh })
  assert.deepEqual(answerOf(blocked.error), BLOCKED, 'even the right code waits out the window')

  const stranger = newEmail('nobody')
  await guessWrong(stranger, 'signup', '123456', 10)
  const unknown = await backend.client().auth.verifyOtp({ type: 'signup', email: stranger, token: '123456' })
  assert.deepEqual(answerOf(unknown.error), answerOf(blocked.error))

  const reset = await backend.client().auth.verifyOtp({ type: 'recovery', email, token: '123456' })
  assert.deepEqual(answerOf(reset.error), BLOCKED, 'reset codes to that address share the count')

  const { data } = await backend.serviceClient().auth.admin.listUsers()
  assert.equal(data.users.find((user) => user.email === email).email_confirmed_at ?? null, null, 'nothing was confirmed')
})

test('a right code clears the count, and other addresses are untouched', async () => {
  const email = newEmail('careful')
  const first = await signUp(email)
  await guessWrong(email, 'signup', first, 4)
  const second = await resendSignUp(email, 1)
  await guessWrong(email, 'signup', second, 4)
  assert.equal((await backend.client().auth.verifyOtp({ type: 'signup', email, token: second })).error, null)

  const bystander = newEmail('bystander')
  await guessWrong(bystander, 'recovery', '123456', 10)

  // Without the clearing, these eight would make sixteen and block the reset.
  const sb = backend.client()
  assert.equal((await sb.auth.resetPasswordForEmail(email)).error, null)
  const recovery = (await mailTo(backend, email, { skip: 2 })).code
  await guessWrong(email, 'recovery', recovery, 4)
  assert.equal((await sb.auth.resetPasswordForEmail(email)).error, null)
  const again = (await mailTo(backend, email, { skip: 3 })).code
  await guessWrong(email, 'recovery', again, 4)
  const verified = await sb.auth.verifyOtp({ type: 'recovery', email, token: again })
  assert.equal(verified.error, null)
  assert.ok(verified.data.session.access_token)
})
