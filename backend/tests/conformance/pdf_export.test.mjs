// generate-pdf against the real client library and Debian's headless Chromium: a screenplay
// printed with its title page, page breaks and scene numbers (read back with pdftotext), who
// may export, unknown template types, the export history in pdf_exports, and a payload that
// names a remote address printing without any request leaving the browser.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'
import { execFile } from 'node:child_process'
import { mkdtemp, rm, writeFile } from 'node:fs/promises'
import { createServer } from 'node:net'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { promisify } from 'node:util'

import { startBackend } from '../support/backend.mjs'

const run = promisify(execFile)

let backend
let admin
let folder
let project
const users = {}

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  folder = await mkdtemp(join(tmpdir(), 'reelmark-pdf-'))
  for (const name of ['owner', 'crew', 'outsider']) users[name] = await backend.signedInUser(name)
  const { data: ws } = await admin.from('workspaces').select('id').eq('owner_id', users.owner.id).limit(1).single()
  const created = await users.owner.sb.from('projects').insert({ title: 'Night Ferry', workspace_id: ws.id }).select().single()
  assert.equal(created.error, null)
  project = created.data
  const joined = await admin
    .from('project_collaborators')
    .insert({ project_id: project.id, user_id: users.crew.id, role: 'viewer', page_permissions: {} })
  assert.equal(joined.error, null)
})

after(async () => {
  await backend?.stop()
  if (folder) await rm(folder, { recursive: true, force: true })
})

// Each scene is a heading and 51 lines of action: 53 of a letter page's 54 lines, so the next
// heading (two blank lines above it) starts the next page and every scene is one page.
function scene(heading) {
  const action = Array.from({ length: 51 }, (_, i) => `Line ${i + 1} of ${heading.split(' ')[1]}.`).join('\n')
  return [
    { type: 'scene-heading', content: heading },
    { type: 'action', content: action },
  ]
}

function scriptRequest(overrides = {}) {
  return {
    templateType: 'script',
    data: {
      project: { name: 'Night Ferry' },
      lines: [...scene('INT. KITCHEN - DAY'), ...scene('EXT. HARBOUR - NIGHT #7A#'), ...scene('INT. FERRY - NIGHT')],
      pdfOptions: { titlePage: true, sceneNumbers: true, font: 'Courier', watermark: '' },
      titlePage: { title: 'Night Ferry', subtitle: '', authors: ['Ada Lind'], basedOn: '', leftContact: '', rightContact: '', image: '' },
      exportDate: '2026-12-17',
      exportedBy: 'Owner Person',
    },
    orientation: 'portrait',
    pageSize: 'letter',
    projectId: project.id,
    ...overrides,
  }
}

async function exportPdf(user, body) {
  return user.sb.functions.invoke('generate-pdf', { body, headers: { Accept: 'application/pdf' } })
}

// The number of images the PDF holds.
async function imageCount(blob, name) {
  const file = join(folder, name)
  await writeFile(file, Buffer.from(await blob.arrayBuffer()))
  const listed = await run('pdfimages', ['-list', file])
  return listed.stdout.trim().split('\n').length - 2
}

// The PDF's page count and the text of each page, as pdftotext lays it out.
async function readPdf(blob, name) {
  const file = join(folder, name)
  await writeFile(file, Buffer.from(await blob.arrayBuffer()))
  const info = await run('pdfinfo', [file])
  const pages = Number(/^Pages:\s+(\d+)/m.exec(info.stdout)[1])
  const text = []
  for (let page = 1; page <= pages; page += 1) {
    text.push((await run('pdftotext', ['-layout', '-f', String(page), '-l', String(page), file, '-'])).stdout)
  }
  return { pages, text }
}

