// The shot list's classic table in Chromium against the real backend, drawn while the table
// redesign flag is off: an editor edits a shot in it, hides a column and sets the table layout,
// both kept across a reload without touching the configurable table's stored layout; the coverage
// tracker above the scenes follows a shot's status as it changes.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { assertInside, assertTextWhole } from './support/layout.mjs';
import { eventually, ok } from './support/rows.mjs';
import { projectWithScenes, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { closeToolbarMenu, toolbarControl } from './support/toolbar.mjs';

let stack;
let admin;
let editor;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  editor = await signedInUser(stack.backend, 'classic');
});

after(async () => {
  await stack?.stop();
});

// A project with a working version, a kitchen scene with two shots and an empty harbour scene.
async function project(title) {
  const { projectId, shotIds } = await projectWithScenes(stack.backend, editor, title, [
    {
      name: 'KITCHEN',
      setting: 'INT',
      time_of_day: 'Day',
      shots: ['1A', '1B'].map((shot_number, index) => ({ shot_number, description: `Kettle ${index + 1}`, lens: '35mm' })),
    },
    { name: 'HARBOUR', setting: 'EXT', time_of_day: 'Night' },
  ]);
  return { projectId, shotIds };
}

const storedShotlistPrefs = (projectId) => async () =>
  ok(await admin.from('user_settings').select('shotlist_toolbar_config').eq('user_id', editor.userId).maybeSingle())
    ?.shotlist_toolbar_config?.byProject?.[projectId]?.shotlist;

async function openShotList(projectId) {
  const page = await signedInPage(stack, editor);
  await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await page.getByRole('region', { name: 'KITCHEN' }).waitFor();
  return page;
}

test('the classic table is drawn by default; its columns and layout are kept per user, and the configurable layout is left alone', async () => {
  const { projectId, shotIds } = await project('Classic Table');
  const cast = ok(
    await admin
      .from('project_cast')
      .insert(['CAPTAIN VOSS', 'MARA', 'TOMAS'].map((character_name) => ({ project_id: projectId, character_name })))
      .select('id, character_name'),
  );
  ok(
    await admin.from('shot_cast_links').insert(cast.map((member) => ({ project_id: projectId, shot_id: shotIds[0], cast_id: member.id }))),
  );
  const page = await openShotList(projectId);
  const kitchen = page.getByRole('region', { name: 'KITCHEN' });
  await kitchen.getByText('Sc 1').waitFor();
  assert.equal(await page.locator('[data-redesign-frame]').count(), 0, 'no configurable table frame');
  assert.equal(await kitchen.locator('[data-table-layout="scroll"]').count(), 1, 'the classic table scrolls by default');

  // A shot ID edited in the classic cell is stored.
  const row = page.locator(`[data-shot-id="${shotIds[0]}"]`);
  // Every linked character reads whole inside the cast cell, however many there are.
  const castCell = row.locator('[data-col-key="cast"]');
  for (const { character_name } of cast) {
    const chip = castCell.getByText(character_name, { exact: true });
    await chip.waitFor();
    await assertTextWhole(chip, `the cast chip ${character_name}`);
    await assertInside(chip, castCell, `the cast chip ${character_name}`);
  }
  await row.getByRole('button', { name: 'Shot: 1A' }).click();
  await page.getByRole('textbox', { name: 'Shot' }).fill('1C');
  await page.keyboard.press('Enter');
  await eventually(
    async () => ok(await admin.from('shots').select('shot_number').eq('id', shotIds[0]).single()),
    (shot) => shot.shot_number === '1C',
    'the new shot ID',
  );

  // Hiding the lens column from its header is saved with the classic columns.
  await kitchen.getByRole('columnheader', { name: 'Lens' }).click({ button: 'right' });
  await page.getByRole('menuitem', { name: 'Hide column' }).click();
  await kitchen.getByRole('columnheader', { name: 'Lens' }).waitFor({ state: 'detached' });
  const hidden = await eventually(storedShotlistPrefs(projectId), (stored) => Array.isArray(stored?.visibleColumns), 'the classic columns');
  assert.ok(!hidden.visibleColumns.includes('lens'));
  assert.ok(hidden.columnOrder.includes('lens'), 'a hidden column keeps its place');

  // Table Layout offers Fit and Scroll; Fit squeezes the table into the page.
  await page.getByTitle('Display options').click();
  await page.getByRole('radio', { name: 'Fit' }).click();
  await page.getByRole('radio', { name: 'Fit', checked: true }).waitFor();
  // The panel hides the page from assistive technology while it is open.
  await page.keyboard.press('Escape');
  await kitchen.locator('[data-table-layout="fit"]').waitFor();
  await eventually(storedShotlistPrefs(projectId), (stored) => stored?.tableLayoutMode === 'fit', 'the fit layout stored');

  await page.reload();
  await kitchen.locator('[data-table-layout="fit"]').waitFor();
  await kitchen.getByRole('columnheader', { name: 'Description' }).waitFor();
  assert.equal(await kitchen.getByRole('columnheader', { name: 'Lens' }).count(), 0, 'the lens column stays hidden');

  // The Columns manager brings it back.
  await page.getByTitle('Columns').click();
  await page.getByRole('switch', { name: 'Lens' }).click();
  await page.getByRole('switch', { name: 'Lens', checked: true }).waitFor();
  await page.keyboard.press('Escape');
  await kitchen.getByRole('columnheader', { name: 'Lens' }).waitFor();
  await eventually(storedShotlistPrefs(projectId), (stored) => stored?.visibleColumns?.includes('lens'), 'the lens column shown again');

  const layouts = ok(await admin.from('shotlist_layouts').select('user_id').eq('project_id', projectId));
  assert.deepEqual(layouts, [], 'the configurable table stored nothing');
  await page.close();
});

