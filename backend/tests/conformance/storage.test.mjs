// The storage API against the real client library: uploads with and without overwrite, signed
// upload URLs, downloads, signed URLs before and after expiry, listing order, removal, access
// between users decided by the bucket policies, resized images, and bad input refused without
// losing what was stored.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { readdir } from 'node:fs/promises'
import { request } from 'node:http'
import { join } from 'node:path'
import { setTimeout as sleep } from 'node:timers/promises'
import { deflateSync } from 'node:zlib'

import { startBackend } from '../support/backend.mjs'

const ASSETS = 'reelmark-assets'

let backend
let admin
const users = {} // name -> { id, sb }
let project // Ann's project
let folder // Ann's document folder in the assets bucket

const signedInUser = (name) => backend.signedInUser(name)

// A PNG of the given size (RGBA, a colour gradient), made here so the test needs no image file.
function png(width, height) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1
    return c >>> 0
  })
  const crc = (bytes) => {
    let c = 0xffffffff
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8)
    return (c ^ 0xffffffff) >>> 0
  }
  const chunk = (type, data) => {
    const out = Buffer.alloc(12 + data.length)
    out.writeUInt32BE(data.length, 0)
    out.write(type, 4, 'ascii')
    data.copy(out, 8)
    out.writeUInt32BE(crc(out.subarray(4, 8 + data.length)), 8 + data.length)
    return out
  }
  const header = Buffer.alloc(13)
  header.writeUInt32BE(width, 0)
  header.writeUInt32BE(height, 4)
  header[8] = 8 // bit depth
  header[9] = 6 // RGBA
  const rows = Buffer.alloc((width * 4 + 1) * height)
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const at = y * (width * 4 + 1) + 1 + x * 4
      rows[at] = (x * 255) / width
      rows[at + 1] = (y * 255) / height
      rows[at + 2] = 128
      rows[at + 3] = 255
    }
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows)),
    chunk('IEND', Buffer.alloc(0)),
  ])
}

function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('ascii'), 'PNG')
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) }
}

// Every byte value, so a body that is re-encoded on the way shows it.
const allBytes = Buffer.from(Array.from({ length: 1024 }, (_, i) => i % 256))

async function storedFiles(bucket) {
  try {
    return (await readdir(join(backend.dataDir, 'storage', bucket))).length
  } catch {
    return 0
  }
}

const blob = (bytes, type) => new Blob([bytes], { type })

// A request whose target goes out exactly as written: fetch would resolve "." and ".." first.
function rawPost(path, headers, body) {
  return new Promise((resolve, reject) => {
    const sent = request(`${backend.url}${path}`, { method: 'POST', headers, path }, (answer) => {
      answer.resume()
      answer.on('end', () => resolve(answer.statusCode))
    })
    sent.on('error', reject)
    sent.end(body)
  })
}

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  users.ann = await signedInUser('ann')
  users.ben = await signedInUser('ben')
  const ws = await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()
  assert.equal(ws.error, null)
  const made = await users.ann.sb
    .from('projects')
    .insert({ title: 'Storage', user_id: users.ann.id, workspace_id: ws.data.id })
    .select('id')
    .single()
  assert.equal(made.error, null)
  project = made.data.id
  folder = `project/${project}/documents/doc-1/uploads`
})

after(async () => {
  await backend?.stop()
})

