// The gear catalogue's matching, aliases, missing-gear requests, contributed technical values and their
// consensus through the real client library.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { createServer } from 'node:http'

import { startBackend } from '../support/backend.mjs'
import { ok } from '../support/fixtures.mjs'

let backend
let service
const users = {} // ann and ben are users, root is an application administrator

const entries = {}
async function catalogEntry(fields) {
  const row = ok(await service.from('gear_catalog_items').insert(fields).select('id, normalized_name').single())
  entries[fields.canonical_name] = row.id
  return row
}

const match = async (who, name, category = null) =>
  ok(await users[who].sb.rpc('match_gear_catalog', { search_name: name, p_category: category }))
const best = async (who, name, category) => {
  const [row] = await match(who, name, category)
  return row && { name: row.canonical_name, type: row.match_type, score: Number(row.similarity_score) }
}

before(async () => {
  backend = await startBackend()
  service = backend.serviceClient()
  for (const name of ['ann', 'ben', 'root']) users[name] = await backend.signedInUser(name)
  ok(await service.from('app_administrators').insert({ user_id: users.root.id }))
  await catalogEntry({ canonical_name: 'ARRI Alexa Mini LF', brand: 'ARRI', category: 'camera' })
  await catalogEntry({ canonical_name: 'ARRI Alexa Mini', brand: 'ARRI', category: 'camera' })
  await catalogEntry({ canonical_name: 'Aputure LS 600d Pro', brand: 'Aputure', category: 'lighting' })
  await catalogEntry({ canonical_name: 'Sennheiser MKH 416', brand: 'Sennheiser', category: 'sound' })
  await catalogEntry({ canonical_name: 'Matthews C-Stand 40"', brand: 'Matthews', category: 'grip' })
})

after(async () => {
  await backend?.stop()
})

test('an entry’s matching key drops dashes, slashes and punctuation', async () => {
  const row = ok(await service.from('gear_catalog_items').select('normalized_name').eq('id', entries['Matthews C-Stand 40"']).single())
  assert.equal(row.normalized_name, 'matthews c stand 40')
})

test('names match exactly, by their words, by brand-less words or fuzzily, best first', async () => {
  const cases = [
    ['ARRI Alexa-Mini/LF', null, { name: 'ARRI Alexa Mini LF', type: 'exact', score: 1 }],
    ['alexa mini lf arri', null, { name: 'ARRI Alexa Mini LF', type: 'token', score: 1 }],
    ['Alexa Mini LF', null, { name: 'ARRI Alexa Mini LF', type: 'token', score: 1 }],
    ['ARRI AlexaMini LF', null, { name: 'ARRI Alexa Mini LF', type: 'token', score: 0.97 }],
    ['ARRI Alexa Mini LF (2x)', null, { name: 'ARRI Alexa Mini LF', type: 'token', score: 0.8 }],
    ['Sennheiser MKH416', null, { name: 'Sennheiser MKH 416', type: 'token', score: 0.97 }],
  ]
  for (const [name, category, expected] of cases) assert.deepEqual(await best('ann', name, category), expected, name)

  const fuzzy = await best('ann', 'Aputure 600d Pro')
  assert.equal(fuzzy.name, 'Aputure LS 600d Pro')
  assert.equal(fuzzy.type, 'fuzzy')
  assert.ok(fuzzy.score >= 0.5 && fuzzy.score < 1, String(fuzzy.score))

  const rows = await match('ann', 'ARRI Alexa Mini')
  assert.deepEqual(rows.slice(0, 2).map((row) => [row.canonical_name, row.match_type]), [
    ['ARRI Alexa Mini', 'exact'],
    ['ARRI Alexa Mini LF', 'fuzzy'],
  ])
  assert.deepEqual(Object.keys(rows[0]).sort(), ['brand', 'canonical_name', 'catalog_id', 'category', 'match_type', 'similarity_score'])
  assert.deepEqual(await match('ann', '  --  '), [])
  assert.deepEqual(await match('ann', 'Quantum flux capacitor'), [])
})

