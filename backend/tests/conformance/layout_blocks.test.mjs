// A project overview's layout blocks through the real client: who may read and change them
// (editors write, a collaborator whose overview page is "view" and an outsider are refused),
// two clients filling the same empty overview at once, and applying a preset, which replaces the
// widgets in one transaction so that a failure leaves the old blocks in place.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startBackend } from '../support/backend.mjs'

const PAGE = 'project_overview'
const STARTER = [
  { type: 'shot-completion', col_span: 4, row_span: 1, order_index: 0, slot_w: 2, slot_h: 2 },
  { type: 'production-countdown', col_span: 4, row_span: 1, order_index: 1, slot_w: 2, slot_h: 2 },
  { type: 'pending-crew', col_span: 4, row_span: 1, order_index: 2, slot_w: 2, slot_h: 2 },
  { type: 'scene-readiness', col_span: 12, row_span: 2, order_index: 3, slot_w: 4, slot_h: 4 },
]

let backend
let admin
const users = {}

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  for (const name of ['owner', 'editor', 'viewing', 'outsider']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  await backend?.stop()
})

async function newProject(title) {
  const { data: ws } = await admin.from('workspaces').select('id').eq('owner_id', users.owner.id).limit(1).single()
  const created = await users.owner.sb.from('projects').insert({ title, workspace_id: ws.id }).select().single()
  assert.equal(created.error, null)
  const collaborators = await admin.from('project_collaborators').insert([
    { project_id: created.data.id, user_id: users.editor.id, role: 'editor', page_permissions: {} },
    { project_id: created.data.id, user_id: users.viewing.id, role: 'editor', page_permissions: { overview: 'view' } },
  ])
  assert.equal(collaborators.error, null)
  return created.data.id
}

async function storedTypes(projectId) {
  const { data, error } = await admin
    .from('layout_blocks')
    .select('type, order_index')
    .eq('project_id', projectId)
    .eq('page_key', PAGE)
    .order('order_index')
  assert.equal(error, null)
  return data.map((row) => row.type)
}

const seed = (sb, projectId) =>
  sb
    .from('layout_blocks')
    .upsert(
      STARTER.map((row) => ({ ...row, project_id: projectId, page_key: PAGE })),
      { onConflict: 'project_id,page_key,widget_key', ignoreDuplicates: true },
    )
    .select()

describe('who may change the overview', () => {
  let projectId
  let blockId

  before(async () => {
    projectId = await newProject('Policies')
    const { data, error } = await admin
      .from('layout_blocks')
      .insert({ project_id: projectId, page_key: PAGE, type: 'tasks', order_index: 0 })
      .select()
      .single()
    assert.equal(error, null)
    blockId = data.id
  })

  // [who, reads, inserts, updates, deletes]
  const table = [
    ['owner', true, true, true, true],
    ['editor', true, true, true, true],
    ['viewing', true, false, false, false],
    ['outsider', false, false, false, false],
  ]
  for (const [who, reads, inserts, updates, deletes] of table) {
    test(who, async () => {
      const { sb } = users[who]
      const read = await sb.from('layout_blocks').select('id').eq('project_id', projectId)
      assert.equal(read.error, null)
      assert.equal(read.data.length > 0, reads, 'read')

      const type = `weather-${who}`
      const inserted = await sb.from('layout_blocks').insert({ project_id: projectId, page_key: PAGE, type }).select()
      if (inserts) assert.equal(inserted.error, null)
      else assert.equal(inserted.error?.code, '42501')

      const title = `Renamed by ${who}`
      const updated = await sb.from('layout_blocks').update({ custom_title: title }).eq('id', blockId).select('id')
      assert.equal(updated.error, null)
      const stored = await admin.from('layout_blocks').select('custom_title').eq('id', blockId).single()
      assert.equal(stored.data.custom_title === title, updates, 'update')

      const spare = await admin.from('layout_blocks').insert({ project_id: projectId, page_key: PAGE, type: `spare-${who}` }).select().single()
      await sb.from('layout_blocks').delete().eq('id', spare.data.id)
      const left = await admin.from('layout_blocks').select('id').eq('id', spare.data.id)
      assert.equal(left.data.length === 0, deletes, 'delete')

      const applied = await sb.rpc('apply_layout_preset', { p_project_id: projectId, p_page_key: PAGE, p_blocks: [] })
      assert.equal(applied.error === null, inserts, 'apply preset')
      if (!inserts) assert.equal(applied.error.code, '42501')
      // Put the shared block back for the next user.
      if (inserts) {
        const again = await admin.from('layout_blocks').insert({ project_id: projectId, page_key: PAGE, type: 'tasks' }).select().single()
        blockId = again.data.id
      }
    })
  }
})

