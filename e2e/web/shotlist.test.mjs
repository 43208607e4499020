// The shot list page in Chromium against the real backend: an editor edits a shot's cells from
// the keyboard and each edit lands in the shots table; a saved version brings its shots back on
// restore after the shot list changed, keeping the state before the restore as a version of its
// own; a viewer sees the values without editors; a public link shows only its scenes signed out;
// a new shot shows before the backend stores it;
// a column dragged from the keyboard in the column chooser keeps its place after a reload.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { chooseShotIdStyle, UNIFIED_TABLE } from './support/shotlist.mjs';
import { eventually, ok } from './support/rows.mjs';
import { projectWithMembers, projectWithScenes, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let admin;
let director;
let viewer;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  [director, viewer] = await Promise.all(['director', 'watcher'].map((name) => signedInUser(stack.backend, name)));
});

after(async () => {
  await stack?.stop();
});

// A project with a working version and a KITCHEN scene holding shot 1A, then `moreScenes`; the
// viewer reads it.
async function shotListProject(title, moreScenes = []) {
  const kitchen = { name: 'KITCHEN', shots: [{ shot_number: '1A', description: 'Kettle boils' }] };
  const { sceneIds, shotIds, ...ids } = await projectWithScenes(stack.backend, director, title, [kitchen, ...moreScenes], {
    members: [{ user: viewer, role: 'viewer' }],
  });
  return { ...ids, sceneId: sceneIds[0], shotId: shotIds[0] };
}