test('the coverage tracker above the scenes follows the shots as their status changes', async () => {
  const { projectId, shotIds } = await project('Coverage Counts');
  const page = await openShotList(projectId);

  await page.getByTitle('Display options').click();
  const coverage = page.getByRole('button', { name: 'Coverage' });
  await coverage.click();
  await coverage.getByText('On').waitFor();
  await page.keyboard.press('Escape');

  const tracker = page.locator('[data-widget-type="coverage-tracker"]');
  await tracker.getByText('0% covered').waitFor();
  await tracker.getByText('2 scenes').waitFor();
  await tracker.getByRole('listitem', { name: 'Scene 1 KITCHEN: 0 of 2 shots completed' }).waitFor();
  await tracker.getByRole('listitem', { name: 'Scene 2 HARBOUR: 0 of 0 shots completed' }).waitFor();

  // Two clicks on the status ring: in progress, then completed.
  const row = page.locator(`[data-shot-id="${shotIds[1]}"]`);
  await row.getByRole('button', { name: 'Not started' }).click();
  await row.getByRole('button', { name: 'In progress' }).click();
  await tracker.getByRole('listitem', { name: 'Scene 1 KITCHEN: 1 of 2 shots completed' }).waitFor();
  await tracker.getByText('50% covered').waitFor();

  // A change made elsewhere arrives live.
  ok(await admin.from('shots').update({ status: 'done' }).eq('id', shotIds[0]));
  await tracker.getByText('100% covered').waitFor();
  await tracker.getByRole('listitem', { name: 'Scene 1 KITCHEN: 2 of 2 shots completed' }).waitFor();

  // Coverage off takes the tracker away again.
  await page.getByTitle('Display options').click();
  await page.getByRole('button', { name: 'Coverage' }).click();
  await page.keyboard.press('Escape');
  await tracker.waitFor({ state: 'detached' });
  await page.close();
});

// The description is the list's one sentence per shot: without a width of the user's it is drawn
// wider than the short value columns, yet leaves a part of the table to scroll beside the script panel.
test('the description column takes the room its frame leaves, between one and two column widths', async () => {
  const { projectId } = await project('Description Room');
  const page = await signedInPage(stack, editor);
  try {
    await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
    const kitchen = page.getByRole('region', { name: 'KITCHEN' });
    const description = kitchen.getByRole('columnheader', { name: 'Description' });
    const room = async () => {
      const [column, table] = [await description.boundingBox(), await kitchen.getByRole('table').boundingBox()];
      const drawer = await page.evaluate(() => document.querySelector('[data-flush-drawer="right"]')?.getBoundingClientRect().width ?? 0);
      return { column: Math.round(column.width), table: Math.round(table.width), drawer: Math.round(drawer) };
    };
    const near = (value, expected) => Math.abs(value - expected) <= 1;
    for (const [width, panelOpen, expected] of [
      [1280, false, () => 240],
      [1280, true, (table) => table - 304],
      [900, true, () => 120],
    ]) {
      await page.setViewportSize({ width, height: 800 });
      const toggle = await toolbarControl(page, 'Shot list controls', 'button', { name: /^(Open|Close) script panel$/ });
      if ((await toggle.getAttribute('aria-pressed')) !== String(panelOpen)) await toggle.click();
      await closeToolbarMenu(page, 'Shot list controls');
      await eventually(
        room,
        ({ column, table, drawer }) => (panelOpen ? drawer > 300 : drawer < 1) && near(column, expected(table)),
        `the description's width at ${width} px with the script panel ${panelOpen ? 'open' : 'closed'}`,
      );
    }
  } finally {
    await page.close();
  }
});