test('a widget type occurs once per page, layout blocks may repeat', async () => {
  const projectId = await newProject('Unique')
  const rows = (type) => ({ project_id: projectId, page_key: PAGE, type })
  assert.equal((await users.owner.sb.from('layout_blocks').insert([rows('spacer'), rows('spacer')])).error, null)
  assert.equal((await users.owner.sb.from('layout_blocks').insert(rows('tasks'))).error, null)
  const twice = await users.owner.sb.from('layout_blocks').insert(rows('tasks'))
  assert.equal(twice.error?.code, '23505')
  assert.equal((await users.owner.sb.from('layout_blocks').insert({ ...rows('tasks'), page_key: 'script' })).error, null)
})

test('two clients seeding an empty overview at once leave one set of widgets', async () => {
  const projectId = await newProject('Race')
  const answers = await Promise.all([seed(users.owner.sb, projectId), seed(users.editor.sb, projectId)])
  for (const answer of answers) assert.equal(answer.error, null)
  assert.equal(answers[0].data.length + answers[1].data.length, STARTER.length)
  assert.deepEqual(await storedTypes(projectId), STARTER.map((row) => row.type))
})

describe('applying a preset', () => {
  let projectId

  before(async () => {
    projectId = await newProject('Presets')
    const { error } = await admin.from('layout_blocks').insert([
      { project_id: projectId, page_key: PAGE, type: 'tasks', order_index: 0 },
      { project_id: projectId, page_key: PAGE, type: 'project-title', order_index: 1 },
      { project_id: projectId, page_key: PAGE, type: 'weather', order_index: 2 },
    ])
    assert.equal(error, null)
  })

  test('replaces the widgets and keeps the title block in front', async () => {
    const { data, error } = await users.editor.sb.rpc('apply_layout_preset', {
      p_project_id: projectId,
      p_page_key: PAGE,
      p_blocks: [
        { type: 'camera-lens', col_span: 4, row_span: 1, slot_w: 2, slot_h: 2 },
        { type: 'timeline-strip', col_span: 12, row_span: 1, slot_w: 8, slot_h: 2 },
      ],
    })
    assert.equal(error, null)
    assert.deepEqual(
      data.map((row) => [row.type, row.order_index, row.col_span, row.slot_w]),
      [['camera-lens', 1, 4, 2], ['timeline-strip', 2, 12, 8]],
    )
    assert.deepEqual(await storedTypes(projectId), ['project-title', 'camera-lens', 'timeline-strip'])
  })

  // Each preset fails on its last block, after the old widgets were deleted in the same call.
  for (const [name, blocks, code] of [
    ['a type twice', [{ type: 'weather' }, { type: 'weather' }], '23505'],
    ['an empty type', [{ type: 'weather' }, { type: '' }], '23514'],
    ['a block without a type', [{ type: 'weather' }, 'tasks'], '23502'],
  ]) {
    test(`a preset with ${name} fails and leaves the old blocks`, async () => {
      const before = await storedTypes(projectId)
      const { error } = await users.owner.sb.rpc('apply_layout_preset', { p_project_id: projectId, p_page_key: PAGE, p_blocks: blocks })
      assert.equal(error?.code, code)
      assert.deepEqual(await storedTypes(projectId), before)
    })
  }
})