test('a department narrows fuzzy matches to its category, never an exact one', async () => {
  assert.equal((await best('ann', 'Aputure 600d Pro', 'sound')), undefined)
  assert.equal((await best('ann', 'Aputure 600d Pro', 'lighting')).type, 'fuzzy')
  assert.equal((await best('ann', 'Aputure 600d Pro', 'my-drone-team')).type, 'fuzzy')
  assert.equal((await best('ann', 'ARRI Alexa Mini LF', 'sound')).type, 'exact')
})

test('a user’s alias links that user’s gear; for others it stays a weak suggestion until reviewed', async () => {
  const lf = entries['ARRI Alexa Mini LF']
  assert.deepEqual(ok(await users.ann.sb.rpc('create_gear_alias', { p_catalog_item_id: lf, p_alias: '  Big Mini ' })), { created: true })
  assert.deepEqual(ok(await users.ann.sb.rpc('create_gear_alias', { p_catalog_item_id: lf, p_alias: 'big-mini' })), { created: false })
  assert.deepEqual(ok(await users.ann.sb.rpc('create_gear_alias', { p_catalog_item_id: lf, p_alias: 'ARRI Alexa Mini LF' })), { created: false })

  assert.deepEqual(await best('ann', 'Big Mini'), { name: 'ARRI Alexa Mini LF', type: 'alias', score: 1 })
  assert.deepEqual(await best('ben', 'Big Mini'), { name: 'ARRI Alexa Mini LF', type: 'fuzzy_alias', score: 0.6 })
  assert.deepEqual(ok(await users.ben.sb.from('gear_catalog_aliases').select('id')), [])
  assert.equal(ok(await users.ann.sb.from('gear_catalog_aliases').select('alias, reviewed')).length, 1)

  // only an administrator marks it reviewed; then it is everyone's
  const [alias] = ok(await users.root.sb.from('gear_catalog_aliases').select('id, reviewed'))
  assert.deepEqual(ok(await users.ann.sb.from('gear_catalog_aliases').update({ reviewed: true }).eq('id', alias.id).select('id')), [])
  ok(await users.root.sb.from('gear_catalog_aliases').update({ reviewed: true }).eq('id', alias.id))
  assert.deepEqual(await best('ben', 'Big Mini'), { name: 'ARRI Alexa Mini LF', type: 'alias', score: 1 })

  // an administrator's own alias is reviewed at once
  ok(await users.root.sb.rpc('create_gear_alias', { p_catalog_item_id: entries['Sennheiser MKH 416'], p_alias: 'the 416' }))
  assert.deepEqual(await best('ben', 'The 416'), { name: 'Sennheiser MKH 416', type: 'alias', score: 1 })
})

test('aliases and matches refuse bad input and strangers', async () => {
  const cases = [
    [users.ann.sb, { p_catalog_item_id: entries['ARRI Alexa Mini'], p_alias: ' ?! ' }, '22023'],
    [users.ann.sb, { p_catalog_item_id: entries['ARRI Alexa Mini'], p_alias: 'x'.repeat(201) }, '22001'],
    [users.ann.sb, { p_catalog_item_id: '00000000-0000-0000-0000-000000000000', p_alias: 'Ghost' }, 'P0002'],
    [backend.client(), { p_catalog_item_id: entries['ARRI Alexa Mini'], p_alias: 'Anon' }, '42501'],
  ]
  for (const [client, args, code] of cases) assert.equal((await client.rpc('create_gear_alias', args)).error?.code, code, JSON.stringify(args).slice(0, 80))
  assert.equal((await backend.client().rpc('match_gear_catalog', { search_name: 'ARRI Alexa Mini' })).error?.code, '42501')
  assert.equal((await users.ann.sb.from('gear_catalog_aliases').insert({ catalog_item_id: entries['ARRI Alexa Mini'], alias: 'x', normalized_alias: 'x' })).error?.code, '42501')
})