describe('uploads and downloads', () => {
  test('an upload comes back byte for byte, with its type', async () => {
    const path = `${folder}/1-a-bytes.pdf`
    const up = await users.ann.sb.storage.from(ASSETS).upload(path, blob(allBytes, 'application/pdf'))
    assert.equal(up.error, null)
    assert.deepEqual(up.data, { path, id: up.data.id, fullPath: `${ASSETS}/${path}` })
    const down = await users.ann.sb.storage.from(ASSETS).download(path)
    assert.equal(down.error, null)
    assert.equal(down.data.type, 'application/pdf')
    assert.deepEqual(Buffer.from(await down.data.arrayBuffer()), allBytes)
  })

  test('overwriting is refused without upsert and keeps the stored bytes; upsert replaces them', async () => {
    const path = `${folder}/2-b-note.pdf`
    const bucket = users.ann.sb.storage.from(ASSETS)
    assert.equal((await bucket.upload(path, blob('first', 'application/pdf'))).error, null)
    const filesBefore = await storedFiles(ASSETS)
    const again = await bucket.upload(path, blob('second', 'application/pdf'))
    assert.equal(again.error?.status, 409)
    assert.equal(again.error?.statusCode, '409')
    assert.equal(again.error?.message, 'The resource already exists')
    assert.equal(await (await bucket.download(path)).data.text(), 'first')
    assert.equal(await storedFiles(ASSETS), filesBefore, 'the refused upload left no file')

    assert.equal((await bucket.upload(path, blob('third', 'application/pdf'), { upsert: true })).error, null)
    assert.equal(await (await bucket.download(path)).data.text(), 'third')
    assert.equal(await storedFiles(ASSETS), filesBefore, 'the replaced version was removed')
  })

  test('an upload to a signed upload URL is stored as the user who asked for it', async () => {
    const path = `${folder}/3-c-signed.pdf`
    const signed = await users.ann.sb.storage.from(ASSETS).createSignedUploadUrl(path)
    assert.equal(signed.error, null)
    const anon = backend.client()
    const up = await anon.storage.from(ASSETS).uploadToSignedUrl(path, signed.data.token, blob('via url', 'application/pdf'))
    assert.equal(up.error, null)
    assert.equal(await (await users.ann.sb.storage.from(ASSETS).download(path)).data.text(), 'via url')
    const again = await anon.storage.from(ASSETS).uploadToSignedUrl(path, signed.data.token, blob('twice', 'application/pdf'))
    assert.equal(again.error?.status, 409, 'the token did not allow overwriting')
    const forged = await anon.storage.from(ASSETS).uploadToSignedUrl(`${folder}/other.pdf`, signed.data.token, blob('x', 'application/pdf'))
    assert.equal(forged.error?.status, 400, 'a token names one object only')
    // Ben may not write into Ann's project, so he gets no upload URL for it.
    const refused = await users.ben.sb.storage.from(ASSETS).createSignedUploadUrl(`${folder}/ben.pdf`)
    assert.equal(refused.error?.status, 403)
  })

  test('a public bucket serves by public URL without a key; a private one does not', async () => {
    const path = `${users.ann.id}/avatar.webp`
    const up = await users.ann.sb.storage.from('avatars').upload(path, blob('avatar bytes', 'image/webp'), { upsert: true })
    assert.equal(up.error, null)
    const open = await fetch(users.ann.sb.storage.from('avatars').getPublicUrl(path).data.publicUrl)
    assert.equal(open.status, 200)
    assert.equal(await open.text(), 'avatar bytes')
    const hidden = await fetch(backend.client().storage.from(ASSETS).getPublicUrl(`${folder}/1-a-bytes.pdf`).data.publicUrl)
    assert.equal(hidden.status, 404)
    const intruder = await users.ben.sb.storage.from('avatars').upload(path, blob('not yours', 'image/webp'), { upsert: true })
    assert.equal(intruder.error?.status, 403)
    assert.equal(await (await fetch(users.ann.sb.storage.from('avatars').getPublicUrl(path).data.publicUrl)).text(), 'avatar bytes')
  })
})

