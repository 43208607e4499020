// The project overview in Chromium against a real backend: an empty overview fills itself with
// the starter widgets, a widget dragged onto another in customise mode takes its place, a widget
// added from the dock joins the end, leaving customise mode stores the order, and after a reload
// the grid shows the same order; a viewer sees the same grid and is offered no way to customise it,
// and a viewer of an overview nobody has filled reads that it is empty instead of being sent to the dock.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { personalWorkspaceId, projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let user;
let project;

before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'overview');
  const admin = stack.backend.serviceClient();
  const workspaceId = await personalWorkspaceId(stack.backend, user);
  const created = await admin
    .from('projects')
    .insert({ user_id: user.userId, workspace_id: workspaceId, title: 'Salt Flats' })
    .select()
    .single();
  assert.equal(created.error, null);
  project = created.data;
});

after(async () => {
  await stack?.stop();
});

const cells = (page) => page.getByTestId('overview-grid').locator('[data-cell-id]');

async function shownOrder(page, count) {
  await cells(page)
    .nth(count - 1)
    .waitFor();
  return cells(page).evaluateAll((nodes) => nodes.map((node) => node.getAttribute('data-cell-id')));
}

async function storedOrder() {
  const { data, error } = await stack.backend
    .serviceClient()
    .from('layout_blocks')
    .select('id, type')
    .eq('project_id', project.id)
    .eq('page_key', 'project_overview')
    .order('order_index');
  assert.equal(error, null);
  return data;
}

async function dragOnto(page, handle, target) {
  const from = await handle.boundingBox();
  const to = await target.boundingBox();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
  await page.mouse.down();
  // Past the 8 px the drag needs to start, then onto the target's middle.
  await page.mouse.move(from.x + from.width / 2 + 12, from.y + from.height / 2, { steps: 4 });
  await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 12 });
  await page.mouse.up();
}

