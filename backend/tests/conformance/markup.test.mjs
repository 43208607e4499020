// A script markup's backend through the real client: its records in the document's content are
// merged field by field, and extract-markup-shots answers only project editors, caps and checks
// its body, says so on a server without a shot extraction model, and checks a model's answer
// (here a small local server) field by field before it becomes proposed shots.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { createServer } from 'node:http'

import { startBackend } from '../support/backend.mjs'
import { ok, projectMaker } from '../support/fixtures.mjs'

const PAGE = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=='
const LEGEND = [{ color: '#ec4899', label: 'Camera' }, { color: '#eab308', label: 'Lighting' }]

const invoke = async (client, body) => {
  const { data, error } = await client.functions.invoke('extract-markup-shots', { body })
  if (!error) return { status: 200, body: data }
  return { status: error.context.status, body: await error.context.json() }
}

// ann owns the project, eve edits it, vic views it, and ida edits it but only views its shot list.
async function signIn(backend, names) {
  const users = {}
  for (const name of names) users[name] = await backend.signedInUser(name)
  const crew = users.ida ? [['ida', 'editor', { shotlist: 'view' }]] : []
  const projectId = await projectMaker(backend.serviceClient(), users, crew)('Marked script')
  return { users, projectId }
}

describe('with a shot extraction model', () => {
  const asked = []
  let answer = null
  let model
  let backend
  let users
  let projectId

  before(async () => {
    model = createServer((req, res) => {
      let text = ''
      req.on('data', (chunk) => (text += chunk))
      req.on('end', () => {
        asked.push({ request: JSON.parse(text), authorization: req.headers.authorization })
        res.writeHead(200, { 'content-type': 'application/json' })
        res.end(JSON.stringify(answer))
      })
    })
    await new Promise((resolve) => model.listen(0, '127.0.0.1', resolve))
    backend = await startBackend({
      env: { REELMARK_MARKUP_MODEL_URL: `http://127.0.0.1:${model.address().port}/shots`, REELMARK_MARKUP_MODEL_KEY: 'model-key' },
    })
    ;({ users, projectId } = await signIn(backend, ['ann', 'eve', 'vic', 'ida', 'sam']))
  })

  after(async () => {
    await backend?.stop()
    model?.close()
  })

  test('passes the pages and legend on and answers only the known text fields of well-formed rows', async () => {
    asked.length = 0
    answer = {
      model: 'reader-1',
      shots: [
        { scene_number: '12a', shot_type: 'Close Up', description: 'Hands on the letter', lens: 50, extra: 'dropped' },
        'not a shot',
        { description: '   ' },
        { scene_number: '40', movement: 'Dolly', notes: 'Slow push' },
      ],
    }
    assert.deepEqual(await invoke(users.eve.sb, { projectId, pages: [PAGE, PAGE], legend: LEGEND }), {
      status: 200,
      body: {
        shots: [
          { scene_number: '12a', shot_type: 'Close Up', description: 'Hands on the letter', camera: '', lens: '', movement: '', notes: '' },
          { scene_number: '40', shot_type: '', description: '', camera: '', lens: '', movement: 'Dolly', notes: 'Slow push' },
        ],
      },
    })
    assert.deepEqual(asked, [{ request: { pages: [PAGE, PAGE], legend: LEGEND }, authorization: 'Bearer model-key' }])
  })

  test('content fields saved at the same moment by two editors are all kept', async () => {
    const document = ok(
      await users.ann.sb
        .from('documents')
        .insert({ project_id: projectId, type: 'markup', title: 'Script_Markup', file_path: `${projectId}/source/s.pdf`, content: { sourceNote: 'kept' } })
        .select('id')
        .single(),
    )
    const legend = [{ id: 'camera', label: 'Camera', color: '#ec4899', shortcut: '1' }]
    const markupRasterize = { pageCount: 3, completedAt: '2026-12-19T12:00:00.000Z', syncOrigin: 'http://127.0.0.1:8787' }
    await Promise.all([
      users.ann.sb.rpc('merge_document_content', { p_document_id: document.id, p_fields: { legend } }).then(ok),
      users.eve.sb.rpc('merge_document_content', { p_document_id: document.id, p_fields: { markupRasterize } }).then(ok),
    ])
    const stored = ok(await users.vic.sb.from('documents').select('content').eq('id', document.id).single())
    assert.deepEqual(stored.content, { sourceNote: 'kept', legend, markupRasterize })

    const refused = await users.vic.sb.rpc('merge_document_content', { p_document_id: document.id, p_fields: { legend: [] } })
    assert.equal(refused.error?.code, '42501')
    const notObject = await users.eve.sb.rpc('merge_document_content', { p_document_id: document.id, p_fields: ['legend'] })
    assert.equal(notObject.error?.code, '22023')
    assert.deepEqual(ok(await users.ann.sb.from('documents').select('content').eq('id', document.id).single()).content.legend, legend)
  })

  test('refuses callers who cannot edit the project\'s shot list, before the model is asked', async () => {
    asked.length = 0
    const refused = { status: 403, body: { error: 'you cannot add shots to this project' } }
    for (const who of ['vic', 'ida', 'sam']) {
      assert.deepEqual(await invoke(users[who].sb, { projectId, pages: [PAGE], legend: LEGEND }), refused, who)
    }
    const anonymous = await invoke(backend.client(), { projectId, pages: [PAGE], legend: LEGEND })
    assert.equal(anonymous.status, 401)
    assert.deepEqual(asked, [])
  })

  test('refuses an oversized body and malformed pages', async () => {
    const big = `${PAGE}${'A'.repeat(25 * 1024 * 1024)}`
    assert.deepEqual(await invoke(users.ann.sb, { projectId, pages: [big], legend: LEGEND }), {
      status: 413,
      body: { error: 'the marked pages are larger than 24 MB; send fewer pages' },
    })
    const malformed = { status: 400, body: { error: 'pages must be a list of 1 to 20 PNG data URLs' } }
    assert.deepEqual(await invoke(users.ann.sb, { projectId, pages: [], legend: LEGEND }), malformed)
    assert.deepEqual(await invoke(users.ann.sb, { projectId, pages: Array(21).fill(PAGE), legend: LEGEND }), malformed)
    assert.deepEqual(await invoke(users.ann.sb, { projectId, pages: ['https://example.com/page.png'], legend: LEGEND }), malformed)
  })

  test('a model answer without a list of shots is a failure, not an empty result', async () => {
    answer = { text: 'I found three shots' }
    assert.deepEqual(await invoke(users.ann.sb, { projectId, pages: [PAGE], legend: LEGEND }), {
      status: 502,
      body: { error: 'The shot extraction model gave an answer without shots. Try again.' },
    })
  })
})

test('a server without a shot extraction model says the feature needs one', async () => {
  const backend = await startBackend()
  try {
    const { users, projectId } = await signIn(backend, ['ann', 'eve', 'vic'])
    assert.deepEqual(await invoke(users.eve.sb, { projectId, pages: [PAGE], legend: LEGEND }), {
      status: 503,
      body: { error: 'Extracting shots from a markup needs the shot extraction model, and this server has none.' },
    })
    assert.equal((await invoke(users.vic.sb, { projectId, pages: [PAGE], legend: LEGEND })).status, 403)
  } finally {
    await backend.stop()
  }
})
