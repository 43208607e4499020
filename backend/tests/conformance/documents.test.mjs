// Documents through the real client library: folders that never take their documents with them,
// script documents, the files of a workspace document for every reader of the document, the
// purge outcome of a deletion, converting workspace documents into a project, documents in the
// project search, and the share-link guests' functions (guest-document-sync,
// guest-document-upload) next to the image proxy's address refusals.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

let backend
let admin
let anon
const users = {} // ann owns the project and the workspace, cy views the project, dee is a workspace member, ben a stranger
let projectId
let workspaceId

const blob = (bytes, type) => new Blob([bytes], { type })

async function call(name, body, client = anon) {
  const { data, error } = await client.functions.invoke(name, { body })
  if (!error) return { status: 200, body: data }
  return { status: error.context.status, body: await error.context.json() }
}

async function insertDocument(client, row) {
  const made = await client.from('documents').insert(row).select('*').single()
  assert.equal(made.error, null, made.error?.message)
  return made.data
}

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  anon = backend.client()
  for (const name of ['ann', 'ben', 'cy', 'dee']) users[name] = await backend.signedInUser(name)
  const workspace = await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()
  workspaceId = workspace.data.id
  const project = await users.ann.sb.from('projects')
    .insert({ title: 'Night Shoot', user_id: users.ann.id, workspace_id: workspaceId }).select('id').single()
  projectId = project.data.id
  assert.equal((await admin.from('project_collaborators').insert({ project_id: projectId, user_id: users.cy.id, role: 'viewer' })).error, null)
  assert.equal((await admin.from('workspace_members').insert({ workspace_id: workspaceId, user_id: users.dee.id, role: 'member' })).error, null)
})

after(async () => {
  await backend?.stop()
})

describe('folders', () => {
  test('follow the documents page: editors make them, viewers read them, strangers see nothing', async () => {
    const made = await users.ann.sb.from('document_folders').insert({ project_id: projectId, name: 'Drafts', created_by: users.ann.id }).select('id').single()
    assert.equal(made.error, null)
    assert.equal((await users.cy.sb.from('document_folders').select('id').eq('id', made.data.id)).data.length, 1)
    assert.equal((await users.ben.sb.from('document_folders').select('id').eq('id', made.data.id)).data.length, 0)
    const refused = await users.cy.sb.from('document_folders').insert({ project_id: projectId, name: 'Mine', created_by: users.cy.id })
    assert.equal(refused.error?.code, '42501')
  })

  test('deleting a folder keeps its documents, unfiled, and refuses while sub-folders remain', async () => {
    const parent = (await users.ann.sb.from('document_folders').insert({ project_id: projectId, name: 'Act One', created_by: users.ann.id }).select('id').single()).data
    const child = (await users.ann.sb.from('document_folders')
      .insert({ project_id: projectId, name: 'Scenes', parent_id: parent.id, created_by: users.ann.id }).select('id').single()).data
    const doc = await insertDocument(users.ann.sb, { project_id: projectId, folder_id: parent.id, type: 'richdoc', title: 'Outline', created_by: users.ann.id })

    const early = await users.ann.sb.from('document_folders').delete().eq('id', parent.id)
    assert.equal(early.error?.code, '23503', 'a folder with sub-folders is not removed behind their back')
    assert.equal((await users.ann.sb.from('document_folders').update({ parent_id: null }).eq('id', child.id)).error, null)
    assert.equal((await users.ann.sb.from('document_folders').delete().eq('id', parent.id)).error, null)
    const kept = await users.ann.sb.from('documents').select('id, folder_id').eq('id', doc.id).single()
    assert.deepEqual(kept.data, { id: doc.id, folder_id: null })
  })

  test('a document sits only in a folder of its own project', async () => {
    const other = (await users.ann.sb.from('projects').insert({ title: 'Other', user_id: users.ann.id, workspace_id: workspaceId }).select('id').single()).data
    const foreign = (await users.ann.sb.from('document_folders').insert({ project_id: other.id, name: 'Elsewhere', created_by: users.ann.id }).select('id').single()).data
    const wrong = await users.ann.sb.from('documents')
      .insert({ project_id: projectId, folder_id: foreign.id, type: 'richdoc', title: 'Misfiled', created_by: users.ann.id })
    assert.equal(wrong.error?.code, '23503')
  })
})