async function waitUntil(check, what) {
  for (let tries = 0; tries < 100; tries += 1) {
    if (await check()) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.fail(`timed out waiting for ${what}`);
}

test('a widget dragged in customise mode keeps its new place after a reload', { timeout: 120_000 }, async () => {
  const page = await signedInPage(stack, user);
  try {
    await page.goto(`${stack.site.url}/project/${project.id}`);
    const starter = await shownOrder(page, 4);
    const stored = await storedOrder();
    assert.deepEqual(
      stored.map((row) => row.type),
      ['shot-completion', 'production-countdown', 'pending-crew', 'scene-readiness'],
    );
    assert.deepEqual(
      starter,
      stored.map((row) => row.id),
    );
    await page.getByText('Add shots to your project to track completion').waitFor();

    // Customise mode from the page's own entry in the project's right-click menu.
    await page.getByTestId('project-overview').click({ button: 'right', position: { x: 8, y: 8 } });
    await page.getByRole('menu').getByRole('menuitem', { name: 'Customize workspace' }).click();
    await page.getByRole('button', { name: 'Exit customize mode' }).waitFor();
    const [first, second, third, fourth] = starter;
    await dragOnto(page, cells(page).nth(0), cells(page).nth(2));
    const expected = [second, third, first, fourth];
    await waitUntil(async () => JSON.stringify(await shownOrder(page, 4)) === JSON.stringify(expected), 'the dropped order on the page');
    // Moves stay on the page until customise mode ends.
    assert.deepEqual(
      (await storedOrder()).map((row) => row.id),
      starter,
    );

    await page.getByRole('button', { name: 'Widgets', exact: true }).click();
    await page.getByTitle('Add Tasks').click();
    await cells(page).nth(4).waitFor();
    const tasks = (await storedOrder()).find((row) => row.type === 'tasks');
    assert.ok(tasks, 'the added widget is stored');
    expected.push(tasks.id);

    await page.getByRole('button', { name: 'Exit customize mode' }).click();
    await waitUntil(
      async () => JSON.stringify((await storedOrder()).map((row) => row.id)) === JSON.stringify(expected),
      'the stored order',
    );

    await page.reload();
    await page.getByRole('button', { name: 'Customize workspace' }).waitFor();
    assert.deepEqual(await shownOrder(page, 5), expected);
    assert.equal((await storedOrder()).length, 5);
  } finally {
    await page.close();
  }
});

test("a collaborator who opens the owner's new project first gets the owner's preset, not the starter", { timeout: 120_000 }, async () => {
  const admin = stack.backend.serviceClient();
  const owner = await signedInUser(stack.backend, 'presetowner');
  const collaborator = await signedInUser(stack.backend, 'presetcollab');
  const preset = {
    overviewBlocks: [
      { type: 'weather', colSpan: 4, rowSpan: 1, orderIndex: 1 },
      { type: 'tasks', colSpan: 8, rowSpan: 1, orderIndex: 0 },
    ],
  };
  assert.equal((await admin.from('profiles').update({ project_preset: preset }).eq('id', owner.userId)).error, null);
  const workspaceId = await personalWorkspaceId(stack.backend, owner);
  const created = await admin
    .from('projects')
    .insert({ user_id: owner.userId, workspace_id: workspaceId, title: 'Dry Lake' })
    .select()
    .single();
  assert.equal(created.error, null);
  const shared = await admin
    .from('project_collaborators')
    .insert({ project_id: created.data.id, user_id: collaborator.userId, role: 'editor', page_permissions: {} });
  assert.equal(shared.error, null);
  const storedTypes = async () => {
    const { data, error } = await admin
      .from('layout_blocks')
      .select('type')
      .eq('project_id', created.data.id)
      .eq('page_key', 'project_overview')
      .order('order_index');
    assert.equal(error, null);
    return data.map((row) => row.type);
  };

  for (const user of [collaborator, owner]) {
    const page = await signedInPage(stack, user);
    try {
      await page.goto(`${stack.site.url}/project/${created.data.id}`);
      assert.equal((await shownOrder(page, 2)).length, 2);
      assert.deepEqual(await storedTypes(), ['tasks', 'weather']);
    } finally {
      await page.close();
    }
  }
});

test('a viewer sees the shared layout but is offered no way into customise mode', { timeout: 120_000 }, async () => {
  const admin = stack.backend.serviceClient();
  const owner = await signedInUser(stack.backend, 'layoutowner');
  const viewer = await signedInUser(stack.backend, 'layoutviewer');
  const projectId = await projectWithMembers(stack.backend, owner, 'Quarry Road', [{ user: viewer, role: 'viewer' }]);
  const rows = [
    ['tasks', 8, 4],
    ['weather', 4, 2],
  ].map(([type, colSpan, slotW], index) => ({
    project_id: projectId,
    page_key: 'project_overview',
    type,
    col_span: colSpan,
    row_span: 1,
    order_index: index,
    slot_w: slotW,
    slot_h: 2,
  }));
  const inserted = await admin.from('layout_blocks').insert(rows).select('id');
  assert.equal(inserted.error, null);

  const page = await signedInPage(stack, viewer);
  try {
    await page.goto(`${stack.site.url}/project/${projectId}`);
    assert.deepEqual(
      await shownOrder(page, 2),
      inserted.data.map((row) => row.id),
    );
    // The edit-mode shortcut, then the right-click menu: by the time the menu is up, a dock the
    // shortcut opened would be on the page.
    await page.keyboard.press('Alt+e');
    await page.getByTestId('project-overview').click({ button: 'right', position: { x: 8, y: 8 } });
    const menu = page.getByRole('menu');
    await menu.getByRole('menuitem', { name: 'Search project' }).waitFor();
    assert.equal(await menu.getByRole('menuitem', { name: 'Customize workspace' }).count(), 0);
    assert.equal(await page.getByRole('button', { name: 'Customize workspace' }).count(), 0);
    assert.equal(await page.getByRole('button', { name: 'Exit customize mode' }).count(), 0);
    assert.equal(await page.getByRole('button', { name: 'Widgets', exact: true }).count(), 0);
    assert.equal(await cells(page).count(), 2);
  } finally {
    await page.close();
  }
});

test('a viewer of an overview nobody has filled is told it is empty, not offered the dock', { timeout: 120_000 }, async () => {
  const owner = await signedInUser(stack.backend, 'emptyowner');
  const viewer = await signedInUser(stack.backend, 'emptyviewer');
  const projectId = await projectWithMembers(stack.backend, owner, 'Lantern Hill', [{ user: viewer, role: 'viewer' }]);

  const page = await signedInPage(stack, viewer);
  try {
    await page.goto(`${stack.site.url}/project/${projectId}`);
    const overview = page.getByTestId('project-overview');
    await overview.getByRole('heading', { name: 'No widgets yet' }).waitFor();
    await overview.getByText('Widgets appear here once an editor of this project adds them.').waitFor();
    assert.equal(await overview.getByText(/Customize|dock/).count(), 0);
    const stored = await stack.backend.serviceClient().from('layout_blocks').select('id').eq('project_id', projectId);
    assert.equal(stored.error, null);
    assert.deepEqual(stored.data, []);
  } finally {
    await page.close();
  }
});