describe('signed URLs', () => {
  test('a signed URL opens without a key until it expires', async () => {
    const path = `${folder}/1-a-bytes.pdf`
    // Two seconds: at least one whole second left for the first fetch, whenever it is signed.
    const short = await users.ann.sb.storage.from(ASSETS).createSignedUrl(path, 2)
    assert.equal(short.error, null)
    const fresh = await fetch(short.data.signedUrl)
    assert.equal(fresh.status, 200)
    assert.deepEqual(Buffer.from(await fresh.arrayBuffer()), allBytes)
    await sleep(3100)
    const expired = await fetch(short.data.signedUrl)
    assert.equal(expired.status, 400)
    assert.match((await expired.json()).message, /expired/)
  })

  test('a signed URL answers byte ranges and revalidation, and refuses a changed token', async () => {
    const signed = await users.ann.sb.storage.from(ASSETS).createSignedUrl(`${folder}/1-a-bytes.pdf`, 3600)
    const part = await fetch(signed.data.signedUrl, { headers: { range: 'bytes=256-511' } })
    assert.equal(part.status, 206)
    assert.equal(part.headers.get('content-range'), `bytes 256-511/${allBytes.length}`)
    assert.deepEqual(Buffer.from(await part.arrayBuffer()), allBytes.subarray(256, 512))
    const unchanged = await fetch(signed.data.signedUrl, { headers: { 'if-none-match': part.headers.get('etag') } })
    assert.equal(unchanged.status, 304)
    // A changed character inside the signature (the last one may only hold padding bits).
    const at = signed.data.signedUrl.length - 10
    const flipped = signed.data.signedUrl[at] === 'A' ? 'B' : 'A'
    const tampered = await fetch(signed.data.signedUrl.slice(0, at) + flipped + signed.data.signedUrl.slice(at + 1))
    assert.equal(tampered.status, 400)
  })

  test('signing many reports each path on its own', async () => {
    const { data, error } = await users.ann.sb.storage
      .from(ASSETS)
      .createSignedUrls([`${folder}/1-a-bytes.pdf`, `${folder}/missing.pdf`, `${folder}//empty.pdf`], 3600)
    assert.equal(error, null)
    assert.equal(data.length, 3)
    assert.equal((await fetch(data[0].signedUrl)).status, 200)
    assert.equal(data[1].signedUrl, null)
    assert.match(data[1].error, /does not exist or you do not have access/)
    assert.match(data[2].error, /empty segment/)
  })
})

describe('listing and removal', () => {
  test('a folder lists sub-folders and objects by name, page by page', async () => {
    const dir = `project/${project}/listing`
    const bucket = users.ann.sb.storage.from(ASSETS)
    for (const name of ['c.png', 'a.png', 'b/inner.png', 'd.png']) {
      assert.equal((await bucket.upload(`${dir}/${name}`, blob('x', 'image/png'))).error, null)
    }
    const all = await bucket.list(dir)
    assert.equal(all.error, null)
    assert.deepEqual(all.data.map((e) => [e.name, e.id === null]), [
      ['a.png', false],
      ['b', true],
      ['c.png', false],
      ['d.png', false],
    ])
    const page = await bucket.list(dir, { limit: 2, offset: 1 })
    assert.deepEqual(page.data.map((e) => e.name), ['b', 'c.png'])
    const backwards = await bucket.list(dir, { sortBy: { column: 'name', order: 'desc' } })
    assert.deepEqual(backwards.data.map((e) => e.name), ['d.png', 'c.png', 'b', 'a.png'])
  })

  test('removing deletes the rows and their files', async () => {
    const dir = `project/${project}/removal`
    const bucket = users.ann.sb.storage.from(ASSETS)
    assert.equal((await bucket.upload(`${dir}/gone.png`, blob('x', 'image/png'))).error, null)
    assert.equal((await bucket.upload(`${dir}/kept.png`, blob('y', 'image/png'))).error, null)
    const filesBefore = await storedFiles(ASSETS)
    const removed = await bucket.remove([`${dir}/gone.png`, `${dir}/never-there.png`])
    assert.equal(removed.error, null)
    assert.deepEqual(removed.data.map((o) => o.name), [`${dir}/gone.png`])
    assert.equal(await storedFiles(ASSETS), filesBefore - 1)
    assert.equal((await bucket.download(`${dir}/gone.png`)).error?.status, 404)
    assert.deepEqual((await bucket.list(dir)).data.map((e) => e.name), ['kept.png'])
  })
})