describe('filling an empty overview', () => {
  const PRESET_BLOCKS = [
    { type: 'tasks', colSpan: 12, rowSpan: 2, orderIndex: 1 },
    { type: 'weather', colSpan: 4, rowSpan: 1, orderIndex: 0 },
  ]
  const PRESET_ROWS = [
    { type: 'weather', col_span: 4, row_span: 1, order_index: 0, slot_w: 2, slot_h: 2 },
    { type: 'tasks', col_span: 12, row_span: 2, order_index: 1, slot_w: 4, slot_h: 4 },
  ]
  const fill = (sb, projectId, rows) => sb.rpc('fill_empty_layout', { p_project_id: projectId, p_page_key: PAGE, p_rows: rows })

  before(async () => {
    const { error } = await admin.from('profiles').update({ project_preset: { overviewBlocks: PRESET_BLOCKS } }).eq('id', users.owner.id)
    assert.equal(error, null)
  })
  after(async () => {
    await admin.from('profiles').update({ project_preset: null }).eq('id', users.owner.id)
  })

  // [who, the preset blocks they are told of]
  for (const [who, expected] of [
    ['owner', PRESET_BLOCKS],
    ['editor', PRESET_BLOCKS],
    ['viewing', null],
    ['outsider', null],
  ]) {
    test(`the owner's preset is read by ${who} as ${expected ? 'its overview blocks' : 'nothing'}`, async () => {
      const projectId = await newProject(`Preset for ${who}`)
      const { data, error } = await users[who].sb.rpc('owner_overview_preset', { p_project_id: projectId })
      assert.equal(error, null)
      assert.deepEqual(data, expected)
    })
  }

  test('a project whose owner has no preset tells its editors nothing', async () => {
    const { data: ws } = await admin.from('workspaces').select('id').eq('owner_id', users.editor.id).limit(1).single()
    const own = await users.editor.sb.from('projects').insert({ title: 'No preset', workspace_id: ws.id }).select().single()
    assert.equal(own.error, null)
    const { data, error } = await users.editor.sb.rpc('owner_overview_preset', { p_project_id: own.data.id })
    assert.equal(error, null)
    assert.equal(data, null)
  })

  test('two fills at once leave one whole layout, and a later fill adds nothing', async () => {
    const projectId = await newProject('Fill race')
    const answers = await Promise.all([fill(users.editor.sb, projectId, PRESET_ROWS), fill(users.owner.sb, projectId, STARTER)])
    for (const answer of answers) assert.equal(answer.error, null)
    const filled = answers.filter((answer) => answer.data.length > 0)
    assert.equal(filled.length, 1, 'exactly one fill inserts')
    assert.deepEqual(await storedTypes(projectId), filled[0].data.map((row) => row.type))

    const again = await fill(users.editor.sb, projectId, STARTER)
    assert.equal(again.error, null)
    assert.deepEqual(again.data, [])
    assert.equal((await storedTypes(projectId)).length, filled[0].data.length)
  })

  test('a fill stores the rows as given and is refused to a viewer of the overview', async () => {
    const projectId = await newProject('Fill rows')
    const { data, error } = await fill(users.editor.sb, projectId, PRESET_ROWS)
    assert.equal(error, null)
    assert.deepEqual(
      data.map((row) => [row.type, row.order_index, row.col_span, row.row_span, row.slot_w, row.slot_h]),
      [['weather', 0, 4, 1, 2, 2], ['tasks', 1, 12, 2, 4, 4]],
    )
    const other = await newProject('Fill refused')
    const refused = await fill(users.viewing.sb, other, STARTER)
    assert.equal(refused.error?.code, '42501')
    assert.deepEqual(await storedTypes(other), [])
    const malformed = await fill(users.editor.sb, other, { type: 'tasks' })
    assert.equal(malformed.error?.code, '22023')
  })
})

test("the owner's default layout is applied once, by the owner only, into an empty overview", async () => {
  const projectId = await newProject('Default Flats')
  const rows = [{ type: 'tasks', col_span: 12, row_span: 2, order_index: 0, slot_w: 4, slot_h: 4 }]
  const apply = (user) => user.sb.rpc('apply_owner_default_layout', { p_project_id: projectId, p_page_key: PAGE, p_rows: rows })
  const flag = async () =>
    (await admin.from('projects').select('owner_default_overview_layout_applied').eq('id', projectId).single()).data
      .owner_default_overview_layout_applied

  // An editor is not the owner: nothing is inserted, and the flag is not theirs to set.
  assert.deepEqual((await apply(users.editor)).data, [])
  const forged = await users.editor.sb.from('projects').update({ owner_default_overview_layout_applied: true }).eq('id', projectId)
  assert.equal(forged.error?.code, '42501')
  assert.equal(await flag(), false)

  const applied = await apply(users.owner)
  assert.equal(applied.error, null)
  assert.deepEqual(
    applied.data.map((row) => row.type),
    ['tasks'],
  )
  assert.equal(await flag(), true)

  // Emptied again, the project does not take the default a second time.
  assert.equal((await admin.from('layout_blocks').delete().eq('project_id', projectId)).error, null)
  assert.deepEqual((await apply(users.owner)).data, [])
  assert.deepEqual(await storedTypes(projectId), [])
})

