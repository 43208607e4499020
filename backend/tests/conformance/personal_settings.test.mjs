// A user's own settings rows: notification choices only their owner reads or writes, and one
// length limit for handles.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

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

test('a user creates, reads and changes their own notification settings', async () => {
  const created = await ann.sb.from('notification_settings').insert({ user_id: ann.id }).select().single()
  assert.equal(created.error, null)
  assert.equal(created.data.notify_comments, null)
  assert.equal(created.data.email_digest_frequency, null)
  const changed = await ann.sb
    .from('notification_settings')
    .update({ notify_mentions: 'email_push', email_digest_frequency: '15min' })
    .eq('user_id', ann.id)
    .select('notify_mentions, email_digest_frequency')
  assert.equal(changed.error, null)
  assert.deepEqual(changed.data, [{ notify_mentions: 'email_push', email_digest_frequency: '15min' }])
})

test('nobody reads, creates or changes another user\'s notification settings', async () => {
  assert.equal((await bob.sb.from('notification_settings').insert({ user_id: bob.id, notify_uploads: 'email' })).error, null)

  const seen = await ann.sb.from('notification_settings').select('user_id').eq('user_id', bob.id)
  assert.deepEqual(seen.data, [])
  const forged = await ann.sb.from('notification_settings').insert({ user_id: bob.id })
  assert.equal(forged.error?.code, '42501')
  const changed = await ann.sb.from('notification_settings').update({ notify_uploads: 'off' }).eq('user_id', bob.id).select()
  assert.deepEqual(changed.data, [])
  const handedOver = await ann.sb.from('notification_settings').update({ user_id: bob.id }).eq('user_id', ann.id)
  assert.notEqual(handedOver.error, null)

  const bobs = await bob.sb.from('notification_settings').select('notify_uploads').eq('user_id', bob.id).single()
  assert.equal(bobs.data.notify_uploads, 'email')
  const anon = await backend.client().from('notification_settings').select('user_id')
  assert.ok(anon.error !== null || anon.data.length === 0)
})

test('a value outside the channels or frequencies is refused and the row keeps its value', async () => {
  for (const patch of [{ notify_comments: 'sms' }, { email_digest_frequency: 'weekly' }]) {
    const refused = await ann.sb.from('notification_settings').update(patch).eq('user_id', ann.id)
    assert.equal(refused.error?.code, '23514', JSON.stringify(patch))
  }
  const row = await ann.sb.from('notification_settings').select('notify_comments, email_digest_frequency').eq('user_id', ann.id).single()
  assert.deepEqual(row.data, { notify_comments: null, email_digest_frequency: '15min' })
})

test('a handle has at most 30 characters, wherever it is written or checked', async () => {
  const longest = 'a'.repeat(30)
  const tooLong = 'b'.repeat(31)
  assert.equal((await ann.sb.rpc('username_available', { p_username: tooLong })).data, false)
  assert.equal((await ann.sb.rpc('username_available', { p_username: longest })).data, true)

  const refused = await ann.sb.from('profiles').update({ username: tooLong }).eq('id', ann.id)
  assert.equal(refused.error?.code, '23514')
  assert.equal((await ann.sb.from('profiles').update({ username: longest }).eq('id', ann.id)).error, null)
})
