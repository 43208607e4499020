// Account erasure through admin-actions with the real client: the dry run changes nothing, the
// erasure removes the account's rows, workspaces, auth record and files (bytes on disk included)
// and keeps what survivors still use, the outside services' share stays an open obligation, and
// uploads whose owner is gone are found and swept.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { randomUUID } from 'node:crypto'
import { readdir } from 'node:fs/promises'
import { join } from 'node:path'
import { setTimeout as sleep } from 'node:timers/promises'

import { crewedProject, startBackend } from '../support/backend.mjs'

let backend
let service
let boss

async function act(client, body) {
  const { data, error } = await client.functions.invoke('admin-actions', { body })
  if (!error) return { status: 200, body: data }
  return { status: error.context.status, body: await error.context.json() }
}

const png = (text) => new Blob([text], { type: 'image/png' })
const bytesOnDisk = (bucket) => readdir(join(backend.dataDir, 'storage', bucket)).catch(() => [])
const fetchable = async (bucket, path) => (await service.storage.from(bucket).download(path)).error === null

// The files that appeared in a bucket's folder on disk while `write` ran.
async function newFilesOf(bucket, write) {
  const before = new Set(await bytesOnDisk(bucket))
  await write()
  return (await bytesOnDisk(bucket)).filter((name) => !before.has(name))
}

// Waits (bounded) until none of the files is on disk any more; the bytes go once the removal
// has committed.
async function goneFromDisk(bucket, files) {
  for (let waited = 0; waited < 10_000; waited += 50) {
    const left = new Set(await bytesOnDisk(bucket))
    if (files.every((name) => !left.has(name))) return true
    await sleep(50)
  }
  return false
}

// An account with a project of its own (with a collaborator), an avatar, a project file, a
// cover it put on a colleague's project and an edit of a colleague's document.
async function accountWithData(name) {
  const victim = await backend.signedInUser(name)
  const colleague = await backend.signedInUser(`${name}-colleague`)
  const ownProject = await crewedProject(backend, victim, `${name} film`, [{ user: colleague, role: 'editor' }])
  const theirProject = await crewedProject(backend, colleague, `${name} colleague film`, [{ user: victim, role: 'editor' }])
  const files = {
    avatar: `${victim.id}/face.png`,
    projectFile: `project/${ownProject}/still.png`,
    cover: `${victim.id}/${theirProject}/cover.png`,
  }
  const avatarBytes = await newFilesOf('avatars', async () => {
    assert.equal((await victim.sb.storage.from('avatars').upload(files.avatar, png('face'))).error, null)
  })
  assert.equal(avatarBytes.length, 1)
  assert.equal((await victim.sb.storage.from('reelmark-assets').upload(files.projectFile, png('still'))).error, null)
  assert.equal((await victim.sb.storage.from('project-covers').upload(files.cover, png('cover'))).error, null)
  const doc = await colleague.sb.from('documents')
    .insert({ project_id: theirProject, type: 'richdoc', title: 'Notes' }).select('id').single()
  assert.equal(doc.error, null)
  assert.equal((await service.from('documents').update({ updated_by: victim.id }).eq('id', doc.data.id)).error, null)
  // The colleague's document in the account's own project goes with that project.
  const lost = await colleague.sb.from('documents').insert({ project_id: ownProject, type: 'richdoc', title: 'Their notes' })
  assert.equal(lost.error, null)
  return { victim, colleague, ownProject, theirProject, files, avatarBytes, documentId: doc.data.id }
}

// What the database and storage hold of the account, read with the service key.
async function holdings(fixture) {
  const { victim, ownProject, theirProject, documentId, files } = fixture
  const rows = async (table, column, value) =>
    (await service.from(table).select('*', { count: 'exact', head: true }).eq(column, value)).count
  return {
    profiles: await rows('profiles', 'id', victim.id),
    workspaces: await rows('workspaces', 'owner_id', victim.id),
    projects: await rows('projects', 'id', ownProject),
    members: await rows('workspace_members', 'user_id', victim.id),
    collaborations: await rows('project_collaborators', 'user_id', victim.id),
    theirProject: await rows('projects', 'id', theirProject),
    ownProjectDocuments: await rows('documents', 'project_id', ownProject),
    document: (await service.from('documents').select('updated_by').eq('id', documentId).single()).data,
    account: (await service.auth.admin.getUserById(victim.id)).error === null,
    avatar: await fetchable('avatars', files.avatar),
    projectFile: await fetchable('reelmark-assets', files.projectFile),
    cover: await fetchable('project-covers', files.cover),
  }
}

