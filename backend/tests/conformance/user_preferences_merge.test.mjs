// The preference object merged in the database: a page's patch keeps what other pages wrote,
// null removes a member, and each caller reaches only their own row.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

let backend
const users = []

before(async () => {
  backend = await startBackend()
  for (const name of ['ann', 'bob']) users.push(await backend.signedInUser(name))
})

after(async () => {
  await backend?.stop()
})

test('a patch merges into the stored object and keeps the members others wrote', async () => {
  const [ann] = users
  const first = await ann.sb.rpc('merge_user_preferences', { p_patch: { pdfExportPrefs: { paper: 'A4' }, globalViewPreferences: { gear: { showOwnerAddress: false } } } })
  assert.equal(first.error, null)
  const second = await ann.sb.rpc('merge_user_preferences', { p_patch: { globalViewPreferences: { people: { showOwnerAddress: true } }, pdfExportPrefs: { margin: null, paper: 'Letter' } } })
  assert.equal(second.error, null)
  const expected = { pdfExportPrefs: { paper: 'Letter' }, globalViewPreferences: { gear: { showOwnerAddress: false }, people: { showOwnerAddress: true } } }
  assert.deepEqual(second.data, expected)
  const row = await ann.sb.from('user_settings').select('shotlist_toolbar_config').eq('user_id', ann.id).single()
  assert.deepEqual(row.data.shotlist_toolbar_config, expected)
  const removed = await ann.sb.rpc('merge_user_preferences', { p_patch: { pdfExportPrefs: null } })
  assert.deepEqual(removed.data, { globalViewPreferences: expected.globalViewPreferences })
})

test('each caller merges into their own row only', async () => {
  const [ann, bob] = users
  assert.equal((await bob.sb.rpc('merge_user_preferences', { p_patch: { scheduleDetailColumns: ['a'] } })).error, null)
  const annRow = await ann.sb.from('user_settings').select('shotlist_toolbar_config').eq('user_id', ann.id).single()
  assert.equal('scheduleDetailColumns' in annRow.data.shotlist_toolbar_config, false)
  const bobSeenByAnn = await ann.sb.from('user_settings').select('user_id').eq('user_id', bob.id)
  assert.deepEqual(bobSeenByAnn.data, [])
})

test('a patch that is not an object, or a caller without a session, is refused', async () => {
  const [ann] = users
  const notObject = await ann.sb.rpc('merge_user_preferences', { p_patch: ['x'] })
  assert.equal(notObject.error?.code, '22023')
  const anon = await backend.client().rpc('merge_user_preferences', { p_patch: { a: 1 } })
  assert.notEqual(anon.error, null)
})

test('writers of different keys at once all keep their keys', async () => {
  const [ann] = users
  const writes = Array.from({ length: 8 }, (_, index) => ann.sb.rpc('merge_user_preferences', { p_patch: { [`concurrent${index}`]: { index } } }))
  for (const result of await Promise.all(writes)) assert.equal(result.error, null)
  const row = await ann.sb.from('user_settings').select('shotlist_toolbar_config').eq('user_id', ann.id).single()
  for (let index = 0; index < 8; index += 1) assert.deepEqual(row.data.shotlist_toolbar_config[`concurrent${index}`], { index })
})