test('missing gear requests collect their askers; known gear and repeats are told apart', async () => {
  const submit = async (who, name, extra = {}) =>
    ok(await users[who].sb.rpc('submit_gear_item', { p_name: name, p_category: 'lighting', p_brand: null, p_note: null, ...extra }))
  assert.deepEqual(await submit('ann', 'Nanlux Evoke 1200', { p_brand: ' Nanlux ', p_note: ' saw it at a rental house ' }), { outcome: 'submitted', submitter_count: 1 })
  assert.deepEqual(await submit('ann', 'nanlux evoke-1200'), { outcome: 'already_requested', submitter_count: 1 })
  assert.deepEqual(await submit('ben', 'Nanlux  Evoke 1200'), { outcome: 'submitted', submitter_count: 2 })
  assert.deepEqual(await submit('ben', 'arri alexa mini'), { outcome: 'already_in_catalog', submitter_count: null })

  assert.equal((await users.ann.sb.rpc('submit_gear_item', { p_name: ' x ' })).error?.code, '22023')
  assert.equal((await backend.client().rpc('submit_gear_item', { p_name: 'Anon light' })).error?.code, '42501')

  // the queue is the administrators'; a user sees only their own requests
  assert.deepEqual(ok(await users.ann.sb.from('gear_item_submissions').select('id')), [])
  assert.deepEqual(ok(await users.ann.sb.from('gear_item_submission_requests').select('raw_name, note')), [{ raw_name: 'Nanlux Evoke 1200', note: 'saw it at a rental house' }])
  const [queued] = ok(await users.root.sb.from('gear_item_submissions').select('canonical_name, brand, category, status, submitter_count, requests:gear_item_submission_requests(raw_name)'))
  assert.deepEqual({ ...queued, requests: queued.requests.map((r) => r.raw_name).sort() }, {
    canonical_name: 'Nanlux Evoke 1200',
    brand: 'Nanlux',
    category: 'lighting',
    status: 'pending',
    submitter_count: 2,
    requests: ['Nanlux  Evoke 1200', 'Nanlux Evoke 1200'],
  })
})

test('contributions are their author’s own rows, read by everyone signed in, and fold into a consensus', async () => {
  const item = entries['Aputure LS 600d Pro']
  const row = (who, fields) => ({ catalog_item_id: item, user_id: users[who].id, ...fields })
  const weight = (n, raw) => ({ field_name: 'weight_kg', raw_input_text: raw, value_numeric: n, normalized_numeric: n, normalized_unit: 'kg' })
  ok(await users.ann.sb.from('gear_spec_contributions').insert([row('ann', weight(7.3, '7.3')), row('ann', { field_name: 'voltage_range', raw_input_text: '100-240V AC', value_text: '100-240V AC' })]))
  assert.equal((await users.ann.sb.from('gear_spec_contributions').insert(row('ben', weight(1, '1')))).error?.code, '42501')
  assert.equal((await users.ann.sb.from('gear_spec_contributions').insert(row('ann', { field_name: 'price', raw_input_text: '9', value_numeric: 9 }))).error?.code, '23514')
  assert.equal((await backend.client().from('gear_spec_contributions').insert(row('ann', weight(1, '1')))).error?.code, '42501')
  assert.equal(ok(await users.ben.sb.from('gear_spec_contributions').select('id').eq('catalog_item_id', item)).length, 2)
  assert.equal((await users.ben.sb.from('gear_spec_contributions').update({ value_numeric: 99 }).eq('catalog_item_id', item)).error?.code, '42501')

  const fields = (rows) => Object.fromEntries(rows.map((r) => [r.field_name, [r.canonical_value_numeric ?? r.canonical_value_text, r.contribution_count, Number(r.confidence), r.variance_note]]))
  assert.deepEqual(fields(ok(await users.ben.sb.rpc('compute_gear_consensus', { p_catalog_item_id: item }))), {
    voltage_range: ['100-240V AC', 1, 50, null],
    weight_kg: [7.3, 1, 50, null],
  })

  ok(await users.ben.sb.from('gear_spec_contributions').insert([row('ben', weight(7.4, '16.3 lbs')), row('ben', { field_name: 'voltage_range', raw_input_text: '100-240v ac ', value_text: '100-240v ac ' })]))
  ok(await users.root.sb.from('gear_spec_contributions').insert([row('root', weight(9.9, '9.9')), row('root', { field_name: 'voltage_range', raw_input_text: '48V DC', value_text: '48V DC' })]))
  // the contributions' own statement already refreshed it
  const consensus = fields(ok(await users.ann.sb.from('gear_spec_consensus').select('*').eq('catalog_item_id', item)))
  assert.deepEqual(consensus, {
    voltage_range: ['100-240v ac', 3, 45, '2 different values among 3 contributions'],
    weight_kg: [7.4, 3, 45, 'Contributions range from 7.300 to 9.900 kg'],
  })
  assert.equal((await users.ann.sb.from('gear_spec_consensus').insert({ catalog_item_id: item, field_name: 'notes', contribution_count: 1, confidence: 100 })).error?.code, '42501')
  assert.equal((await users.ann.sb.rpc('compute_gear_consensus', { p_catalog_item_id: '00000000-0000-0000-0000-000000000000' })).error?.code, 'P0002')
})

