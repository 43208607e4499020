// The shot list's views in Chromium against the real backend: an editor adds shots in two scenes,
// drags one into the other scene (it takes that scene's next ID), switches to the cards and
// uploads a storyboard, links a shot to a range of the screenplay in the script panel, changes the
// numbering style, exports the list and the shot cards as PDFs (read back with poppler) and opens
// the public link signed out; a shot dragged within its scene takes its new place before the
// backend stores it, and a status set on every selected shot shows on all of them before the
// backend stores it.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { exportedFromSharePanel } from './support/downloads.mjs';
import { assertApart, assertInside, assertTextWhole } from './support/layout.mjs';
import { chooseShotIdStyle, UNIFIED_TABLE } from './support/shotlist.mjs';
import { eventually, insertedId, ok } from './support/rows.mjs';
import { projectWithScenes, signedInPage, signedInUser, startStack } from './support/stack.mjs';

const run = promisify(execFile);

// A 2 x 2 PNG.
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEElEQVR4nGP4z8AARAwQCgAf7gP9i18U1AAAAABJRU5ErkJggg==', 'base64');

// A 1 x 1 GIF.
const GIF = Buffer.from('R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7', 'base64');

const SCREENPLAY = [
  'INT. KITCHEN - DAY',
  '',
  'The kettle boils.',
  '',
  'MARA',
  'Tea?',
  '',
  'EXT. HARBOUR - NIGHT',
  '',
  'Waves hit the pier.',
  '',
].join('\n');

let stack;
let admin;
let director;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  director = await signedInUser(stack.backend, 'framer');
});

after(async () => {
  await stack?.stop();
});

const storedShots = (projectId) => async () =>
  ok(
    await admin
      .from('shots')
      .select('id, shot_number, shotlist_scene_id, position, storyboard_url')
      .eq('project_id', projectId)
      .order('position'),
  );

async function project(owner = director, kitchenShots = []) {
  const {
    projectId,
    sceneIds: [kitchen],
    shotIds,
  } = await projectWithScenes(stack.backend, owner, 'Harbour Lights', [
    { name: 'KITCHEN', setting: 'INT', time_of_day: 'Day', shots: kitchenShots },
  ]);
  const scriptId = await insertedId(admin, 'scripts', {
    project_id: projectId,
    title: 'Harbour Lights',
    raw_content: SCREENPLAY,
    created_by: owner.userId,
  });
  const scriptScenes = ok(
    await admin
      .from('script_scenes')
      .insert([
        { script_id: scriptId, project_id: projectId, order_index: 0, heading: 'INT. KITCHEN - DAY', scene_number: '1' },
        { script_id: scriptId, project_id: projectId, order_index: 1, heading: 'EXT. HARBOUR - NIGHT', scene_number: '2' },
      ])
      .select('id, heading')
      .order('order_index'),
  );
  return { projectId, kitchen, shotIds, scriptId, kitchenScriptScene: scriptScenes[0].id };
}

// Presses on the source, moves past the drag threshold and then onto the target in steps.
async function drag(page, source, target) {
  const from = await source.boundingBox();
  const to = await target.boundingBox();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
  await page.mouse.down();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2 + 12, { steps: 3 });
  await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 12 });
  await page.mouse.up();
}

async function exportPdf(page, layout) {
  const exported = await exportedFromSharePanel(page, () => page.getByRole('tab', { name: layout }).click());
  await page.keyboard.press('Escape');
  return exported;
}

