// Server functions against the real client library, through the test-only function
// "test-probe" that the backend registers when REELMARK_TEST_FUNCTIONS=1: the caller's role and
// user reach the database, a 4xx answer reaches the caller with its status and body, mail goes
// to the outbox, and cross-origin preflights are answered.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'
import { readdir, readFile } from 'node:fs/promises'
import { join } from 'node:path'

import { FunctionsHttpError } from '@supabase/supabase-js'

import { startBackend } from '../support/backend.mjs'

let backend
let ann

before(async () => {
  backend = await startBackend({ env: { REELMARK_TEST_FUNCTIONS: '1' } })
  ann = await backend.signedInUser('ann')
})

after(async () => {
  await backend?.stop()
})

test('a function runs as the caller in the database', async () => {
  const signedIn = await ann.sb.functions.invoke('test-probe', { body: {} })
  assert.equal(signedIn.error, null)
  assert.deepEqual(signedIn.data, { role: 'authenticated', user_id: ann.id, database_role: 'authenticated', mailed: false })
  const anon = await backend.client().functions.invoke('test-probe', { body: {} })
  assert.deepEqual(anon.data, { role: 'anon', user_id: null, database_role: 'anon', mailed: false })
})

test('a 4xx answer reaches the caller with its status and body', async () => {
  const { data, error, response } = await ann.sb.functions.invoke('test-probe', { body: { status: 422 } })
  assert.equal(data, null)
  assert.ok(error instanceof FunctionsHttpError)
  assert.equal(error.context.status, 422)
  assert.equal(response.status, 422)
  assert.deepEqual(await error.context.json(), {
    role: 'authenticated',
    user_id: ann.id,
    database_role: 'authenticated',
    mailed: false,
    error: 'test-probe answered 422 as asked',
  })

  const bad = await ann.sb.functions.invoke('test-probe', { body: 'not json', headers: { 'content-type': 'application/json' } })
  assert.equal(bad.error.context.status, 400)
  assert.deepEqual(await bad.error.context.json(), { error: 'the request body must be a JSON object' })

  const unknown = await ann.sb.functions.invoke('no-such-function', { body: {} })
  assert.equal(unknown.error.context.status, 404)
  assert.deepEqual(await unknown.error.context.json(), { error: 'no server function is named "no-such-function"' })
})

test('mail a function sends lands in the outbox as one message file', async () => {
  const { data, error } = await ann.sb.functions.invoke('test-probe', { body: { mail_to: 'crew@example.com' } })
  assert.equal(error, null)
  assert.equal(data.mailed, true)
  const outbox = join(backend.dataDir, 'outbox')
  const files = (await readdir(outbox)).filter((name) => name.endsWith('.eml'))
  assert.equal(files.length, 1)
  const message = await readFile(join(outbox, files[0]), 'utf8')
  assert.match(message, /^To: crew@example\.com\r$/m)
  assert.match(message, /^Subject: Reelmark test message\r$/m)
})

test('a cross-origin preflight is answered without a key', async () => {
  const answer = await fetch(`${backend.url}/functions/v1/test-probe`, {
    method: 'OPTIONS',
    headers: {
      origin: 'http://localhost:17421',
      'access-control-request-method': 'POST',
      'access-control-request-headers': 'authorization, apikey, content-type, x-client-info',
    },
  })
  assert.equal(answer.status, 204)
  assert.equal(answer.headers.get('access-control-allow-origin'), '*')
  assert.match(answer.headers.get('access-control-allow-methods'), /POST/)
  assert.equal(answer.headers.get('access-control-allow-headers'), 'authorization, apikey, content-type, x-client-info')
})