test('a screenplay prints as a title page and one page a scene, its scene numbers in both margins', async () => {
  const { data, error } = await exportPdf(users.owner, scriptRequest())
  assert.equal(error, null)
  assert.equal(data.type, 'application/pdf')
  const pdf = await readPdf(data, 'script.pdf')
  assert.equal(pdf.pages, 4)
  assert.match(pdf.text[0], /NIGHT FERRY/)
  assert.match(pdf.text[0], /Written by\s+Ada Lind/)
  assert.match(pdf.text[1], /^\s*1\s+INT\. KITCHEN - DAY\s+1\s*$/m)
  assert.match(pdf.text[1], /Line 51 of KITCHEN\./)
  assert.match(pdf.text[2], /^\s*7A\s+EXT\. HARBOUR - NIGHT\s+7A\s*$/m)
  assert.doesNotMatch(pdf.text[2], /#7A#/)
  assert.match(pdf.text[2], /^\s*2\.\s*$/m)
  assert.match(pdf.text[3], /^\s*3\s+INT\. FERRY - NIGHT\s+3\s*$/m)

  const plain = await exportPdf(users.owner, scriptRequest({ pageSize: 'a4', data: { ...scriptRequest().data, pdfOptions: { titlePage: false, sceneNumbers: false } } }))
  assert.equal(plain.error, null)
  const unnumbered = await readPdf(plain.data, 'plain.pdf')
  assert.equal(unnumbered.pages, 3)
  assert.match(unnumbered.text[0], /^\s*INT\. KITCHEN - DAY\s*$/m)
})

test('every export is recorded in pdf_exports, which only the project members read', async () => {
  const before = await users.owner.sb.from('pdf_exports').select('id').eq('project_id', project.id)
  const { error } = await exportPdf(users.crew, scriptRequest())
  assert.equal(error, null)
  const rows = await users.owner.sb.from('pdf_exports').select('*').eq('project_id', project.id).order('created_at', { ascending: false })
  assert.equal(rows.error, null)
  assert.equal(rows.data.length, before.data.length + 1)
  const [latest] = rows.data
  assert.deepEqual(
    {
      page_type: latest.page_type,
      page_size: latest.page_size,
      orientation: latest.orientation,
      backend: latest.backend,
      document_title: latest.document_title,
      is_test: latest.is_test,
      exported_by_name: latest.exported_by_name,
      created_by: latest.created_by,
      page_count: latest.page_count,
    },
    {
      page_type: 'script',
      page_size: 'letter',
      orientation: 'portrait',
      backend: 'chromium',
      document_title: 'Night Ferry',
      is_test: false,
      exported_by_name: 'Owner Person',
      created_by: users.crew.id,
      page_count: 4,
    },
  )
  assert.ok(latest.byte_size > 1000)

  const crewView = await users.crew.sb.from('pdf_exports').select('id').eq('project_id', project.id)
  assert.equal(crewView.data.length, rows.data.length)
  const outsiderView = await users.outsider.sb.from('pdf_exports').select('id')
  assert.deepEqual(outsiderView.data, [])

  const forged = await users.owner.sb.from('pdf_exports').insert({ project_id: project.id, page_type: 'script', page_count: 1, byte_size: 1 })
  assert.equal(forged.error?.code, '42501')
  const outsider = await exportPdf(users.outsider, scriptRequest())
  assert.equal(outsider.error.context.status, 403)
  assert.deepEqual(await outsider.error.context.json(), { error: 'you are not a member of this project' })
  const after = await admin.from('pdf_exports').select('id').eq('project_id', project.id)
  assert.equal(after.data.length, rows.data.length)
})

test('bad requests get their status and a message naming what is wrong', async () => {
  const cases = [
    { name: 'no session', user: { sb: backend.client() }, body: scriptRequest(), status: 401, error: 'Authentication failed: sign in to export PDFs' },
    { name: 'unknown type', user: users.owner, body: scriptRequest({ templateType: 'moodboard' }), status: 400, error: 'unknown templateType "moodboard"' },
    { name: 'page size', user: users.owner, body: scriptRequest({ pageSize: 'legal' }), status: 400, error: 'pageSize must be "letter" or "a4"' },
    { name: 'script lines', user: users.owner, body: scriptRequest({ data: { project: { name: 'x' } } }), status: 400, error: 'data.lines must be a list of script lines' },
  ]
  for (const c of cases) {
    const { error } = await exportPdf(c.user, c.body)
    assert.equal(error?.context?.status, c.status, c.name)
    assert.deepEqual(await error.context.json(), { error: c.error }, c.name)
  }

  const forged = await fetch(`${backend.url}/functions/v1/generate-pdf`, {
    method: 'POST',
    headers: { apikey: backend.anonKey, authorization: `Bearer ${users.owner.token}x`, 'content-type': 'application/json' },
    body: JSON.stringify(scriptRequest()),
  })
  assert.equal(forged.status, 401)
  assert.match((await forged.json()).error, /^Invalid JWT: /)
})

test('a payload naming a remote address prints without any request leaving the browser', async () => {
  const connections = []
  const server = createServer((socket) => {
    connections.push(socket.remoteAddress)
    socket.destroy()
  })
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve))
  const remote = `http://127.0.0.1:${server.address().port}`
  try {
    const lines = [
      { type: 'scene-heading', content: 'INT. OFFICE - DAY' },
      { type: 'action', content: `<img src="${remote}/pixel.png"><link rel="stylesheet" href="${remote}/style.css">` },
      { type: 'action', content: `<style>@import url("${remote}/more.css")</style><iframe src="${remote}/"></iframe>` },
    ]
    const titlePage = { title: 'Office', authors: [''], image: `${remote}/cover.png` }
    const { data, error } = await exportPdf(
      users.owner,
      scriptRequest({ data: { ...scriptRequest().data, lines, titlePage, companyBranding: { logo_url: `${remote}/logo.png` } } }),
    )
    assert.equal(error, null)
    const pdf = await readPdf(data, 'remote.pdf')
    assert.equal(pdf.pages, 2)
    assert.match(pdf.text[1], /<img src="http:\/\/127\.0\.0\.1:\d+\/pixel\.png">/)
    assert.equal(await imageCount(data, 'remote.pdf'), 0)
    assert.deepEqual(connections, [])
  } finally {
    server.close()
  }
})

test('a title page image from storage is inlined into the PDF', async () => {
  const pixel = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==', 'base64')
  const path = `${users.owner.id}/script-title/${crypto.randomUUID()}.png`
  const uploaded = await users.owner.sb.storage.from('project-covers').upload(path, pixel, { contentType: 'image/png' })
  assert.equal(uploaded.error, null)
  const { publicUrl } = users.owner.sb.storage.from('project-covers').getPublicUrl(path).data
  const titlePage = { title: 'Night Ferry', authors: ['Ada Lind'], image: `${publicUrl}?t=1765940000000` }
  for (const user of [users.owner, users.crew]) {
    const { data, error } = await exportPdf(user, scriptRequest({ data: { ...scriptRequest().data, titlePage } }))
    assert.equal(error, null)
    assert.equal(await imageCount(data, 'cover.pdf'), 1)
  }
})
