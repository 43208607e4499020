// Brands: each user keeps their own (a stranger neither reads nor changes them), colours are
// "#RRGGBB" or refused, a project reader sees the brand the project carries, a project cannot
// take a stranger's brand, and deleting a brand leaves its projects unbranded. The font API
// serves the brand fonts' stylesheets and files without an API key and nothing else.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

let backend
let ann, bob, cat

before(async () => {
  backend = await startBackend()
  ann = await backend.signedInUser('ann')
  bob = await backend.signedInUser('bob')
  cat = await backend.signedInUser('cat')
})

after(async () => {
  await backend?.stop()
})

async function personalWorkspace(user) {
  const { data, error } = await user.sb.from('workspaces').select('id').eq('type', 'personal').single()
  assert.equal(error, null)
  return data.id
}

async function brandOf(user, fields = {}) {
  const { data, error } = await user.sb
    .from('user_brands')
    .insert({ user_id: user.id, name: `${user.email} Films`, primary_color: '#112233', ...fields })
    .select()
    .single()
  assert.equal(error, null)
  return data
}

async function projectOf(user, fields = {}) {
  const workspace_id = await personalWorkspace(user)
  const { data, error } = await user.sb.from('projects').insert({ user_id: user.id, title: 'Branded', workspace_id, ...fields }).select().single()
  assert.equal(error, null)
  return data
}

test('a brand is its owner\'s alone: others neither read, change nor delete it', async () => {
  const brand = await brandOf(ann, { secondary_color: null, font_family: 'Inter' })
  assert.equal(brand.user_id, ann.id)
  assert.deepEqual((await bob.sb.from('user_brands').select('id')).data, [])
  const changed = await bob.sb.from('user_brands').update({ name: 'Taken' }).eq('id', brand.id).select()
  assert.deepEqual(changed.data, [])
  const deleted = await bob.sb.from('user_brands').delete().eq('id', brand.id).select()
  assert.deepEqual(deleted.data, [])
  const forged = await bob.sb.from('user_brands').insert({ user_id: ann.id, name: 'Forged' })
  assert.equal(forged.error?.code, '42501')
  const kept = await ann.sb.from('user_brands').select('name').eq('id', brand.id).single()
  assert.equal(kept.data.name, brand.name)
  const anon = await backend.client().from('user_brands').select('id')
  assert.notEqual(anon.error, null)
})

test('colours other than #RRGGBB, a blank name and a logo that is no web address are refused', async () => {
  for (const fields of [
    { primary_color: 'red' },
    { primary_color: '#12345' },
    { primary_color: '#1234567' },
    { primary_color: '#12345G' },
    { secondary_color: '' },
    { secondary_color: 'url(javascript:alert(1))' },
    { name: '   ' },
    { name: 'x'.repeat(81) },
    { logo_url: 'javascript:alert(1)' },
  ]) {
    const { error } = await ann.sb.from('user_brands').insert({ user_id: ann.id, name: 'Acme', primary_color: '#4A90A4', ...fields })
    assert.equal(error?.code, '23514', JSON.stringify(fields))
  }
  const brand = await brandOf(ann)
  const bad = await ann.sb.from('user_brands').update({ primary_color: '#abc' }).eq('id', brand.id)
  assert.equal(bad.error?.code, '23514')
  const good = await ann.sb.from('user_brands').update({ primary_color: '#aabbcc', secondary_color: '#FFFFFF' }).eq('id', brand.id).select().single()
  assert.equal(good.error, null)
  assert.equal(good.data.primary_color, '#aabbcc')
})

