// Short links and the announcements that point at them, through the real client: administrators
// alone read and write them, visitors only follow an active link (which counts the click), and a
// link or a read-more button leads only to an http or https address.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

let backend
let boss
let reader

before(async () => {
  backend = await startBackend()
  boss = await backend.signedInUser('boss')
  reader = await backend.signedInUser('reader')
  assert.equal((await backend.serviceClient().from('app_administrators').insert({ user_id: boss.id })).error, null)
})

after(() => backend.stop())

const BAD_ADDRESSES = [
  'javascript:alert(1)',
  'data:text/html,<script>alert(1)</script>',
  'file:///etc/passwd',
  '/relative/path',
  'https://',
  'https:// reelmark.app',
  'https://reelmark.app/a b',
  'ftp://reelmark.app/file',
  ' https://reelmark.app',
]

describe('short links', () => {
  test('administrators manage them; others neither read nor write them', async () => {
    const made = await boss.sb.from('short_links')
      .insert({ slug: 'spring-post', target_url: 'https://reelmark.app/blog/spring', label: 'Spring post' })
      .select('id, slug, is_active, click_count, created_by').single()
    assert.equal(made.error, null)
    assert.deepEqual({ ...made.data, id: undefined }, { id: undefined, slug: 'spring-post', is_active: true, click_count: 0, created_by: boss.id })

    assert.deepEqual((await reader.sb.from('short_links').select('id')).data, [])
    assert.equal((await reader.sb.from('short_links').insert({ slug: 'mine', target_url: 'https://example.com' })).error?.code, '42501')
    assert.deepEqual((await reader.sb.from('short_links').update({ target_url: 'https://evil.example' }).eq('id', made.data.id).select('id')).data, [])
    assert.deepEqual((await reader.sb.from('short_links').delete().eq('id', made.data.id).select('id')).data, [])
    assert.equal((await backend.client().from('short_links').select('id')).error?.code, '42501')

    const again = await boss.sb.from('short_links').insert({ slug: 'spring-post', target_url: 'https://reelmark.app/other' })
    assert.equal(again.error?.code, '23505', 'slugs are unique')
    for (const slug of ['a', 'has space', 'what?', 'ünï']) {
      assert.equal((await boss.sb.from('short_links').insert({ slug, target_url: 'https://reelmark.app' })).error?.code, '23514', slug)
    }
  })

  test('only http and https destinations are kept', async () => {
    for (const [index, target_url] of BAD_ADDRESSES.entries()) {
      const refused = await boss.sb.from('short_links').insert({ slug: `bad-${index}`, target_url })
      assert.equal(refused.error?.code, '23514', target_url)
    }
    const link = await boss.sb.from('short_links').insert({ slug: 'fine-link', target_url: 'HTTP://reelmark.app/x?y=1#z' }).select('id').single()
    assert.equal(link.error, null)
    const changed = await boss.sb.from('short_links').update({ target_url: 'javascript:alert(1)' }).eq('id', link.data.id)
    assert.equal(changed.error?.code, '23514')
  })

  test('following a link counts the click and answers its address; a disabled or unknown one answers nothing', async () => {
    const link = await boss.sb.from('short_links').insert({ slug: 'follow-me', target_url: 'https://reelmark.app/follow' }).select('id').single()
    const visitor = backend.client()
    assert.deepEqual(await visitor.rpc('increment_short_link_click', { p_slug: 'follow-me' }).then((r) => r.data), 'https://reelmark.app/follow')
    assert.equal((await reader.sb.rpc('increment_short_link_click', { p_slug: 'follow-me' })).data, 'https://reelmark.app/follow')
    assert.equal((await boss.sb.from('short_links').select('click_count').eq('id', link.data.id).single()).data.click_count, 2)

    assert.equal((await boss.sb.from('short_links').update({ is_active: false }).eq('id', link.data.id)).error, null)
    assert.equal((await visitor.rpc('increment_short_link_click', { p_slug: 'follow-me' })).data, null)
    assert.equal((await visitor.rpc('increment_short_link_click', { p_slug: 'no-such-link' })).data, null)
    assert.equal((await boss.sb.from('short_links').select('click_count').eq('id', link.data.id).single()).data.click_count, 2)
  })

  test('a search with wildcards, commas and quotes matches them literally', async () => {
    const made = await boss.sb.from('short_links').insert([
      { slug: 'sale-50', target_url: 'https://reelmark.app/s1', label: '50% off, "today"' },
      { slug: 'sale-500', target_url: 'https://reelmark.app/s2', label: '500 off' },
    ])
    assert.equal(made.error, null)
    // The page quotes each value and escapes LIKE's wildcards inside it (lib/backend/searchPattern.ts).
    const search = async (filter) => (await boss.sb.from('short_links').select('slug').or(filter).order('slug')).data?.map((r) => r.slug)
    assert.deepEqual(await search('slug.ilike."%50\\\\%%",label.ilike."%50\\\\%%"'), ['sale-50'])
    assert.deepEqual(await search('label.ilike."%off, \\"today%"'), ['sale-50'])
    assert.deepEqual(await search('label.ilike."%50%"'), ['sale-50', 'sale-500'])
  })

  test('a searched star matches only a star', async () => {
    const made = await boss.sb.from('short_links').insert([
      { slug: 'star-label', target_url: 'https://reelmark.app/t1', label: 'a*b' },
      { slug: 'star-address', target_url: 'https://reelmark.app/t2?q=*', label: 'Query' },
      { slug: 'percent-label', target_url: 'https://reelmark.app/t3', label: 'a%b' },
      { slug: 'plain-label', target_url: 'https://reelmark.app/t4', label: 'ab' },
    ])
    assert.equal(made.error, null)
    // The page's filter of a search in slug, label and destination: each value quoted, the star
    // escaped like LIKE's wildcards (lib/backend/searchPattern.ts).
    const search = async (escaped) => {
      const filter = ['slug', 'label', 'target_url'].map((column) => `${column}.ilike."%${escaped}%"`).join(',')
      const found = await boss.sb.from('short_links').select('slug').or(filter).order('slug')
      assert.equal(found.error, null)
      return found.data.map((row) => row.slug)
    }
    assert.deepEqual(await search('\\\\*'), ['star-address', 'star-label'])
    assert.deepEqual(await search('a\\\\*b'), ['star-label'])
  })
})

