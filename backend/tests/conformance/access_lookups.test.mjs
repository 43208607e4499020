// Row policies decide one row by looking up the caller's tie to that row's own project or
// workspace. A policy that instead asks whether the row is in a set the caller can reach (a
// set-returning function such as every readable project) builds that whole set on every
// statement, so reading one project would cost more the more projects the caller has.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'
import { execFile } from 'node:child_process'
import { join } from 'node:path'
import { promisify } from 'node:util'

import { startBackend } from '../support/backend.mjs'

let backend

before(async () => {
  backend = await startBackend()
})

after(async () => {
  await backend?.stop()
})

async function rows(sql) {
  const { stdout } = await promisify(execFile)('psql', [
    '-h', join(backend.dataDir, 'run'), '-U', 'postgres', '-d', 'postgres', '-v', 'ON_ERROR_STOP=1', '-At', '-c', sql,
  ])
  return stdout.split('\n').filter(Boolean)
}

test('no row policy asks a set-returning function of the caller\'s reach', async () => {
  const listing = await rows(`
    select n.nspname || '.' || c.relname || ' ' || p.polname || ': ' || f.proname
    from pg_policy p
    join pg_class c on c.oid = p.polrelid
    join pg_namespace n on n.oid = c.relnamespace
    join pg_proc f on f.proretset and f.pronamespace = 'public'::regnamespace
    where coalesce(pg_get_expr(p.polqual, p.polrelid), '') || ' ' || coalesce(pg_get_expr(p.polwithcheck, p.polrelid), '')
          ~ ('\\m' || f.proname || '\\(')
    order by 1`)
  assert.deepEqual(listing, [])
})

test('the policies\' lookups are the only way into the caller\'s ties: the table API does not serve them', async () => {
  const user = await backend.signedInUser('lookups')
  const { error } = await user.sb.schema('reelmark_access').from('project_ties').select('*')
  assert.equal(error?.code, 'PGRST106')
})