test('shots move between scenes, cards carry storyboards, the dock links the script, IDs restyle and the list exports and shares', async () => {
  const { projectId, kitchen, scriptId, kitchenScriptScene } = await project();
  const page = await signedInPage(stack, director, UNIFIED_TABLE);
  await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await page.getByRole('region', { name: 'KITCHEN' }).waitFor();

  // The second scene comes from the scene dialog.
  await page.getByRole('button', { name: 'Add Scene' }).click();
  const dialog = page.getByRole('dialog', { name: 'Add a scene' });
  await dialog.getByLabel('Scene name').fill('HARBOUR');
  await dialog.getByRole('button', { name: 'EXT', exact: true }).click();
  await dialog.getByRole('button', { name: 'Night' }).click();
  await dialog.getByLabel('Location name (optional)').fill('Pier 9');
  await dialog.getByRole('button', { name: 'Add scene' }).click();
  await page.getByRole('region', { name: 'HARBOUR', exact: true }).waitFor();
  const harbour = ok(
    await admin.from('scenes').select('id, setting, time_of_day, location_name').eq('project_id', projectId).eq('name', 'HARBOUR').single(),
  );
  assert.deepEqual([harbour.setting, harbour.time_of_day, harbour.location_name], ['EXT', 'Night', 'Pier 9']);

  // Two shots in the kitchen, one at the harbour, numbered in the project's style.
  await page.getByRole('button', { name: 'Add shot to KITCHEN' }).click();
  await page.locator('[data-shot-id]').first().waitFor();
  await page.getByRole('button', { name: 'Add shot to KITCHEN' }).click();
  await page.getByRole('button', { name: 'Add shot to HARBOUR' }).click();
  const shots = await eventually(storedShots(projectId), (rows) => rows.length === 3, 'three shots');
  assert.deepEqual(shots.map((shot) => shot.shot_number).sort(), ['1A', '1B', '2A']);
  const byNumber = Object.fromEntries(shots.map((shot) => [shot.shot_number, shot]));

  // 1B dragged onto the harbour's shot moves there and takes the harbour's next ID.
  const row = (shotId) => page.locator(`[data-shot-id="${shotId}"]`);
  await row(byNumber['2A'].id).waitFor();
  await drag(page, row(byNumber['1B'].id).getByRole('button', { name: 'Drag to move shot' }), row(byNumber['2A'].id));
  const moved = await eventually(
    async () => ok(await admin.from('shots').select('shot_number, shotlist_scene_id').eq('id', byNumber['1B'].id).single()),
    (shot) => shot.shotlist_scene_id === harbour.id,
    'the move to the harbour',
  );
  assert.equal(moved.shot_number, '2B');
  await page.getByRole('region', { name: 'HARBOUR', exact: true }).locator(`[data-shot-id="${byNumber['1B'].id}"]`).waitFor();

  // The cards: a storyboard uploaded on 1A's card is stored under the project and shows.
  ok(await admin.from('shots').update({ type: 'Establishing Shot', status: 'in-progress' }).eq('id', byNumber['1A'].id));
  await page.getByRole('tab', { name: 'Cards' }).click();
  const card = page.locator(`article[data-shot-id="${byNumber['1A'].id}"]`);
  // Four to a row, the card shows its shot's type whole, clear of the status beside the ID.
  const [type, status] = [
    card.getByRole('button', { name: 'Type: Establishing Shot' }),
    card.getByRole('button', { name: 'Status: In progress' }),
  ];
  await type.waitFor();
  await assertTextWhole(type.getByText('Establishing Shot'), "the card's type");
  assert.equal(await type.innerText(), 'ESTABLISHING SHOT', 'the type in capitals');
  await assertApart(type, status, "the card's type and status");
  await assertInside(status, card, "the card's status");
  await card.getByRole('button', { name: 'Upload image' }).waitFor();
  // The scene's pill sits on the picture, clear of the shot's ID below it.
  const [pill, picture, shotId] = await Promise.all([
    card.getByText(/Scene \d+$/).boundingBox(),
    card.getByRole('button', { name: 'Upload image' }).boundingBox(),
    card.getByText('1A', { exact: true }).boundingBox(),
  ]);
  assert.ok(pill.y + pill.height <= picture.y + picture.height + 1 && pill.y + pill.height <= shotId.y, `pill ${JSON.stringify(pill)}`);
  await card.getByLabel('Storyboard image for Shot 1A').setInputFiles({ name: 'board.png', mimeType: 'image/png', buffer: PNG });
  await eventually(
    async () => ok(await admin.from('shots').select('storyboard_url').eq('id', byNumber['1A'].id).single()),
    (shot) => shot.storyboard_url === `${projectId}/${byNumber['1A'].id}.png`,
    'the storyboard path',
  );
  // A replacement of another type leaves no object of the old one behind.
  await card.getByLabel('Storyboard image for Shot 1A').setInputFiles({ name: 'board.gif', mimeType: 'image/gif', buffer: GIF });
  await eventually(
    async () => ok(await admin.from('shots').select('storyboard_url').eq('id', byNumber['1A'].id).single()),
    (shot) => shot.storyboard_url === `${projectId}/${byNumber['1A'].id}.gif`,
    'the replaced storyboard path',
  );
  const stored = await eventually(
    async () => ok(await admin.storage.from('shot-storyboards').list(projectId)),
    (objects) => objects.length === 1,
    'the old picture removed',
  );
  assert.equal(stored[0].name, `${byNumber['1A'].id}.gif`);
  await page.waitForFunction((id) => {
    const image = document.querySelector(`article[data-shot-id="${id}"] img`);
    return image instanceof HTMLImageElement && image.complete && image.naturalWidth > 0;
  }, byNumber['1A'].id);

  // The dock: 1A selected in the table, the kettle and Mara's line linked to it.
  await page.getByRole('tab', { name: 'Table' }).click();
  await row(byNumber['1A'].id).getByRole('button', { name: 'Open image: Storyboard for shot 1A' }).click();
  const viewer = page.getByRole('dialog', { name: 'Storyboard preview' });
  await viewer.getByText('1 / 1').waitFor();
  await page.keyboard.press('Escape');
  await viewer.waitFor({ state: 'detached' });
  await row(byNumber['1A'].id).getByRole('checkbox', { name: 'Select shot 1A' }).check();
  await page.getByRole('button', { name: 'Open script panel' }).click();
  const dock = page.getByTestId('script-dock');
  await dock.getByText('The kettle boils.').waitFor();
  await dock.getByRole('button', { name: 'Open links' }).click();
  await dock.getByText('Linking to').waitFor();
  await dock.getByRole('button', { name: 'Select range to link' }).click();
  for (const index of [3, 1]) {
    const box = await dock.locator(`[data-element-index="${index}"]`).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  }
  const link = await eventually(
    async () => ok(await admin.from('shot_script_links').select('*').eq('shot_id', byNumber['1A'].id)),
    (links) => links.length === 1,
    'the script link',
  );
  assert.deepEqual(
    { start: link[0].start_char, end: link[0].end_char, label: link[0].beat_label, type: link[0].link_type },
    { start: 1, end: 3, label: 'The kettle boils.\nMARA\nTea?', type: 'dock' },
  );
  assert.equal(link[0].script_id, scriptId);
  assert.equal(link[0].script_scene_id, kitchenScriptScene);
  await dock.getByText('Lines 2-4').waitFor();

  // "Reveal in Script" opens the closed panel on the linked lines.
  await page.getByRole('button', { name: 'Close script panel' }).click();
  await dock.waitFor({ state: 'detached' });
  await row(byNumber['1A'].id).hover();
  await row(byNumber['1A'].id).getByRole('button', { name: 'Row actions' }).click();
  await page.getByRole('menuitem', { name: 'Reveal in Script' }).click();
  await dock.locator('[data-element-index="1"]').waitFor();
  await page.getByRole('button', { name: 'Close script panel' }).waitFor();

  // The UK style numbers every shot by its place in the whole list.
  await chooseShotIdStyle(page, 'UK');
  await eventually(
    async () => {
      const rows = await storedShots(projectId)();
      const order = [kitchen, harbour.id];
      return rows.sort((a, b) => order.indexOf(a.shotlist_scene_id) - order.indexOf(b.shotlist_scene_id) || a.position - b.position);
    },
    (rows) => rows.map((shot) => shot.shot_number).join() === '1,2,3',
    'the UK numbering',
  );
  assert.equal(ok(await admin.from('projects').select('shot_numbering_style').eq('id', projectId).single()).shot_numbering_style, 'uk');
  ok(await admin.from('shots').update({ description: 'Steam curls from the kettle' }).eq('id', byNumber['1A'].id));
  await page.getByRole('table', { name: 'KITCHEN shots' }).getByText('Steam curls from the kettle').waitFor();

  // The list PDF: one page naming both scenes and the shot; the cards PDF carries the storyboard.
  const list = await exportPdf(page, 'List');
  assert.equal(list.name, 'Harbour-Lights-shotlist.pdf');
  const { stdout: info } = await run('pdfinfo', [list.path]);
  assert.match(info, /^Pages:\s+1$/m);
  const { stdout: text } = await run('pdftotext', ['-layout', list.path, '-']);
  for (const part of ['Harbour Lights', 'KITCHEN', 'EXT. HARBOUR · Night · Pier 9', 'Steam curls from the kettle', '3 shots'])
    assert.ok(text.includes(part), part);
  const cards = await exportPdf(page, 'Shot Cards');
  assert.equal(cards.name, 'Harbour-Lights-storyboards.pdf');
  const { stdout: images } = await run('pdfimages', ['-list', cards.path]);
  assert.ok(images.trim().split('\n').length >= 3, `the storyboard is printed:\n${images}`);

  // The harbour dragged by its handle onto the kitchen comes first.
  await drag(
    page,
    page.getByRole('region', { name: 'HARBOUR', exact: true }).getByRole('button', { name: 'Drag to reorder' }),
    page.getByTestId(`scene-header-${kitchen}`),
  );
  await eventually(
    async () => ok(await admin.from('scenes').select('name').eq('project_id', projectId).order('position')),
    (rows) => rows.map((entry) => entry.name).join() === 'HARBOUR,KITCHEN',
    'the scene reorder',
  );

  // The public link, made from the top bar, shows the shots signed out.
  await page.getByRole('button', { name: 'Manage team' }).click();
  await page.getByRole('tab', { name: 'Share Links' }).click();
  await page.getByTitle('Public shotlist link').click();
  const share = await eventually(
    async () => (await admin.from('shotlist_shares').select('token, shared_at').eq('project_id', projectId).maybeSingle()).data,
    (row) => !!row?.shared_at,
    'the share link',
  );
  await page.close();
  const guest = await stack.browser.newPage();
  await guest.goto(`${stack.site.url}/share/${share.token}`);
  await guest.getByText('Steam curls from the kettle').first().waitFor();
  await guest.getByText('HARBOUR').first().waitFor();
  await guest.close();
});