test('over blocks that already exist the default inserts nothing and leaves the flag unset', async () => {
  const projectId = await newProject('Busy Flats')
  assert.equal((await users.owner.sb.rpc('fill_empty_layout', { p_project_id: projectId, p_page_key: PAGE, p_rows: STARTER })).error, null)
  const applied = await users.owner.sb.rpc('apply_owner_default_layout', {
    p_project_id: projectId,
    p_page_key: PAGE,
    p_rows: [{ type: 'tasks', col_span: 4, row_span: 1, order_index: 0, slot_w: 2, slot_h: 2 }],
  })
  assert.deepEqual(applied.data, [])
  const project = await admin.from('projects').select('owner_default_overview_layout_applied').eq('id', projectId).single()
  assert.equal(project.data.owner_default_overview_layout_applied, false)
  assert.equal((await storedTypes(projectId)).length, 4)
})

describe("the owner's default layout as told to the overview's editors", () => {
  const TEMPLATE_BLOCKS = [{ type: 'tasks', colSpan: 12, rowSpan: 2 }]
  let templateId
  const setDefault = (columns) => admin.from('profiles').update(columns).eq('id', users.owner.id)
  const told = async (who, projectId) => {
    const { data, error } = await users[who].sb.rpc('owner_overview_default', { p_project_id: projectId })
    assert.equal(error, null)
    return data
  }

  before(async () => {
    const template = await users.owner.sb.from('user_layout_templates').insert({ name: 'Told', blocks: TEMPLATE_BLOCKS }).select().single()
    assert.equal(template.error, null)
    templateId = template.data.id
  })
  after(async () => {
    await setDefault({ default_overview_layout_kind: null, default_overview_layout_builtin_id: null, default_overview_layout_template_id: null })
    await admin.from('user_layout_templates').delete().eq('id', templateId)
  })

  test('a built-in default reaches the editor and the owner, not a viewer of the overview or an outsider', async () => {
    assert.equal((await setDefault({ default_overview_layout_kind: 'builtin', default_overview_layout_builtin_id: 'minimal' })).error, null)
    const projectId = await newProject('Told builtin')
    const expected = {
      default_overview_layout_kind: 'builtin',
      default_overview_layout_builtin_id: 'minimal',
      default_overview_layout_template_id: null,
      template_blocks: null,
    }
    // [who, what they are told]
    for (const [who, answer] of [
      ['owner', expected],
      ['editor', expected],
      ['viewing', null],
      ['outsider', null],
    ])
      assert.deepEqual(await told(who, projectId), answer, who)
  })

  test("a template default carries the owner's template blocks, and nothing once the template is gone", async () => {
    const columns = { default_overview_layout_kind: 'template', default_overview_layout_builtin_id: null }
    assert.equal((await setDefault({ ...columns, default_overview_layout_template_id: templateId })).error, null)
    const projectId = await newProject('Told template')
    assert.deepEqual((await told('editor', projectId)).template_blocks, TEMPLATE_BLOCKS)
    assert.equal((await setDefault({ ...columns, default_overview_layout_template_id: crypto.randomUUID() })).error, null)
    assert.equal((await told('editor', projectId)).template_blocks, null)
  })

  test('a project that had the default applied, or an owner without one, tells nothing', async () => {
    assert.equal((await setDefault({ default_overview_layout_kind: 'builtin', default_overview_layout_builtin_id: 'minimal' })).error, null)
    const applied = await newProject('Told applied')
    const rows = [{ type: 'tasks', col_span: 12, row_span: 2, order_index: 0, slot_w: 4, slot_h: 4 }]
    const apply = await users.owner.sb.rpc('apply_owner_default_layout', { p_project_id: applied, p_page_key: PAGE, p_rows: rows })
    assert.equal(apply.error, null)
    assert.equal(await told('editor', applied), null)

    assert.equal((await setDefault({ default_overview_layout_kind: null, default_overview_layout_builtin_id: null })).error, null)
    assert.equal(await told('editor', await newProject('Told none')), null)
  })
})
