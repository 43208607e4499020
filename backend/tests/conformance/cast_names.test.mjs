// A project's cast holds one member per character, whatever the case, punctuation and spacing
// of its name; a database from before that rule keeps every cast row when it is upgraded, the
// later doubles of a character renamed apart.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'
import { cp, mkdtemp, rm } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'

import { sourceMigrations, startBackend } from '../support/backend.mjs'
import { ok } from '../support/fixtures.mjs'

const FOLDING = '0320_cast_name_folding.sql'

let backend
let admin
let owner

async function newProject(user, title) {
  const workspaceId = ok(await user.sb.from('workspaces').select('id').eq('type', 'personal').single()).id
  return ok(await user.sb.from('projects').insert({ title, user_id: user.id, workspace_id: workspaceId }).select('id').single()).id
}

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  owner = await backend.signedInUser('casting')
})

after(async () => {
  await backend?.stop()
})

test('a character written another way is refused as the same character', async () => {
  const projectId = await newProject(owner, 'Harbour Watch')
  ok(await owner.sb.from('project_cast').insert({ project_id: projectId, character_name: 'DETECTIVE  HALE!' }))
  for (const name of ['Detective Hale', 'detective hale', ' Detective. Hale ', 'Detective - Hale']) {
    const added = await owner.sb.from('project_cast').insert({ project_id: projectId, character_name: name })
    assert.equal(added.error?.code, '23505', name)
  }
  const stored = ok(await owner.sb.from('project_cast').select('character_name, character_name_norm').eq('project_id', projectId))
  assert.deepEqual(stored, [{ character_name: 'DETECTIVE  HALE!', character_name_norm: 'DETECTIVE HALE' }])
  // Other characters, and names with nothing left to compare, are still welcome.
  for (const name of ['Det. Hale', '!!!', '???'])
    ok(await owner.sb.from('project_cast').insert({ project_id: projectId, character_name: name }))
})

test('upgrading keeps every cast row whose names now fold together, the later ones renamed apart', async () => {
  const older = await mkdtemp(join(tmpdir(), 'reelmark-migrations-'))
  const dataDir = await mkdtemp(join(tmpdir(), 'reelmark-backend-'))
  try {
    await cp(sourceMigrations, older, { recursive: true })
    await rm(join(older, FOLDING))
    const before = await startBackend({ dataDir, migrations: older })
    const user = await before.signedInUser('legacy')
    const projectId = await newProject(user, 'Night Ferry')
    const names = ['Detective Hale', 'DETECTIVE  HALE!', 'detective. hale', 'Detective Hale 2', 'Mara']
    for (const character_name of names) ok(await user.sb.from('project_cast').insert({ project_id: projectId, character_name }))
    await before.stop()

    const upgraded = await startBackend({ dataDir, migrations: sourceMigrations })
    try {
      const rows = ok(
        await upgraded.serviceClient().from('project_cast').select('character_name, character_name_norm').eq('project_id', projectId).order('created_at'),
      )
      assert.deepEqual(rows, [
        { character_name: 'Detective Hale', character_name_norm: 'DETECTIVE HALE' },
        { character_name: 'DETECTIVE  HALE! (3)', character_name_norm: 'DETECTIVE HALE 3' },
        { character_name: 'detective. hale (4)', character_name_norm: 'DETECTIVE HALE 4' },
        { character_name: 'Detective Hale 2', character_name_norm: 'DETECTIVE HALE 2' },
        { character_name: 'Mara', character_name_norm: 'MARA' },
      ])
    } finally {
      await upgraded.stop()
    }
  } finally {
    await rm(older, { recursive: true, force: true })
    await rm(dataDir, { recursive: true, force: true, maxRetries: 5 })
  }
})