// A project of `owner` whose kitchen holds the shots 1A, 1B and 1C, open on the shot list (with
// the local flag overrides `flags`) with the shot writes held until `release` is called.
async function kitchenWithHeldWrites(owner, flags) {
  const numbers = ['1A', '1B', '1C'];
  const { projectId, shotIds } = await project(
    owner,
    numbers.map((shot_number) => ({ shot_number })),
  );
  const idOf = Object.fromEntries(numbers.map((number, index) => [number, shotIds[index]]));
  const page = await signedInPage(stack, owner, flags);
  await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  const row = (shotId) => page.locator(`[data-shot-id="${shotId}"]`);
  await row(idOf['1C']).waitFor();
  let release;
  const held = new Promise((resolve) => (release = resolve));
  await page.route('**/rest/v1/shots?*', async (route) => {
    if (route.request().method() !== 'PATCH') return route.fallback();
    await held;
    await route.fallback();
  });
  return { projectId, idOf, page, row, release };
}

test('a shot dragged within its scene takes its new place before the backend stores the positions', async () => {
  const { projectId, idOf, page, row, release } = await kitchenWithHeldWrites(director, UNIFIED_TABLE);
  const shownOrder = () => page.locator('[data-shot-id]').evaluateAll((list) => list.map((el) => el.getAttribute('data-shot-id')));

  await drag(page, row(idOf['1C']).getByRole('button', { name: 'Drag to move shot' }), row(idOf['1A']));
  await page.waitForFunction((first) => document.querySelector('[data-shot-id]')?.getAttribute('data-shot-id') === first, idOf['1C'], {
    timeout: 30_000,
  });
  assert.deepEqual(await shownOrder(), [idOf['1C'], idOf['1A'], idOf['1B']]);
  release();

  const stored = await eventually(storedShots(projectId), (list) => list[0]?.id === idOf['1C'], 'the new order stored');
  assert.deepEqual(
    stored.map((shot) => shot.id),
    [idOf['1C'], idOf['1A'], idOf['1B']],
  );
  assert.deepEqual(await shownOrder(), [idOf['1C'], idOf['1A'], idOf['1B']], 'the stored order read back is the one shown');
  await page.close();
});