test('catalogue records are written only by the service role', async () => {
  const records = [{ name: 'Astera Titan Tube', category: 'lighting', aliases: ['Titan Tube'] }]
  assert.equal((await users.root.sb.rpc('import_gear_catalog_records', { p_records: records })).error?.code, '42501')
  assert.deepEqual(ok(await service.rpc('import_gear_catalog_records', { p_records: [...records, { name: 'astera titan tube' }, { name: 'ARRI ALEXA MINI' }] })), {
    imported: 1,
    skipped: 2,
    aliases_created: 1,
  })
  assert.deepEqual(await best('ben', 'titan tube'), { name: 'Astera Titan Tube', type: 'alias', score: 1 })
})

const invoke = async (client, name, body) => {
  const { data, error } = await client.functions.invoke(name, { body })
  if (!error) return { status: 200, body: data }
  return { status: error.context.status, body: await error.context.json() }
}

test('gear-seed-import writes records for operators only and says what it refused', async () => {
  const records = [
    { name: 'Kino Flo Diva-Lite 401', category: 'light', power_watts: '195', battery_compatibility: 'none' },
    { name: 'Kino Flo Diva-Lite 401' },
    { name: 'arri alexa mini lf' },
    { category: 'grip' },
    { name: 'Bad Light', weight_kg: -3 },
  ]
  assert.deepEqual(await invoke(backend.client(), 'gear-seed-import', records), { status: 401, body: { error: 'sign in to import gear' } })
  assert.deepEqual(await invoke(users.ann.sb, 'gear-seed-import', records), {
    status: 403,
    body: { error: 'Only administrators can import gear into the shared catalog' },
  })
  assert.equal((await invoke(users.root.sb, 'gear-seed-import', { records })).status, 400)
  assert.deepEqual(await invoke(users.root.sb, 'gear-seed-import', records), {
    status: 200,
    body: {
      imported: 1,
      aliases_created: 0,
      skipped: 2,
      errors: ['Record 4: a name is required', 'Record 5 (Bad Light): weight_kg must be a number from 0 to 1000000'],
    },
  })
  const entry = ok(await users.ann.sb.from('gear_catalog_items').select('category, subcategory, power_watts, source, battery_types').eq('canonical_name', 'Kino Flo Diva-Lite 401').single())
  assert.deepEqual(entry, { category: 'lighting', subcategory: 'light', power_watts: 195, source: 'seed', battery_types: ['none'] })
  assert.deepEqual((await invoke(service, 'gear-seed-import', [{ name: 'Rode NTG5', category: 'audio', aliases: ['NTG 5'] }])).body, {
    imported: 1,
    aliases_created: 1,
    skipped: 0,
    errors: [],
  })
})