test('deleting a project removes the objects under its prefixes', async () => {
  const ws = await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()
  const made = await users.ann.sb
    .from('projects')
    .insert({ title: 'Short-lived', user_id: users.ann.id, workspace_id: ws.data.id })
    .select('id')
    .single()
  assert.equal(made.error, null)
  const doomed = made.data.id
  const places = [
    [ASSETS, `project/${doomed}/documents/d/uploads/1-x-a.png`],
    ['shot-storyboards', `${doomed}/shot-1.webp`],
    ['markup-pages', `${doomed}/source/s.pdf`],
    ['project-covers', `${users.ann.id}/${doomed}/1-cover.png`],
  ]
  for (const [bucket, path] of places) {
    const type = path.endsWith('.pdf') ? 'application/pdf' : path.endsWith('.webp') ? 'image/webp' : 'image/png'
    assert.equal((await users.ann.sb.storage.from(bucket).upload(path, blob('x', type))).error, null, bucket)
  }
  const kept = await users.ann.sb.storage.from(ASSETS).list(folder)
  assert.equal((await users.ann.sb.from('projects').delete().eq('id', doomed)).error, null)
  for (const [bucket, path] of places) {
    const dir = path.slice(0, path.lastIndexOf('/'))
    assert.deepEqual((await admin.storage.from(bucket).list(dir)).data, [], bucket)
  }
  assert.equal((await users.ann.sb.storage.from(ASSETS).list(folder)).data.length, kept.data.length, 'other projects keep theirs')
})

describe('access between users', () => {
  test("another user can neither read, sign, list, remove nor overwrite a private object", async () => {
    const path = `${folder}/1-a-bytes.pdf`
    const ben = users.ben.sb.storage.from(ASSETS)
    assert.equal((await ben.download(path)).error?.status, 404)
    assert.equal((await ben.createSignedUrl(path, 60)).error?.status, 404)
    assert.deepEqual((await ben.list(folder)).data, [])
    assert.deepEqual((await ben.remove([path])).data, [])
    const filesBefore = await storedFiles(ASSETS)
    const overwrite = await ben.upload(path, blob('mine now', 'application/pdf'), { upsert: true })
    assert.equal(overwrite.error?.status, 403)
    assert.equal(await storedFiles(ASSETS), filesBefore, 'the refused upload left no file')
    const mine = await users.ann.sb.storage.from(ASSETS).download(path)
    assert.deepEqual(Buffer.from(await mine.data.arrayBuffer()), allBytes)
  })
})

test('each bucket lets the owner of a path write it and keeps others out', async () => {
  const ws = await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()
  // Announcement images are written by administrators only (the next test).
  assert.equal((await admin.from('app_administrators').insert({ user_id: users.ann.id })).error, null)
  const cases = [
    ['reelmark-assets', `workspace/${users.ann.id}/documents/d1/uploads/1-x-a.png`, 'image/png'],
    ['markup-pages', `${project}/d1/page-1.webp`, 'image/webp'],
    ['shot-storyboards', `${project}/shot-1.png`, 'image/png'],
    ['project-covers', `${users.ann.id}/${project}/1-cover.png`, 'image/png'],
    ['brand-logos', `${users.ann.id}/1.webp`, 'image/webp'],
    ['announcement-images', `${users.ann.id}/00000000-0000-4000-8000-000000000000.webm`, 'video/webm'],
    ['workspace-logos', `${ws.data.id}/logo.webp`, 'image/webp'],
  ]
  for (const [bucket, path, type] of cases) {
    const own = await users.ann.sb.storage.from(bucket).upload(path, blob('mine', type), { upsert: true })
    assert.equal(own.error, null, `${bucket}: ${own.error?.message}`)
    const other = await users.ben.sb.storage.from(bucket).upload(path, blob('theirs', type), { upsert: true })
    assert.equal(other.error?.status, 403, bucket)
    const dir = path.slice(0, path.lastIndexOf('/'))
    assert.equal((await users.ann.sb.storage.from(bucket).list(dir)).data.length, 1, bucket)
    assert.deepEqual((await users.ben.sb.storage.from(bucket).list(dir)).data, [], bucket)
  }
})