test('a project reader sees the project\'s brand; a stranger\'s brand cannot be put on a project', async () => {
  const brand = await brandOf(ann)
  const project = await projectOf(ann, { brand_id: brand.id })
  const admin = backend.serviceClient()
  assert.equal((await admin.from('project_collaborators').insert({ project_id: project.id, user_id: cat.id, role: 'viewer' })).error, null)
  const seen = await cat.sb.from('user_brands').select('id, name').eq('id', brand.id)
  assert.deepEqual(seen.data, [{ id: brand.id, name: brand.name }])
  assert.deepEqual((await cat.sb.from('user_brands').update({ name: 'Mine now' }).eq('id', brand.id).select()).data, [])

  const bobsProject = await projectOf(bob)
  const taken = await bob.sb.from('projects').update({ brand_id: brand.id }).eq('id', bobsProject.id)
  assert.equal(taken.error?.code, '42501')
  const atCreation = await bob.sb.from('projects').insert({ user_id: bob.id, title: 'Sneaky', workspace_id: bobsProject.workspace_id, brand_id: brand.id })
  assert.equal(atCreation.error?.code, '42501')
  assert.deepEqual((await bob.sb.from('user_brands').select('id')).data, [])
})

test('deleting a brand leaves its projects without a brand', async () => {
  const brand = await brandOf(ann)
  const project = await projectOf(ann, { brand_id: brand.id })
  assert.equal(project.brand_id, brand.id)
  const deleted = await ann.sb.from('user_brands').delete().eq('id', brand.id).select('id')
  assert.deepEqual(deleted.data, [{ id: brand.id }])
  const after = await ann.sb.from('projects').select('brand_id').eq('id', project.id).single()
  assert.equal(after.data.brand_id, null)
})

test('the font API serves a brand family\'s stylesheet for weights 400 to 700 and its files', async () => {
  const stylesheet = await fetch(`${backend.url}/fonts/v1/css2?family=${encodeURIComponent('Open Sans')}:wght@400;500;600;700&display=swap`)
  assert.equal(stylesheet.status, 200)
  assert.equal(stylesheet.headers.get('content-type'), 'text/css; charset=utf-8')
  assert.match(stylesheet.headers.get('cache-control'), /max-age=\d+/)
  assert.equal(stylesheet.headers.get('access-control-allow-origin'), '*')
  const css = await stylesheet.text()
  assert.match(css, /font-family: 'Open Sans'/)
  const weights = [...css.matchAll(/font-weight: (\d+);/g)].map((match) => match[1])
  assert.deepEqual([...new Set(weights)].sort(), ['400', '500', '600', '700'])

  const file = /url\((files\/open-sans\/open-sans-latin-700-normal\.woff2)\)/.exec(css)?.[1]
  assert.ok(file, 'the stylesheet names the latin 700 file')
  const font = await fetch(new URL(file, stylesheet.url))
  assert.equal(font.status, 200)
  assert.equal(font.headers.get('content-type'), 'font/woff2')
  assert.match(font.headers.get('cache-control'), /immutable/)
  const bytes = Buffer.from(await font.arrayBuffer())
  assert.equal(bytes.subarray(0, 4).toString('latin1'), 'wOF2')
})

// The server refuses a target with dot segments (400) before the font API sees it.
test('the font API answers 404 for unknown families and refuses paths outside its fonts', async () => {
  const cases = [
    ['/fonts/v1/css2?family=Comic%20Sans:wght@400', 404],
    ['/fonts/v1/css2?family=..%2F..%2Fetc:wght@400', 400],
    ['/fonts/v1/css2?family=Inter:wght@450', 400],
    ['/fonts/v1/css2', 400],
    ['/fonts/v1/files/inter/..%2Fpackage.json', 400],
    ['/fonts/v1/files/inter/%2E%2E%2F%2E%2E%2Finter%2Fpackage.json', 400],
    ['/fonts/v1/files/..%2Finter/inter-latin-400-normal.woff2', 400],
    ['/fonts/v1/files/inter/package.json', 404],
    ['/fonts/v1/files/inter/files%2Finter-latin-400-normal.woff2', 404],
    ['/fonts/v1/files/inter/inter-latin-400-normal.ttf', 404],
    ['/fonts/v1/files/inter/no-such-font.woff2', 404],
    ['/fonts/v1/other', 404],
  ]
  for (const [path, status] of cases) {
    const answer = await fetch(`${backend.url}${path}`)
    assert.equal(answer.status, status, path)
    assert.doesNotMatch(await answer.text(), /"name":|@fontsource/, path)
  }
})