test('gear-embed finds entries whose names share most letters, within the department', async () => {
  const query = (client, body) => invoke(client, 'gear-embed', { mode: 'query', ...body })
  assert.equal((await query(backend.client(), { name: 'Alexa' })).status, 401)
  assert.deepEqual(await invoke(users.ann.sb, 'gear-embed', { mode: 'backfill' }), { status: 400, body: { error: 'mode must be query' } })
  assert.deepEqual(await query(users.ann.sb, { name: ' !! ' }), { status: 400, body: { error: 'name is required' } })

  const { status, body } = await query(users.ann.sb, { name: 'Alexa Mini LF kit', category: 'camera' })
  assert.equal(status, 200)
  assert.equal(body.matches[0].catalog_id, entries['ARRI Alexa Mini LF'])
  assert.ok(body.matches[0].similarity_score >= 0.6, JSON.stringify(body.matches[0]))
  assert.ok(body.matches.every((m, i) => i === 0 || m.similarity_score <= body.matches[i - 1].similarity_score))
  assert.deepEqual((await query(users.ann.sb, { name: 'Alexa Mini LF kit', category: 'sound' })).body.matches.map((m) => m.catalog_id).includes(entries['ARRI Alexa Mini LF']), false)
})

test('the bundled seed files import without a refused record, and a second import skips them all', async () => {
  const { readFile } = await import('node:fs/promises')
  const seed = async (file) => JSON.parse(await readFile(new URL(`../../../web/public/data/${file}`, import.meta.url), 'utf8'))
  const records = [...(await seed('cinema_gear_specs.json')), ...(await seed('cinema_gear_specs_extra.json'))]
  assert.equal(records.length, 465)
  const first = (await invoke(users.root.sb, 'gear-seed-import', records)).body
  assert.deepEqual(first.errors, [])
  assert.equal(first.imported + first.skipped, 465)
  assert.ok(first.aliases_created > 50, String(first.aliases_created))
  assert.deepEqual((await invoke(users.root.sb, 'gear-seed-import', records)).body, { imported: 0, aliases_created: 0, skipped: 465, errors: [] })
  assert.deepEqual(await best('ann', 'Sony FX6'), { name: 'Sony ILME-FX6', type: 'alias', score: 1 })
})

test('a configured model scores the candidates instead; only its rows for them count, and its failure is a 502', async () => {
  const asked = []
  let failNext = false
  const model = createServer((req, res) => {
    let text = ''
    req.on('data', (chunk) => (text += chunk))
    req.on('end', () => {
      const request = JSON.parse(text)
      asked.push({ request, authorization: req.headers.authorization })
      if (failNext) {
        failNext = false
        res.writeHead(500).end()
        return
      }
      const [first] = request.candidates
      res.writeHead(200, { 'content-type': 'application/json' })
      res.end(JSON.stringify({
        matches: [
          { catalog_id: first.catalog_id, similarity_score: 0.7 },
          { catalog_id: first.catalog_id, similarity_score: 0.9 },
          { catalog_id: '00000000-0000-0000-0000-000000000000', similarity_score: 0.99 },
          { catalog_id: first.catalog_id, similarity_score: 7 },
        ],
      }))
    })
  })
  await new Promise((resolve) => model.listen(0, '127.0.0.1', resolve))
  const withModel = await startBackend({
    env: { REELMARK_GEAR_EMBED_MODEL_URL: `http://127.0.0.1:${model.address().port}/embed`, REELMARK_GEAR_EMBED_MODEL_KEY: 'model-key' },
  })
  try {
    const light = ok(await withModel.serviceClient().from('gear_catalog_items').insert({ canonical_name: 'Astera Helios Tube', category: 'lighting' }).select('id').single())
    const user = await withModel.signedInUser('mia')
    assert.deepEqual(await invoke(user.sb, 'gear-embed', { mode: 'query', name: 'helios', category: 'lighting' }), {
      status: 200,
      body: { matches: [{ catalog_id: light.id, similarity_score: 0.9 }] },
    })
    assert.deepEqual(asked[0], {
      request: { mode: 'query', name: 'helios', category: 'lighting', candidates: [{ catalog_id: light.id, name: 'Astera Helios Tube' }] },
      authorization: 'Bearer model-key',
    })
    failNext = true
    assert.deepEqual(await invoke(user.sb, 'gear-embed', { mode: 'query', name: 'helios' }), { status: 502, body: { error: 'The gear matching model could not answer' } })
  } finally {
    await withModel.stop()
    model.close()
  }
})
