// The maps proxy against a local stand-in for the maps service: it answers signed-in users only,
// passes their queries on with the deployment's key, limits each user's requests a minute, and
// says so plainly when no maps service is configured.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { createServer } from 'node:http'

import { startBackend } from '../support/backend.mjs'

let upstream
const seen = []
let failNext = false

function startUpstream() {
  const server = createServer((req, res) => {
    const url = new URL(req.url, 'http://maps')
    seen.push({ path: url.pathname, query: Object.fromEntries(url.searchParams), authorization: req.headers.authorization })
    const send = (status, body) => {
      res.writeHead(status, { 'content-type': 'application/json' })
      res.end(JSON.stringify(body))
    }
    if (failNext) {
      failNext = false
      return send(500, { message: 'quota' })
    }
    if (url.pathname === '/maps/geocode') return send(200, { lat: 51.5074, lon: -0.1278 })
    if (url.pathname === '/maps/autocomplete') return send(200, { predictions: [{ description: `${url.searchParams.get('input')} Road`, place_id: 'p1' }] })
    if (url.pathname === '/maps/weather') return send(200, { forecastDays: [] })
    return send(404, { message: 'no such action' })
  })
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)))
}

async function ask(backend, token, query) {
  const response = await fetch(`${backend.url}/functions/v1/google-maps-proxy?${new URLSearchParams(query)}`, {
    headers: { apikey: backend.anonKey, ...(token ? { authorization: `Bearer ${token}` } : {}) },
  })
  return { status: response.status, body: await response.json() }
}

before(async () => {
  upstream = await startUpstream()
})

after(() => upstream?.close())

describe('with a maps service configured', () => {
  let backend
  let ann
  let eve

  before(async () => {
    backend = await startBackend({
      env: { REELMARK_MAPS_URL: `http://127.0.0.1:${upstream.address().port}/maps/`, REELMARK_MAPS_KEY: 'deployment-key', REELMARK_MAPS_RATE_LIMIT: '4' },
    })
    ann = await backend.signedInUser('ann')
    eve = await backend.signedInUser('eve')
  })

  after(async () => {
    await backend?.stop()
  })

  test('answers a signed-in user with the service\'s answer, passing the query and the deployment\'s key on', async () => {
    seen.length = 0
    const geocoded = await ask(backend, eve.token, { action: 'geocode', address: '10 Downing St, London & more' })
    assert.deepEqual(geocoded, { status: 200, body: { lat: 51.5074, lon: -0.1278 } })
    assert.deepEqual(seen[0], { path: '/maps/geocode', query: { address: '10 Downing St, London & more' }, authorization: 'Bearer deployment-key' })
    const weather = await ask(backend, eve.token, { action: 'weather', lat: '51.5', lon: '-0.1', days: '10', extra: 'dropped' })
    assert.equal(weather.status, 200)
    assert.deepEqual(seen[1].query, { lat: '51.5', lon: '-0.1', days: '10' })
  })

  test('refuses callers without a valid session and queries it cannot pass on', async () => {
    assert.equal((await ask(backend, null, { action: 'geocode', address: 'x' })).status, 401)
    assert.equal((await ask(backend, backend.anonKey, { action: 'geocode', address: 'x' })).status, 401)
    const forged = `${eve.token.slice(0, -4)}AAAA`
    assert.equal((await ask(backend, forged, { action: 'geocode', address: 'x' })).status, 401)
    const unknown = await ask(backend, eve.token, { action: 'directions' })
    assert.deepEqual(unknown, { status: 400, body: { error: 'action must be autocomplete, details, geocode or weather' } })
    assert.deepEqual(await ask(backend, eve.token, { action: 'details' }), { status: 400, body: { error: 'place_id is required' } })
    failNext = true
    assert.deepEqual(await ask(backend, eve.token, { action: 'geocode', address: 'x' }), { status: 502, body: { error: 'the maps service answered HTTP 500' } })
  })

  test('limits each user on their own', async () => {
    const answers = []
    for (let i = 0; i < 5; i++) answers.push((await ask(backend, ann.token, { action: 'autocomplete', input: `Hig${i}` })).status)
    assert.deepEqual(answers, [200, 200, 200, 200, 429])
    const refused = await ask(backend, ann.token, { action: 'autocomplete', input: 'High' })
    assert.match(refused.body.error, /too many map requests/)
    assert.equal((await ask(backend, (await backend.signedInUser('ivy')).token, { action: 'autocomplete', input: 'High' })).status, 200)
  })
})

describe('without a maps service', () => {
  test('says maps are not configured', async () => {
    const backend = await startBackend()
    try {
      const ann = await backend.signedInUser('ann')
      assert.deepEqual(await ask(backend, ann.token, { action: 'geocode', address: 'x' }), {
        status: 503,
        body: { error: 'maps and places are not configured on this server' },
      })
    } finally {
      await backend.stop()
    }
  })
})