test('announcement images are written and listed by administrators only, and fetched by anyone', async () => {
  const path = `${users.ben.id}/00000000-0000-4000-8000-000000000001.png`
  const images = (user) => user.sb.storage.from('announcement-images')
  assert.equal((await images(users.ben).upload(path, blob('mine', 'image/png'))).error?.status, 403)
  const own = `${users.ann.id}/00000000-0000-4000-8000-000000000002.png`
  assert.equal((await images(users.ann).upload(own, blob('notice', 'image/png'))).error, null)
  assert.deepEqual((await images(users.ben).list(users.ann.id)).data, [])
  const publicUrl = images(users.ben).getPublicUrl(own).data.publicUrl
  assert.equal(await (await fetch(publicUrl)).text(), 'notice')
})

describe('image transforms', () => {
  const path = () => `${folder}/4-d-picture.png`

  before(async () => {
    const up = await users.ann.sb.storage.from(ASSETS).upload(path(), blob(png(200, 100), 'image/png'))
    assert.equal(up.error, null)
  })

  test('signed and downloaded renditions have the asked size', async () => {
    const bucket = users.ann.sb.storage.from(ASSETS)
    for (const [transform, expected] of [
      [{ width: 50, height: 50, resize: 'cover' }, { width: 50, height: 50 }],
      [{ width: 50, height: 50, resize: 'contain' }, { width: 50, height: 25 }],
      [{ width: 40, height: 60, resize: 'fill' }, { width: 40, height: 60 }],
      [{ width: 80 }, { width: 80, height: 40 }],
    ]) {
      const signed = await bucket.createSignedUrl(path(), 3600, { transform })
      assert.equal(signed.error, null)
      const answer = await fetch(signed.data.signedUrl)
      assert.equal(answer.status, 200, JSON.stringify(transform))
      assert.equal(answer.headers.get('content-type'), 'image/png')
      assert.deepEqual(pngSize(Buffer.from(await answer.arrayBuffer())), expected, JSON.stringify(transform))
    }
    const down = await bucket.download(path(), { transform: { width: 20, height: 10 } })
    assert.equal(down.error, null)
    assert.deepEqual(pngSize(Buffer.from(await down.data.arrayBuffer())), { width: 20, height: 10 })
  })

  test('bad transforms and objects that are not images are refused', async () => {
    const bucket = users.ann.sb.storage.from(ASSETS)
    const tooWide = await bucket.createSignedUrl(path(), 60, { transform: { width: 9000 } })
    assert.equal(tooWide.error?.status, 400)
    assert.match(tooWide.error.message, /width must be a whole number from 1 to 2500/)
    const pdf = await bucket.createSignedUrl(`${folder}/1-a-bytes.pdf`, 60, { transform: { width: 10 } })
    assert.equal(pdf.error, null)
    assert.equal((await fetch(pdf.data.signedUrl)).status, 422)
  })
})