before(async () => {
  backend = await startBackend()
  service = backend.serviceClient()
  boss = await backend.signedInUser('boss')
  assert.equal((await service.from('app_administrators').insert({ user_id: boss.id })).error, null)
})

after(() => backend.stop())

describe('who may call the erasure actions', () => {
  test('a non-administrator gets 403 and a caller without a session 401, and nothing changes', async () => {
    const plain = await backend.signedInUser('plain')
    const bodies = [
      { action: 'delete_user_account', target_user_id: boss.id, dry_run: true },
      { action: 'delete_user_account', target_user_id: boss.id, confirm_email: boss.email },
      { action: 'remove_storage_orphans' },
      { action: 'remove_storage_orphans', execute: true },
      { action: 'list_erasure_obligations' },
      { action: 'retry_erasure_obligation', target_user_id: boss.id },
    ]
    for (const body of bodies) {
      assert.equal((await act(plain.sb, body)).status, 403, body.action)
      assert.equal((await act(backend.client(), body)).status, 401, body.action)
    }
    assert.equal((await service.auth.admin.getUserById(boss.id)).error, null)
  })
})

describe('delete_user_account', () => {
  test('refuses the caller\'s own account, unknown accounts, bad ids and a wrong address', async () => {
    const fixture = await accountWithData('kept')
    const untouched = await holdings(fixture)
    const cases = [
      [{ target_user_id: boss.id, dry_run: true }, 400, /signed in with/],
      [{ target_user_id: boss.id, confirm_email: boss.email }, 400, /signed in with/],
      [{ target_user_id: randomUUID(), dry_run: true }, 404, /No account/],
      [{ target_user_id: 'not-an-id', dry_run: true }, 400, /target_user_id/],
      [{ target_user_id: fixture.victim.id }, 400, /confirm_email/],
      [{ target_user_id: fixture.victim.id, confirm_email: fixture.colleague.email }, 400, /does not match/],
      [{ target_user_id: fixture.victim.id, confirm_email: '' }, 400, /does not match/],
    ]
    for (const [fields, status, message] of cases) {
      const answer = await act(boss.sb, { action: 'delete_user_account', ...fields })
      assert.equal(answer.status, status, JSON.stringify(fields))
      assert.match(answer.body.error, message, JSON.stringify(fields))
    }
    assert.deepEqual(await holdings(fixture), untouched)
  })

  test('the dry run reports what would go and changes nothing', async () => {
    const fixture = await accountWithData('preview')
    const before = await holdings(fixture)
    const answer = await act(boss.sb, { action: 'delete_user_account', target_user_id: fixture.victim.id, dry_run: true })
    assert.equal(answer.status, 200)
    const preview = answer.body
    assert.equal(preview.email, fixture.victim.email)
    assert.deepEqual(preview.collateral, { owned_workspaces: 1, projects_destroyed: 1, other_members_displaced: 1, documents_by_others_destroyed: 1 })
    assert.equal(preview.rows_before.fk_backed['public.profiles'], 1)
    assert.equal(preview.rows_before.fk_backed['public.project_collaborators'], 1)
    assert.deepEqual(preview.rows_before.unconstrained['public.documents'], { rows: 1 })
    const counted = Object.values(preview.rows_before.fk_backed).reduce((a, n) => a + n, 0) +
      Object.values(preview.rows_before.unconstrained).reduce((a, t) => a + t.rows, 0)
    assert.equal(preview.rows_before.totals.all, counted)
    assert.deepEqual(preview.storage_removal, {
      planned: { objects: 3, to_remove: 2 },
      retained: [{ bucket_id: 'project-covers', object_name: fixture.files.cover, reason: 'used by a project that stays' }],
    })
    for (const system of ['posthog', 'resend']) {
      assert.match(preview.external_erasure[system].error, /configured/)
    }
    assert.deepEqual(await holdings(fixture), before)
    const again = await act(boss.sb, { action: 'delete_user_account', target_user_id: fixture.victim.id, dry_run: true })
    assert.deepEqual(again.body, preview, 'a second dry run sees the same')
  })

  test('the erasure removes the rows, workspaces, account and files and keeps what survivors use', async () => {
    const fixture = await accountWithData('erased')
    const typed = `  ${fixture.victim.email.toUpperCase()} `
    const answer = await act(boss.sb, { action: 'delete_user_account', target_user_id: fixture.victim.id, confirm_email: typed })
    assert.equal(answer.status, 200, JSON.stringify(answer.body))
    const outcome = answer.body
    assert.equal(outcome.email, fixture.victim.email)
    assert.equal(outcome.erasure_complete, true)
    assert.equal(outcome.workspaces_deleted, 1)
    assert.deepEqual(outcome.rows_after, { totals: { all: 0 }, fk_backed: {}, unconstrained: {} })
    assert.ok(outcome.rows_before.totals.all >= 6)
    assert.deepEqual(outcome.storage_removal, {
      planned: { objects: 3, to_remove: 2 },
      retained: [{ bucket_id: 'project-covers', object_name: fixture.files.cover, reason: 'used by a project that stays' }],
      executed: true,
      removed: 2,
    })
    assert.deepEqual(await holdings(fixture), {
      profiles: 0, workspaces: 0, projects: 0, members: 0, collaborations: 0,
      theirProject: 1,
      ownProjectDocuments: 0,
      document: { updated_by: null },
      account: false,
      avatar: false, projectFile: false, cover: true,
    })
    assert.equal(await goneFromDisk('avatars', fixture.avatarBytes), true, 'the avatar\'s bytes leave the disk')

    const outside = outcome.external_erasure
    assert.equal(outside.executed, true)
    assert.equal(outside.settled, false)
    assert.equal(outside.obligation_open, true)
    assert.match(outside.message, /obligation stays open/)
    for (const system of ['posthog', 'resend']) assert.equal(outside[system].status, 'pending')
  })

  test('an open obligation is listed and a retry never reports it settled', async () => {
    const fixture = await accountWithData('owed')
    const erased = await act(boss.sb, { action: 'delete_user_account', target_user_id: fixture.victim.id, confirm_email: fixture.victim.email })
    assert.equal(erased.status, 200)
    const listed = async () =>
      (await act(boss.sb, { action: 'list_erasure_obligations' })).body.obligations.find((o) => o.user_id === fixture.victim.id)
    assert.deepEqual(await listed(), {
      user_id: fixture.victim.id, email: fixture.victim.email, posthog_status: 'pending', resend_status: 'pending',
      canvas_status: 'pending', attempts: 0,
    })
    const retried = await act(boss.sb, { action: 'retry_erasure_obligation', target_user_id: fixture.victim.id })
    assert.equal(retried.status, 200)
    assert.equal(retried.body.settled, false)
    assert.match(retried.body.message, /cannot be reached/)
    assert.equal((await listed()).attempts, 1)
    assert.equal((await act(boss.sb, { action: 'retry_erasure_obligation', target_user_id: randomUUID() })).status, 404)
  })
})