test('a status set on the selected shots shows on every one of them before the backend stores it', async () => {
  // The classic table shows each shot's status, for a user who left no display choices behind;
  // the browser's storage keeps the other tests' flag override, so this one says it.
  const owner = await signedInUser(stack.backend, 'bulk-setter');
  const { projectId, idOf, page, row, release } = await kitchenWithHeldWrites(owner, { 'ff:shotlist-table-redesign': 'false' });
  await page.keyboard.press('ControlOrMeta+A');
  const dock = page.getByRole('toolbar', { name: 'Selected shots' });
  await dock.getByText('3 selected').waitFor();

  await dock.getByRole('button', { name: 'Completed', exact: true }).click();
  for (const id of Object.values(idOf)) await row(id).getByRole('button', { name: 'Completed', exact: true }).waitFor({ timeout: 30_000 });
  const stillStored = ok(await admin.from('shots').select('status').eq('project_id', projectId));
  assert.ok(
    stillStored.every((shot) => shot.status !== 'completed'),
    'the statuses showed while the writes were held',
  );
  release();

  await eventually(
    async () => ok(await admin.from('shots').select('status').eq('project_id', projectId)),
    (list) => list.length === 3 && list.every((shot) => shot.status === 'completed'),
    'every selected shot completed',
  );
  await page.getByText('Updated 3 shots').first().waitFor();
  await dock.waitFor({ state: 'detached' });
  await page.close();
});

test('the display options keep the card columns and the views on offer across a reload', async () => {
  const { projectId } = await project();
  const page = await signedInPage(stack, director);
  await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await page.getByRole('region', { name: 'KITCHEN' }).waitFor();
  await page.getByRole('tab', { name: 'Cards' }).click();
  await page.getByTitle('Display options').click();
  await page.getByRole('radio', { name: '2 columns' }).click();
  await page.getByRole('switch', { name: 'Rows view' }).click();
  await eventually(
    async () => ok(await admin.from('user_settings').select('shotlist_toolbar_config').eq('user_id', director.userId).maybeSingle()),
    (row) => {
      const stored = row?.shotlist_toolbar_config?.byProject?.[projectId]?.shotlist;
      return stored?.cardColumns === 2 && stored.enabledViews?.join() === 'table,cards,board';
    },
    'the display options stored',
  );

  await page.reload();
  await page.getByRole('tab', { name: 'Cards', selected: true }).waitFor();
  assert.equal(await page.getByRole('tab', { name: 'Rows' }).count(), 0);
  await page.getByTitle('Display options').click();
  await page.getByRole('radio', { name: '2 columns', checked: true }).waitFor();
  await page.close();
});