// The shot's stored row once `check` holds for it, read again every 200 ms for up to a minute.
async function storedShotWhere(shotId, check, what) {
  const deadline = Date.now() + 60_000;
  for (;;) {
    const { data } = await admin.from('shots').select('*').eq('id', shotId).maybeSingle();
    if (data && check(data)) return data;
    if (Date.now() > deadline) assert.fail(`the stored shot never ${what}: ${JSON.stringify(data)}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

// Editors take the focus a moment after they open; typing waits for it.
const focusedOn = (page, label) => page.waitForFunction((name) => document.activeElement?.getAttribute('aria-label') === name, label);
const textAreaFocused = (page) => page.waitForFunction(() => document.activeElement?.tagName === 'TEXTAREA');

async function openShotList(user, projectId) {
  const page = await signedInPage(stack, user, UNIFIED_TABLE);
  await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await page.getByRole('region', { name: 'KITCHEN' }).waitFor();
  return page;
}

test("an editor edits a shot's cells from the keyboard and every edit is stored", async () => {
  const { projectId, shotId } = await shotListProject('Keyboard Cells');
  const page = await openShotList(director, projectId);
  const row = page.locator(`[data-shot-id="${shotId}"]`);

  await row.getByRole('button', { name: 'Shot: 1A' }).focus();
  await page.keyboard.press('Enter');
  await focusedOn(page, 'Shot');
  await page.keyboard.press('ControlOrMeta+a');
  await page.keyboard.type('1B');
  await page.keyboard.press('Enter');
  await storedShotWhere(shotId, (shot) => shot.shot_number === '1B', 'took the new shot ID');

  // Escape leaves the description as it was; Ctrl+Enter saves the typed text.
  const description = row.getByRole('button', { name: 'Description' });
  await description.focus();
  await page.keyboard.press('Enter');
  const panel = page.getByTestId('shotlist-text-panel');
  await textAreaFocused(page);
  await page.keyboard.type(' loudly');
  await page.keyboard.press('Escape');
  await panel.waitFor({ state: 'detached' });
  await description.focus();
  await page.keyboard.press('Enter');
  await textAreaFocused(page);
  assert.equal(await panel.getByRole('textbox').inputValue(), 'Kettle boils', 'Escape kept the old description');
  await page.keyboard.press('ControlOrMeta+a');
  await page.keyboard.type('Kettle whistles');
  await page.keyboard.press('ControlOrMeta+Enter');
  const described = await storedShotWhere(shotId, (shot) => shot.description === 'Kettle whistles', 'took the new description');
  assert.equal(described.shot_number, '1B');

  // The type select: a preset typed in another case is chosen, not added; a new lens is added.
  await row.getByRole('button', { name: 'Type: Close Up' }).focus();
  await page.keyboard.press('Enter');
  await focusedOn(page, 'Search or add type');
  await page.keyboard.type('wide');
  await page.keyboard.press('Enter');
  await storedShotWhere(shotId, (shot) => shot.type === 'Wide', 'became a wide shot');

  await row.getByRole('button', { name: 'Focal length' }).focus();
  await page.keyboard.press('Enter');
  await focusedOn(page, 'Search or add focal length');
  await page.keyboard.type('Drone');
  await page.keyboard.press('Enter');
  await storedShotWhere(shotId, (shot) => shot.lens === 'Drone', 'took the typed lens');

  // A shot added from the keyboard gets the scene's next free ID and the last shot's set-up.
  await page.getByRole('button', { name: 'Add shot to KITCHEN' }).focus();
  await page.keyboard.press('Enter');
  const added = page.locator('[data-shot-id]').filter({ has: page.getByRole('button', { name: 'Shot: 1A' }) });
  await added.waitFor();
  // The new row shows before the backend has stored it.
  const rows = await eventually(
    async () => ok(await admin.from('shots').select('shot_number, type, lens').eq('project_id', projectId).order('position')),
    (stored) => stored.length === 2,
    'the added shot stored',
  );
  assert.deepEqual(rows, [
    { shot_number: '1B', type: 'Wide', lens: 'Drone' },
    { shot_number: '1A', type: 'Wide', lens: 'Drone' },
  ]);

  // Deleting asks first; Cancel keeps the shot.
  const deleteAdded = async () => {
    await added.getByRole('button', { name: 'Row actions' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    return page.getByRole('alertdialog', { name: 'Delete shot 1A?' });
  };
  await (await deleteAdded()).getByRole('button', { name: 'Cancel' }).click();
  assert.equal((await admin.from('shots').select('id').eq('project_id', projectId)).data.length, 2);
  await (await deleteAdded()).getByRole('button', { name: 'Delete' }).click();
  await added.waitFor({ state: 'detached' });
  assert.deepEqual((await admin.from('shots').select('id').eq('project_id', projectId)).data, [{ id: shotId }]);

  // A new numbering style renumbers the shots with generated IDs.
  await chooseShotIdStyle(page, 'UK');
  await storedShotWhere(shotId, (shot) => shot.shot_number === '1', 'was renumbered in the UK style');
  await row.getByRole('button', { name: 'Shot: 1' }).waitFor();
  await page.close();
});

test('a column dragged from the keyboard in the chooser keeps its new place after a reload', async () => {
  const { projectId } = await shotListProject('Column Order');
  const page = await openShotList(director, projectId);
  const headerOrder = () =>
    page
      .getByRole('row')
      .filter({ has: page.getByRole('columnheader', { name: 'Columns' }) })
      .first()
      .getByRole('columnheader')
      .evaluateAll((cells) => cells.map((cell) => cell.getAttribute('aria-label')).slice(1, 5));
  await page.getByRole('columnheader', { name: 'Angle' }).first().waitFor();
  assert.deepEqual(await headerOrder(), ['Shot', 'Description', 'Type', 'Angle']);

  await page.getByRole('button', { name: 'Choose columns' }).first().click();
  const chooser = page.getByRole('list', { name: 'Visible columns' });
  await chooser.getByRole('button', { name: 'Drag Type' }).focus();
  // Each key waits for the drag to show it took the last one, so none lands before the drag is ready.
  await page.keyboard.press('Space');
  await chooser.getByRole('button', { name: 'Drag Type', pressed: true }).waitFor();
  await page.keyboard.press('ArrowDown');
  await page.getByRole('status').filter({ hasText: 'Type is over Angle.' }).waitFor({ state: 'attached' });
  await page.keyboard.press('Space');
  await page.waitForFunction(() => document.querySelector('[role="columnheader"][data-col-key="angle"] ~ [data-col-key="type"]'));
  await page.keyboard.press('Escape');
  await chooser.waitFor({ state: 'detached' });
  assert.deepEqual(await headerOrder(), ['Shot', 'Description', 'Angle', 'Type']);

  const deadline = Date.now() + 60_000;
  for (;;) {
    const { data } = await admin.from('shotlist_layouts').select('column_order').eq('project_id', projectId).maybeSingle();
    if (data?.column_order?.indexOf('type') > data?.column_order?.indexOf('angle')) break;
    if (Date.now() > deadline) assert.fail(`the stored order never moved type after angle: ${JSON.stringify(data)}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  await page.reload();
  await page.getByRole('columnheader', { name: 'Angle' }).first().waitFor();
  assert.deepEqual(await headerOrder(), ['Shot', 'Description', 'Angle', 'Type']);
  await page.close();
});

test('a saved version is restored after the shot list changed, and the state before it is kept', async () => {
  const { projectId, shotId } = await shotListProject('Restore Day');
  const page = await openShotList(director, projectId);

  const openVersions = async () => {
    await page.getByTitle('Display options').click();
    await page.getByRole('button', { name: 'Versions', exact: true }).click();
    return page.getByRole('complementary', { name: 'Versions' });
  };
  let panel = await openVersions();
  // The working version is listed as the active one.
  await panel.locator('li').filter({ hasText: 'Active' }).getByText('Version 1').waitFor();
  await panel.getByRole('textbox', { name: 'Version label (optional)' }).fill('Table read');
  await panel.getByRole('button', { name: 'Save current version' }).click();
  await panel.locator('li').filter({ hasText: 'Table read' }).waitFor();

  // The shot list changes after the save: the shot's description, and a new shot.
  ok(await admin.from('shots').update({ description: 'Kettle explodes' }).eq('id', shotId));
  await page.reload();
  await page.locator(`[data-shot-id="${shotId}"]`).getByText('Kettle explodes').waitFor();
  await page.getByRole('button', { name: 'Add shot to KITCHEN' }).click();
  await page.locator('[data-shot-id]').nth(1).waitFor();

  panel = await openVersions();
  const card = panel.locator('li').filter({ hasText: 'Table read' });
  await card.getByRole('button', { name: 'View' }).click();
  const preview = page.getByRole('dialog', { name: 'Snapshot preview' });
  await preview.getByText('Kettle boils').waitFor();
  await preview.getByRole('button', { name: 'Close preview' }).click();

  await card.getByRole('button', { name: 'Restore' }).click();
  await storedShotWhere(shotId, (shot) => shot.description === 'Kettle boils', 'got its saved description back');
  await page.locator(`[data-shot-id="${shotId}"]`).getByText('Kettle boils').waitFor();
  await page.locator('[data-shot-id]').nth(1).waitFor({ state: 'detached' });
  await panel.locator('li').filter({ hasText: 'Before restore' }).waitFor();
  const { data: shots } = await admin.from('shots').select('id').eq('project_id', projectId);
  assert.deepEqual(shots, [{ id: shotId }]);
  await page.close();
});

test('a viewer reads the values without editors, and a public link shows only its scenes', async () => {
  const { projectId } = await shotListProject('Public Scenes', [
    { name: 'ROAD', setting: 'EXT', shots: [{ shot_number: '2A', description: 'Car passes' }] },
  ]);

  const page = await openShotList(viewer, projectId);
  await page.getByText('Kettle boils').waitFor();
  assert.equal(await page.getByRole('button', { name: 'Shot: 1A' }).count(), 0, 'a viewer gets no editors');
  assert.equal(await page.getByRole('button', { name: 'Add Scene' }).count(), 0);
  await page.close();

  // The director makes an exterior-only link from the top bar's share panel.
  const shotList = await openShotList(director, projectId);
  await shotList.getByRole('button', { name: 'Manage team' }).click();
  await shotList.getByRole('tab', { name: 'Share Links' }).click();
  await shotList.getByRole('combobox', { name: 'Scenes to include' }).selectOption({ label: 'Exterior only (EXT)' });
  await shotList.getByTitle('Public shotlist link').click();
  let share = null;
  for (const deadline = Date.now() + 60_000; !share?.shared_at;) {
    share = (await admin.from('shotlist_shares').select('token, filter_config, shared_at').eq('project_id', projectId).maybeSingle()).data;
    if (!share?.shared_at && Date.now() > deadline) assert.fail('no link was made');
    if (!share?.shared_at) await new Promise((resolve) => setTimeout(resolve, 250));
  }
  assert.deepEqual(share.filter_config, { filterMode: 'ext' });
  await shotList.close();

  const guest = await stack.browser.newPage();
  await guest.goto(`${stack.site.url}/share/${share.token}`);
  await guest.getByRole('heading', { name: 'Public Scenes' }).waitFor();
  await guest.getByText('Car passes').first().waitFor();
  assert.equal(await guest.getByText('Kettle boils').count(), 0, 'the interior scene is not shared');
  await guest.goto(`${stack.site.url}/share/not-a-token`);
  await guest.getByRole('heading', { name: 'Link inactive' }).waitFor();
  await guest.close();
});

test('a shot added offline shows at once and reaches the shots table when the connection returns', async () => {
  const { projectId, shotId } = await shotListProject('Offline Shots');
  const page = await openShotList(director, projectId);
  await page.locator(`[data-shot-id="${shotId}"]`).waitFor();
  await page.context().setOffline(true);
  await page.getByTestId('offline-banner').waitFor();

  await page.getByRole('button', { name: 'Add shot to KITCHEN' }).click();
  await page.getByText('Saved offline. Will sync when you reconnect.').first().waitFor();
  await page.getByRole('button', { name: 'Shot: 1B' }).waitFor();
  assert.equal((await admin.from('shots').select('id').eq('project_id', projectId)).data.length, 1, 'nothing reached the backend yet');

  await page.context().setOffline(false);
  for (const deadline = Date.now() + 60_000; ;) {
    const { data } = await admin.from('shots').select('shot_number, type, version_id').eq('project_id', projectId).order('position');
    if (data.length === 2) {
      assert.deepEqual(
        data.map((row) => row.shot_number),
        ['1A', '1B'],
      );
      break;
    }
    if (Date.now() > deadline) assert.fail(`the offline shot never arrived: ${JSON.stringify(data)}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  await page.close();
});

test('a shot added online shows before the backend answers, under the id it is stored with', async () => {
  const { projectId, shotId } = await shotListProject('Quick Shots');
  const page = await openShotList(director, projectId);
  await page.locator(`[data-shot-id="${shotId}"]`).waitFor();
  // The insert is held until the new row is on screen.
  let release;
  const held = new Promise((resolve) => (release = resolve));
  let insertSeen;
  const inserting = new Promise((resolve) => (insertSeen = resolve));
  await page.route('**/rest/v1/shots?*', async (route) => {
    if (route.request().method() !== 'POST') return route.fallback();
    insertSeen();
    await held;
    await route.fallback();
  });

  await page.getByRole('button', { name: 'Add shot to KITCHEN' }).click();
  await inserting;
  const row = page.locator('[data-shot-id]').filter({ has: page.getByRole('button', { name: 'Shot: 1B' }) });
  await row.waitFor();
  const shownId = await row.getAttribute('data-shot-id');
  release();

  const stored = await storedShotWhere(shownId, (shot) => shot.shot_number === '1B', 'was stored under the id the page showed');
  assert.equal(stored.project_id, projectId);
  await page.getByText('Shot added').first().waitFor();
  assert.equal(await page.locator(`[data-shot-id="${shownId}"]`).count(), 1, 'the stored row took the place of the shown one');
  await page.close();
});

test("an editor's first visit starts the working version; a viewer's does not and says the list was never started", async () => {
  const projectId = await projectWithMembers(stack.backend, director, 'First Visit', [{ user: viewer, role: 'viewer' }]);
  ok(await admin.from('scenes').insert({ project_id: projectId, name: 'KITCHEN' }));
  const versions = async () => (await admin.from('shotlist_versions').select('is_active').eq('project_id', projectId)).data;

  const viewing = await signedInPage(stack, viewer, UNIFIED_TABLE);
  await viewing.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await viewing.getByText('No shot list yet').waitFor();
  await viewing.getByText('This project’s shot list has not been started.').waitFor();
  assert.equal(await viewing.getByRole('region', { name: 'KITCHEN' }).count(), 0, 'a reader sees no scenes of an unstarted list');
  assert.equal(await viewing.getByText('No scenes yet').count(), 0);
  assert.deepEqual(await versions(), []);
  await viewing.close();

  const editing = await openShotList(director, projectId);
  await editing.getByRole('button', { name: 'Add shot to KITCHEN' }).click();
  await editing.locator('[data-shot-id]').first().waitFor();
  assert.deepEqual(await versions(), [{ is_active: true }]);
  await editing.close();
});

test('while the first version is being started the editor is offered no scene to add shots to', async () => {
  const projectId = await projectWithMembers(stack.backend, director, 'Slow Start');
  ok(await admin.from('scenes').insert({ project_id: projectId, name: 'KITCHEN' }));
  const page = await signedInPage(stack, director, UNIFIED_TABLE);
  // The version's creation waits until the test has seen what the page shows meanwhile.
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  await page.route('**/rest/v1/rpc/ensure_shotlist_version', async (route) => {
    await held;
    await route.continue();
  });
  const starting = page.waitForRequest((request) => request.url().includes('/rest/v1/rpc/ensure_shotlist_version'));
  const scenesRead = page.waitForResponse((response) => response.url().includes('/rest/v1/rpc/shotlist_scenes'));
  await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await Promise.all([starting, scenesRead]);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  assert.equal(await page.getByRole('button', { name: 'Add shot to KITCHEN' }).count(), 0, 'no shot can be added outside a version');
  assert.ok(await page.locator('[data-skeleton="table"]').isVisible(), 'the list waits for its version');

  release();
  await page.getByRole('button', { name: 'Add shot to KITCHEN' }).click();
  await page.locator('[data-shot-id]').first().waitFor();
  const { data: shots } = await admin.from('shots').select('version_id').eq('project_id', projectId);
  const { data: versions } = await admin.from('shotlist_versions').select('id').eq('project_id', projectId);
  assert.deepEqual(shots, [{ version_id: versions[0].id }]);
  await page.close();
});

test("an editor takes the scenes of the project's written script from the empty shot list", async () => {
  const projectId = await projectWithMembers(stack.backend, director, 'Written First');
  ok(await admin.from('shotlist_versions').insert({ project_id: projectId, is_active: true }));
  const screenplay = ['INT. KITCHEN - DAY', '', 'The kettle boils.', '', 'EXT. HARBOUR - NIGHT', '', 'Waves hit the pier.', ''].join('\n');
  ok(await admin.from('scripts').insert({ project_id: projectId, title: 'Script', raw_content: screenplay, created_by: director.userId }));
  const storedScenes = async () =>
    ok(await admin.from('scenes').select('name, setting, time_of_day').eq('project_id', projectId).order('position'));

  const page = await signedInPage(stack, director, UNIFIED_TABLE);
  await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await page.getByText('No scenes yet').waitFor();
  await page.getByRole('button', { name: 'From Script' }).click();
  await page.getByText('Generated 2 scenes from script').first().waitFor();
  await page.getByRole('region', { name: 'INT. KITCHEN - DAY' }).waitFor();
  await page.getByRole('region', { name: 'EXT. HARBOUR - NIGHT' }).waitFor();
  assert.deepEqual(await storedScenes(), [
    { name: 'INT. KITCHEN - DAY', setting: 'INT', time_of_day: 'Day' },
    { name: 'EXT. HARBOUR - NIGHT', setting: 'EXT', time_of_day: 'Night' },
  ]);
  assert.equal(await page.getByRole('button', { name: 'From Script' }).count(), 0, 'the list has its scenes now');
  await page.close();
});

test('without a script the empty shot list offers only a scene made by hand', async () => {
  const projectId = await projectWithMembers(stack.backend, director, 'Nothing Written');
  ok(await admin.from('shotlist_versions').insert({ project_id: projectId, is_active: true }));

  const page = await signedInPage(stack, director, UNIFIED_TABLE);
  await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await page.getByRole('button', { name: 'Add a scene' }).waitFor();
  assert.equal(await page.getByRole('button', { name: 'From Script' }).count(), 0);
  await page.close();
});