describe('announcements', () => {
  test('a read-more button points at its short link and only at a web address', async () => {
    const link = await boss.sb.from('short_links').insert({ slug: 'read-more-1', target_url: 'https://reelmark.app/news' }).select('id').single()
    const draft = await boss.sb.from('announcements').insert({
      title: 'News', content_html: null, body: null, status: 'draft', delivery_mode: 'card',
      read_more_enabled: true, read_more_url: 'https://reelmark.app/news', read_more_short_link_id: link.data.id,
    }).select('id, read_more_short_link_id, content_html, body').single()
    assert.equal(draft.error, null)
    assert.deepEqual({ ...draft.data, id: undefined }, { id: undefined, read_more_short_link_id: link.data.id, content_html: null, body: null })

    for (const read_more_url of BAD_ADDRESSES) {
      const refused = await boss.sb.from('announcements').update({ read_more_url }).eq('id', draft.data.id)
      assert.equal(refused.error?.code, '23514', read_more_url)
    }

    // Deleting the short link leaves the announcement, without its link.
    assert.equal((await boss.sb.from('short_links').delete().eq('id', link.data.id)).error, null)
    const kept = await boss.sb.from('announcements').select('read_more_short_link_id').eq('id', draft.data.id).single()
    assert.equal(kept.data.read_more_short_link_id, null)
  })

  test('only administrators write announcements and their images', async () => {
    assert.equal((await reader.sb.from('announcements').insert({ title: 'Free gear', status: 'draft' })).error?.code, '42501')
    const images = (user) => user.sb.storage.from('announcement-images')
    const png = new Blob(['picture'], { type: 'image/png' })
    assert.equal((await images(reader).upload(`${reader.id}/00000000-0000-4000-8000-00000000000a.png`, png)).error?.status, 403)
    assert.equal((await images(boss).upload(`${boss.id}/00000000-0000-4000-8000-00000000000b.png`, png)).error, null)
    assert.deepEqual((await images(reader).remove([`${boss.id}/00000000-0000-4000-8000-00000000000b.png`])).data, [])
    assert.equal((await images(boss).list(boss.id)).data.length, 1)
  })
})