describe('bad input', () => {
  test('an upload above the bucket limit is refused as too large', async () => {
    const big = Buffer.alloc(20 * 1024 * 1024 + 1, 7)
    const filesBefore = await storedFiles(ASSETS)
    const answer = await users.ann.sb.storage.from(ASSETS).upload(`${folder}/big.pdf`, blob(big, 'application/pdf'))
    assert.equal(answer.error?.status, 413)
    assert.match(answer.error.message, /exceeded the maximum allowed size/)
    assert.equal(await storedFiles(ASSETS), filesBefore)
    const beyondServer = await users.ann.sb.storage.from(ASSETS).upload(`${folder}/huge.pdf`, Buffer.alloc(51 * 1024 * 1024), { contentType: 'application/pdf' })
    assert.equal(beyondServer.error?.status, 413)
    assert.match(beyondServer.error.message, /exceeded the maximum allowed size/)
  })

  test('types the bucket does not take, unknown buckets and malformed keys get clear errors', async () => {
    const bucket = users.ann.sb.storage.from(ASSETS)
    const svg = await bucket.upload(`${folder}/x.svg`, blob('<svg/>', 'image/svg+xml'))
    assert.equal(svg.error?.status, 415)
    assert.equal(svg.error.message, 'mime type image/svg+xml is not supported')
    const unknown = await users.ann.sb.storage.from('no-such-bucket').upload('a.png', blob('x', 'image/png'))
    assert.equal(unknown.error?.status, 404)
    assert.match(unknown.error.message, /Bucket not found/)

    const headers = { apikey: backend.anonKey, authorization: `Bearer ${users.ann.token}`, 'content-type': 'image/png' }
    const filesBefore = await storedFiles(ASSETS)
    for (const key of [
      `${folder}//empty.png`,
      `${folder}/a%2F%2Fb.png`,
      `${folder}/%2e%2e/up.png`,
      `${folder}/../up.png`,
      `${folder}/./here.png`,
      `${folder}/trailing/`,
      `/${folder}/absolute.png`,
      `${folder}/back%5Cslash.png`,
      `${folder}/control%01.png`,
    ]) {
      assert.equal(await rawPost(`/storage/v1/object/${ASSETS}/${key}`, headers, 'x'), 400, key)
    }
    assert.equal(await storedFiles(ASSETS), filesBefore)
    const listed = await bucket.list(`${folder}/../..`)
    assert.equal(listed.error?.status, 400)
    const badLimit = await bucket.list(folder, { limit: 'many' })
    assert.equal(badLimit.error?.status, 400)
    assert.match(badLimit.error.message, /limit and offset numbers/)
    const forever = await bucket.createSignedUrl(`${folder}/1-a-bytes.pdf`, 1e300)
    assert.equal(forever.error?.status, 400)
    assert.match(forever.error.message, /expiresIn must be a number of seconds from 1/)
  })

  test('an operation refuses the methods it does not take, and unknown operations are not found', async () => {
    const headers = { apikey: backend.anonKey, authorization: `Bearer ${users.ann.token}`, 'content-type': 'application/pdf' }
    const object = `${ASSETS}/${folder}/1-a-bytes.pdf`
    const filesBefore = await storedFiles(ASSETS)
    for (const [method, path, status, code] of [
      // A shorter operation's method is not tried: none of these writes or removes the object.
      ['PUT', `object/sign/${object}`, 405, 'MethodNotAllowed'],
      ['POST', `object/public/${object}`, 405, 'MethodNotAllowed'],
      ['DELETE', `object/authenticated/${object}`, 405, 'MethodNotAllowed'],
      ['GET', `object/upload/sign/${object}`, 405, 'MethodNotAllowed'],
      ['POST', `render/image/authenticated/${object}`, 405, 'MethodNotAllowed'],
      ['GET', `object/list/${ASSETS}`, 405, 'MethodNotAllowed'],
      ['PATCH', `object/${object}`, 405, 'MethodNotAllowed'],
      ['GET', `objects/${object}`, 404, 'not_found'],
    ]) {
      const answer = await fetch(`${backend.url}/storage/v1/${path}`, { method, headers, body: method === 'GET' ? undefined : 'x' })
      assert.equal(answer.status, status, `${method} ${path}`)
      assert.equal((await answer.json()).error, code, `${method} ${path}`)
    }
    assert.equal(await storedFiles(ASSETS), filesBefore)
    const head = await fetch(`${backend.url}/storage/v1/object/${object}`, { method: 'HEAD', headers })
    assert.equal(head.status, 200)
    assert.equal(head.headers.get('content-length'), String(allBytes.length))
  })
})