test('create_script_document makes the document and its screenplay together', async () => {
  const { data, error } = await users.ann.sb.rpc('create_script_document', { p_project_id: projectId, p_workspace_id: null, p_title: ' Pilot ', p_folder_id: null })
  assert.equal(error, null)
  const [row] = data
  const doc = await users.cy.sb.from('documents').select('type, title, script_id').eq('id', row.out_document_id).single()
  assert.deepEqual(doc.data, { type: 'script', title: 'Pilot', script_id: row.out_script_id })
  const script = await users.cy.sb.from('scripts').select('title').eq('id', row.out_script_id).single()
  assert.equal(script.data.title, 'Pilot')
  const refused = await users.cy.sb.rpc('create_script_document', { p_project_id: projectId, p_workspace_id: null, p_title: 'Mine', p_folder_id: null })
  assert.equal(refused.error?.code, '42501')
})

test('search_project_cmdk finds documents by title for readers of the documents page', async () => {
  await insertDocument(users.ann.sb, { project_id: projectId, type: 'beatboard', title: 'Heist beats', created_by: users.ann.id })
  const found = await users.cy.sb.rpc('search_project_cmdk', { p_project_id: projectId, p_query: 'heist' })
  assert.deepEqual(found.data.documents.map((d) => d.title), ['Heist beats'])
  const stranger = await users.ben.sb.rpc('search_project_cmdk', { p_project_id: projectId, p_query: 'heist' })
  assert.equal(stranger.data.documents, undefined)
})

describe('stored files of documents', () => {
  test('a workspace document\'s files are read by its readers wherever they are kept, and its deleter removes them', async () => {
    const doc = await insertDocument(users.ann.sb, { project_id: null, workspace_id: workspaceId, type: 'richdoc', title: 'Notes', created_by: users.ann.id })
    const annPath = `workspace/${users.ann.id}/documents/${doc.id}/uploads/1-a.png`
    const deePath = `workspace/${users.dee.id}/documents/${doc.id}/thumb-1.webp`
    assert.equal((await users.ann.sb.storage.from('reelmark-assets').upload(annPath, blob('ann', 'image/png'))).error, null)
    assert.equal((await users.dee.sb.storage.from('reelmark-assets').upload(deePath, blob('dee', 'image/webp'))).error, null)
    assert.equal(await (await users.dee.sb.storage.from('reelmark-assets').download(annPath)).data.text(), 'ann')
    assert.equal(await (await users.ann.sb.storage.from('reelmark-assets').download(deePath)).data.text(), 'dee')
    assert.ok((await users.ben.sb.storage.from('reelmark-assets').download(annPath)).error, 'a stranger reads nothing')

    assert.equal((await users.ann.sb.from('documents').delete().eq('id', doc.id)).error, null)
    const removed = await users.ann.sb.storage.from('reelmark-assets').remove([annPath, deePath])
    assert.deepEqual(removed.data.map((o) => o.name).sort(), [annPath, deePath].sort())

    const stamp = { p_document_id: doc.id, p_complete: true, p_storage_purge: { attempted: 2, removed: 2, failures: [], survivors: [], targets: [] } }
    assert.equal((await users.ann.sb.rpc('record_deleted_document_asset_purge', stamp)).data, true)
    assert.equal((await users.ben.sb.rpc('record_deleted_document_asset_purge', stamp)).data, false, 'only the deleter stamps it')
  })
})

test('convert_documents_to_project moves workspace documents into a new project of the workspace', async () => {
  const doc = await insertDocument(users.ann.sb, { project_id: null, workspace_id: workspaceId, type: 'richdoc', title: 'Pitch', created_by: users.ann.id })
  const converted = await users.ann.sb.rpc('convert_documents_to_project', { p_document_ids: [doc.id], p_title: 'Pitch Film', p_workspace_id: workspaceId })
  assert.equal(converted.error, null)
  const moved = await users.ann.sb.from('documents').select('project_id, workspace_id').eq('id', doc.id).single()
  assert.deepEqual(moved.data, { project_id: converted.data, workspace_id: null })
  const other = await insertDocument(users.ann.sb, { project_id: null, workspace_id: workspaceId, type: 'richdoc', title: 'Private', created_by: users.ann.id })
  const refused = await users.ben.sb.rpc('convert_documents_to_project', { p_document_ids: [other.id], p_title: 'Stolen', p_workspace_id: workspaceId })
  assert.ok(refused.error)
})

