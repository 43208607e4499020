// A screenplay's comments, reactions, notes and stash through the real client: viewers read but
// cannot write, nobody writes as someone else, a reaction is unique per user and emoji, only the
// author edits or deletes a comment while any editor resolves it; and the project's cast keeps
// one member per normalised character name.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

let backend
let admin
const users = {}
let projectId
let scriptId

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  for (const name of ['owner', 'editor', 'viewer', 'outsider']) users[name] = await backend.signedInUser(name)
  const { data: ws } = await admin.from('workspaces').select('id').eq('owner_id', users.owner.id).limit(1).single()
  const project = await users.owner.sb.from('projects').insert({ title: 'Comments', workspace_id: ws.id }).select().single()
  assert.equal(project.error, null)
  projectId = project.data.id
  const collaborators = await admin.from('project_collaborators').insert([
    { project_id: projectId, user_id: users.editor.id, role: 'editor', page_permissions: {} },
    {
      project_id: projectId,
      user_id: users.viewer.id,
      role: 'editor',
      page_permissions: { docs: 'view', script: 'view', shotlist: 'view', people: 'view' },
    },
  ])
  assert.equal(collaborators.error, null)
  const script = await users.owner.sb.from('scripts').insert({ project_id: projectId, title: 'Draft' }).select().single()
  assert.equal(script.error, null)
  scriptId = script.data.id
})

after(async () => {
  for (const { sb } of Object.values(users)) await sb.removeAllChannels()
  await backend?.stop()
})

function subscribed(channel) {
  return new Promise((resolve, reject) => {
    channel.subscribe((status, error) => {
      if (status === 'SUBSCRIBED') resolve(channel)
      else reject(new Error(`${status}: ${error?.message}`))
    })
  })
}