describe('remove_storage_orphans', () => {
  test('the scan lists uploads of accounts that are gone without touching them; the sweep removes the unused ones', async () => {
    const gone = randomUUID()
    const stray = `${gone}/old-face.png`
    const shown = `${gone}/banner.png`
    assert.equal((await service.storage.from('avatars').upload(stray, png('stray'))).error, null)
    assert.equal((await service.storage.from('announcement-images').upload(shown, png('banner'))).error, null)
    const announced = await boss.sb.from('announcements').insert({ title: 'Banner', status: 'draft', image_path: shown })
    assert.equal(announced.error, null)

    const scan = async () => (await act(boss.sb, { action: 'remove_storage_orphans' })).body
    const first = await scan()
    assert.equal(first.remove_by_bucket.avatars.includes(stray), true)
    assert.deepEqual(first.retained.filter((r) => r.object_name === shown),
      [{ bucket_id: 'announcement-images', object_name: shown, reason: 'shown in an announcement' }])
    assert.equal(first.orphans, first.planned.to_remove + first.retained.length)
    assert.ok(first.planned.bytes_to_remove >= 'stray'.length)
    assert.deepEqual(await scan(), first, 'the scan changes nothing')
    assert.equal(await fetchable('avatars', stray), true)

    const sweep = await act(boss.sb, { action: 'remove_storage_orphans', execute: true })
    assert.equal(sweep.status, 200)
    assert.equal(sweep.body.removed, first.planned.to_remove)
    assert.equal(sweep.body.verified, true)
    assert.deepEqual(sweep.body.survivors, [])
    assert.equal(await fetchable('avatars', stray), false)
    assert.equal(await fetchable('announcement-images', shown), true)
    assert.equal((await scan()).planned.to_remove, 0)
  })
})