describe('share-link guests', () => {
  let doc
  const guests = {} // view, edit: {token, secret, linkId}

  before(async () => {
    doc = await insertDocument(users.ann.sb, { project_id: projectId, type: 'richdoc', title: 'Treatment', content: { blocknote: { version: 1, blocks: [] } }, created_by: users.ann.id })
    for (const permission of ['view', 'edit']) {
      const link = await users.ann.sb.from('document_share_links')
        .insert({ document_id: doc.id, project_id: projectId, created_by: users.ann.id, permission }).select('id, token').single()
      const joined = await call('validate-share-link', { action: 'register', token: link.data.token, displayName: `${permission} guest`, avatarColor: '#22C55E' })
      assert.equal(joined.status, 200)
      guests[permission] = { token: link.data.token, secret: joined.body.guestSecret, linkId: link.data.id }
    }
  })

  const sync = (guest, body) => call('guest-document-sync', { token: guest.token, guestCookieId: guest.secret, ...body })

  test('a guest loads the document and is told when nothing changed', async () => {
    const loaded = await sync(guests.view, { action: 'load', since: null })
    assert.equal(loaded.status, 200)
    assert.deepEqual(loaded.body.content, { blocknote: { version: 1, blocks: [] } })
    assert.deepEqual(loaded.body.yjsStates, [])
    const again = await sync(guests.view, { action: 'load', since: loaded.body.version })
    assert.deepEqual(again.body, { unchanged: true })
    const forged = await sync({ ...guests.view, secret: 'not-the-secret' }, { action: 'load', since: null })
    assert.deepEqual([forged.status, forged.body.error], [403, 'invalid_link'])
  })

  test('only an open edit link writes, and a revoked one stops at once', async () => {
    const state = Buffer.from('guest update bytes').toString('base64')
    const viewer = await sync(guests.view, { action: 'patch', content: { blocknote: { version: 1, blocks: ['x'] } }, yjsState: state })
    assert.deepEqual([viewer.status, viewer.body.error], [403, 'read_only'])
    const unchanged = await users.ann.sb.from('documents').select('content').eq('id', doc.id).single()
    assert.deepEqual(unchanged.data.content, { blocknote: { version: 1, blocks: [] } })

    const editor = await sync(guests.edit, { action: 'patch', yjsState: state })
    assert.equal(editor.status, 200)
    const loaded = await sync(guests.edit, { action: 'load', since: null })
    assert.deepEqual([loaded.body.version, loaded.body.yjsState], [editor.body.version, state])
    const stored = await users.ann.sb.from('document_yjs_states').select('state').eq('room', `richdoc:${doc.id}`)
    assert.deepEqual(stored.data, [{ state }])

    assert.equal((await users.ann.sb.from('document_share_links').update({ is_active: false }).eq('id', guests.edit.linkId)).error, null)
    const revoked = await sync(guests.edit, { action: 'patch', yjsState: state })
    assert.deepEqual([revoked.status, revoked.body.error], [403, 'invalid_link'])
    const upload = await call('guest-document-upload', { token: guests.edit.token, guestCookieId: guests.edit.secret, action: 'mint', contentType: 'image/png', byteSize: 3 })
    assert.deepEqual([upload.status, upload.body.error], [403, 'invalid_link'])
    assert.equal((await users.ann.sb.from('document_share_links').update({ is_active: true }).eq('id', guests.edit.linkId)).error, null)
  })

  const files = (guest, body) => call('guest-document-upload', { token: guest.token, guestCookieId: guest.secret, ...body })

  test('an edit guest uploads to a name the server chooses, commits it, and every guest can have it signed', async () => {
    const minted = await files(guests.edit, { action: 'mint', contentType: 'image/png', byteSize: 3 })
    assert.equal(minted.status, 200, JSON.stringify(minted.body))
    assert.equal(minted.body.bucket, 'reelmark-assets')
    assert.match(minted.body.storagePath, new RegExp(`^project/${projectId}/documents/${doc.id}/uploads/[0-9]+-[0-9a-f-]{36}\\.png$`))
    const early = await files(guests.view, { action: 'sign', storagePath: minted.body.storagePath })
    assert.deepEqual([early.status, early.body.error], [404, 'not_found'], 'nothing to sign before the upload')
    const put = await anon.storage.from(minted.body.bucket).uploadToSignedUrl(minted.body.storagePath, minted.body.token, blob('png', 'image/png'), { contentType: 'image/png' })
    assert.equal(put.error, null)
    const uncommitted = await files(guests.view, { action: 'sign', storagePath: minted.body.storagePath })
    assert.equal(uncommitted.status, 404, 'an upload counts once it is committed')
    const committed = await files(guests.edit, { action: 'commit', grantId: minted.body.grantId })
    assert.deepEqual(committed.body, { ok: true, storagePath: minted.body.storagePath })

    for (const guest of [guests.view, guests.edit]) {
      const signed = await files(guest, { action: 'sign', storagePath: minted.body.storagePath })
      assert.equal(signed.status, 200)
      assert.equal(await (await fetch(`${backend.url}/storage/v1${signed.body.url}`)).text(), 'png')
    }
    const again = await anon.storage.from(minted.body.bucket).uploadToSignedUrl(minted.body.storagePath, minted.body.token, blob('new', 'image/png'))
    assert.ok(again.error, 'the upload never replaces the stored file')
  })

  test('a member\'s file of the document is signed for guests; nothing outside the document is', async () => {
    const own = `project/${projectId}/documents/${doc.id}/uploads/1-member.png`
    assert.equal((await users.ann.sb.storage.from('reelmark-assets').upload(own, blob('m', 'image/png'))).error, null)
    const other = await insertDocument(users.ann.sb, { project_id: projectId, type: 'richdoc', title: 'Other', created_by: users.ann.id })
    const outside = `project/${projectId}/documents/${other.id}/uploads/1-other.png`
    assert.equal((await users.ann.sb.storage.from('reelmark-assets').upload(outside, blob('o', 'image/png'))).error, null)
    assert.equal((await files(guests.view, { action: 'sign', storagePath: own })).status, 200)
    for (const storagePath of [outside, `project/${projectId}/documents/${doc.id}/../${other.id}/uploads/1-other.png`, `project/${projectId}/cover.png`]) {
      const refused = await files(guests.view, { action: 'sign', storagePath })
      assert.deepEqual([refused.status, refused.body.error], [404, 'not_found'], storagePath)
    }
  })

  test('uploads are refused for view links, unknown types, oversized or mismatched files', async () => {
    const cases = [
      [guests.view, { action: 'mint', contentType: 'image/png', byteSize: 3 }, 403, 'read_only'],
      [guests.edit, { action: 'mint', contentType: 'text/html', byteSize: 3 }, 415, 'unsupported_type'],
      [guests.edit, { action: 'mint', contentType: 'image/png', byteSize: 20 * 1024 * 1024 + 1 }, 413, 'too_large'],
      [guests.edit, { action: 'mint', contentType: 'image/png', byteSize: 0 }, 413, 'too_large'],
      [guests.edit, { action: 'commit', grantId: '00000000-0000-4000-8000-000000000000' }, 404, 'not_found'],
      [guests.edit, { action: 'commit', grantId: 'not-a-grant' }, 400, undefined],
      [guests.edit, { action: 'upload' }, 400, undefined],
    ]
    for (const [guest, body, status, error] of cases) {
      const refused = await files(guest, body)
      assert.equal(refused.status, status, JSON.stringify(body))
      if (error) assert.equal(refused.body.error, error, JSON.stringify(body))
    }

    const small = await files(guests.edit, { action: 'mint', contentType: 'image/png', byteSize: 2 })
    const missing = await files(guests.edit, { action: 'commit', grantId: small.body.grantId })
    assert.deepEqual([missing.status, missing.body.error], [409, 'upload_failed'], 'nothing stored yet')
    const put = await anon.storage.from('reelmark-assets').uploadToSignedUrl(small.body.storagePath, small.body.token, blob('larger', 'image/png'), { contentType: 'image/png' })
    assert.equal(put.error, null)
    const mismatched = await files(guests.edit, { action: 'commit', grantId: small.body.grantId })
    assert.deepEqual([mismatched.status, mismatched.body.error], [409, 'upload_failed'])
    assert.equal((await files(guests.view, { action: 'sign', storagePath: small.body.storagePath })).status, 404)
  })
})

test('proxy-image-data needs a signed-in caller and refuses every address that is not public', async () => {
  const anonymous = await call('proxy-image-data', { url: 'https://example.com/a.png' })
  assert.equal(anonymous.status, 401)
  const port = new URL(backend.url).port
  for (const url of [
    `http://127.0.0.1:${port}/rest/v1/`,
    `http://localhost:${port}/rest/v1/`,
    'http://169.254.169.254/latest/meta-data/',
    'http://[::1]/',
    'http://[::ffff:10.0.0.1]/',
    'http://10.0.0.1/',
    'http://192.168.1.1/',
    'http://0.0.0.0/',
    'file:///etc/passwd',
    'ftp://example.com/a.png',
  ]) {
    const refused = await call('proxy-image-data', { url }, users.ann.sb)
    assert.equal(refused.status, 400, `${url}: ${JSON.stringify(refused.body)}`)
  }
})