async function until(list, predicate, what, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs
  while (!predicate(list)) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}: ${JSON.stringify(list)}`)
    await new Promise((resolve) => setTimeout(resolve, 20))
  }
}

const comment = (who, fields = {}) =>
  users[who].sb
    .from('script_comments')
    .insert({ script_id: scriptId, element_index: 2, body: `From ${who}`, ...fields })
    .select()
    .single()

describe('script comments', () => {
  test('editors comment as themselves; viewers and outsiders cannot; nobody writes as another user', async () => {
    const byEditor = await comment('editor')
    assert.equal(byEditor.error, null)
    assert.equal(byEditor.data.user_id, users.editor.id)
    assert.equal(byEditor.data.project_id, projectId)

    for (const who of ['viewer', 'outsider']) assert.equal((await comment(who)).error?.code, '42501', who)
    const forged = await comment('editor', { user_id: users.owner.id })
    assert.equal(forged.error?.code, '42501')

    const seen = await users.viewer.sb.from('script_comments').select('id').eq('script_id', scriptId)
    assert.deepEqual(
      seen.data.map((row) => row.id),
      [byEditor.data.id],
    )
    const hidden = await users.outsider.sb.from('script_comments').select('id').eq('script_id', scriptId)
    assert.deepEqual(hidden.data, [])
  })

  test('readers of the script get its comments live, outsiders do not', async () => {
    const seen = { viewer: [], outsider: [] }
    for (const who of ['viewer', 'outsider']) {
      const channel = users[who].sb
        .channel(`comments-${who}`)
        .on('postgres_changes', { event: 'INSERT', schema: 'public', table: 'script_comments', filter: `script_id=eq.${scriptId}` }, (c) =>
          seen[who].push(c.new.body),
        )
      await subscribed(channel)
    }
    assert.equal((await comment('editor', { body: 'Live' })).error, null)
    await until(seen.viewer, (list) => list.includes('Live'), "the viewer's change")
    assert.deepEqual(seen.outsider, [])
  })

  test('a reply takes its parent anchor and must be of the same script', async () => {
    const parent = await comment('owner', { element_index: 5 })
    const reply = await comment('editor', { parent_id: parent.data.id, element_index: 9 })
    assert.equal(reply.error, null)
    assert.equal(reply.data.element_index, 5)

    const other = await users.owner.sb.from('scripts').insert({ project_id: projectId, title: 'Other' }).select().single()
    const stray = await users.owner.sb
      .from('script_comments')
      .insert({ script_id: other.data.id, element_index: 0, body: 'Stray', parent_id: parent.data.id })
      .select()
    assert.equal(stray.error?.code, '23503')
  })

  test('only the author edits the text or deletes; any editor resolves; viewers do neither', async () => {
    const { data: own } = await comment('owner')
    const edited = await users.editor.sb.from('script_comments').update({ body: 'Rewritten' }).eq('id', own.id).select()
    assert.equal(edited.error?.code, '42501')
    const resolved = await users.editor.sb.from('script_comments').update({ is_resolved: true }).eq('id', own.id).select()
    assert.equal(resolved.error, null)
    assert.equal(resolved.data[0].is_resolved, true)
    const byViewer = await users.viewer.sb.from('script_comments').update({ is_resolved: false }).eq('id', own.id).select()
    assert.deepEqual(byViewer.data ?? [], [])

    const moved = await users.owner.sb.from('script_comments').update({ user_id: users.editor.id }).eq('id', own.id).select()
    assert.equal(moved.error?.code, '42501')
    const byAuthor = await users.owner.sb.from('script_comments').update({ body: 'Clearer' }).eq('id', own.id).select()
    assert.equal(byAuthor.data[0].body, 'Clearer')

    await users.editor.sb.from('script_comments').delete().eq('id', own.id)
    assert.equal((await admin.from('script_comments').select('id').eq('id', own.id)).data.length, 1)
    await users.owner.sb.from('script_comments').delete().eq('id', own.id)
    assert.equal((await admin.from('script_comments').select('id').eq('id', own.id)).data.length, 0)
  })

  test('reactions: one per user, comment and emoji; only the own row is removed', async () => {
    const { data: target } = await comment('owner')
    const react = (who, fields = {}) =>
      users[who].sb
        .from('script_comment_reactions')
        .insert({ comment_id: target.id, emoji: '🎬', ...fields })
        .select()
        .single()
    const mine = await react('owner')
    assert.equal(mine.error, null)
    assert.equal((await react('editor')).error, null)
    assert.equal((await react('owner')).error?.code, '23505')
    assert.equal((await react('viewer')).error?.code, '42501')
    assert.equal((await react('editor', { emoji: '🔥', user_id: users.owner.id })).error?.code, '42501')

    await users.editor.sb.from('script_comment_reactions').delete().eq('id', mine.data.id)
    const left = await admin.from('script_comment_reactions').select('user_id').eq('comment_id', target.id)
    assert.equal(left.data.length, 2)

    const joined = await users.viewer.sb
      .from('script_comment_reactions')
      .select('emoji, script_comments!inner(script_id)')
      .eq('script_comments.script_id', scriptId)
    assert.equal(joined.error, null)
    assert.equal(joined.data.length, 2)
  })
})

describe('notes and stash', () => {
  test('one note per script, upserted by editors only', async () => {
    const write = (who, content) =>
      users[who].sb
        .from('script_notes')
        .upsert({ script_id: scriptId, content, updated_at: new Date().toISOString() }, { onConflict: 'script_id' })
    assert.equal((await write('editor', 'First')).error, null)
    assert.equal((await write('owner', 'Second')).error, null)
    assert.equal((await write('viewer', 'Third')).error?.code, '42501')
    const rows = await users.viewer.sb.from('script_notes').select('content').eq('script_id', scriptId)
    assert.deepEqual(rows.data, [{ content: 'Second' }])
  })

  test('editors stash as themselves; viewers cannot stash or delete', async () => {
    const stash = (who, fields = {}) =>
      users[who].sb
        .from('script_stash_items')
        .insert({ script_id: scriptId, title: 'Snippet 1', content: 'Text', ...fields })
        .select()
        .single()
    const item = await stash('editor')
    assert.equal(item.error, null)
    assert.equal((await stash('viewer')).error?.code, '42501')
    assert.equal((await stash('editor', { user_id: users.owner.id })).error?.code, '42501')
    await users.viewer.sb.from('script_stash_items').delete().eq('id', item.data.id)
    assert.equal((await admin.from('script_stash_items').select('id').eq('id', item.data.id)).data.length, 1)
    const renamed = await users.owner.sb.from('script_stash_items').update({ title: 'Kept' }).eq('id', item.data.id).select()
    assert.equal(renamed.data[0].title, 'Kept')
  })
})

describe('cast from the script', () => {
  test('one member per normalised character name; a duplicate upsert is ignored', async () => {
    const upsert = (who, names) =>
      users[who].sb.from('project_cast').upsert(
        names.map((character_name) => ({ project_id: projectId, character_name })),
        { onConflict: 'project_id,character_name_norm', ignoreDuplicates: true },
      )
    assert.equal((await upsert('editor', ['JOHN', 'MARY'])).error, null)
    assert.equal((await upsert('editor', ['john ', 'Mary'])).error, null)
    assert.equal((await upsert('viewer', ['ANNA'])).error?.code, '42501')
    const cast = await users.viewer.sb.from('project_cast').select('id, character_name').eq('project_id', projectId).order('character_name')
    assert.deepEqual(
      cast.data.map((row) => row.character_name),
      ['JOHN', 'MARY'],
    )

    const { data: version } = await admin.from('shotlist_versions').insert({ project_id: projectId, is_active: true }).select().single()
    const { data: shot } = await admin.from('shots').insert({ project_id: projectId, version_id: version.id }).select().single()
    const link = (who) =>
      users[who].sb.from('shot_cast_links').insert({ project_id: projectId, shot_id: shot.id, cast_id: cast.data[0].id }).select()
    assert.equal((await link('viewer')).error?.code, '42501')
    assert.equal((await link('editor')).error, null)
    assert.equal((await link('editor')).error?.code, '23505')
  })
})
