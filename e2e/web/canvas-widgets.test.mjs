// The shot list widget, draft shots, media uploads and templates on a whiteboard in Chromium
// against the real backend and canvas sync service: the chooser offers templates on a new board
// and its shot list widget follows the shot list and asks before deleting; a draft shot linked to
// a scene becomes a shot of the shot list, its picture copied into the storyboard storage; cards of one shot share its storyboard; a failed media
// upload takes its card away and its notice tries again; a template goes beside what is on the
// board.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, afterEach, before, test } from 'node:test';

import { closeContexts } from './support/browser.mjs';
import { startCanvasStack } from './support/canvasStack.mjs';
import { eventually, insertedId, ok } from './support/rows.mjs';
import { projectWithShot, signedInPage, signedInUser } from './support/stack.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

const PNG = await readFile(new URL('../../web/public/icon-192.png', import.meta.url));

let stack;
let sync;
let browser;
let admin;
let ann;

before(
  async () => {
    stack = await startCanvasStack();
    const { backend } = stack;
    ({ sync, browser } = stack);
    admin = backend.serviceClient();
    ann = await signedInUser(backend, 'ann');
  },
  { timeout: 180_000 },
);

after(() => stack?.stop());

// Each test opens its own contexts; closed, their boards stop drawing beside the next test.
afterEach(() => closeContexts(browser));

// A project with a working version, one scene holding shots 1A and 1B, and an empty board.
async function projectBoard(title) {
  const { projectId, sceneId, shotIds } = await projectWithShot(stack.backend, ann, title, {
    scene: { name: 'QUAY' },
    shots: [
      { shot_number: '1A', type: 'Wide', description: 'Nets hauled in' },
      { shot_number: '1B', type: 'Insert', description: 'Knot tightens' },
    ],
  });
  const boardId = await insertedId(admin, 'documents', { project_id: projectId, type: 'whiteboard', title, created_by: ann.userId });
  const byNumber = { '1A': shotIds[0], '1B': shotIds[1] };
  const shotId = (number) => byNumber[number];
  return { projectId, sceneId, shotId, boardId };
}

async function openBoard(projectId, boardId, storage = {}) {
  const page = await signedInPage(stack, ann, storage, await browser.newContext());
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${boardId}`);
  await waitForCanvasEditor(page);
  await page.getByRole('group', { name: 'Pointer' }).waitFor();
  return page;
}

// Boards of these tests that should not offer templates by themselves.
const dismissed = (boardId) => ({ [`reelmark-template-chooser-dismissed:${boardId}`]: '1' });

async function until(read, predicate) {
  for (;;) {
    const value = await read();
    if (predicate(value)) return value;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

const shapesOfType = (page, type) =>
  page.evaluate((type) => window.__reelmarkCanvasEditor.getCurrentPageShapes().filter((shape) => shape.type === type), type);

test(
  'a new board offers templates; its shot list widget follows the shot list and asks before deleting',
  { timeout: 240_000 },
  async () => {
    const { projectId, shotId, boardId } = await projectBoard('Trawler');
    const page = await openBoard(projectId, boardId);

    const chooser = page.getByRole('dialog', { name: 'Choose a template' });
    await chooser.getByRole('option', { name: 'Shotlist' }).click();
    await chooser.getByRole('button', { name: 'Continue' }).click();
    await chooser.waitFor({ state: 'detached' });
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), `reelmark-template-chooser-dismissed:${boardId}`), '1');
    const [placed] = await shapesOfType(page, 'reelmark-shotlist');
    assert.deepEqual(placed.props, { projectId, sceneId: null, w: 480, h: 360 });

    // The board's own widget: a thumbnail being captured draws a second, offscreen copy for a moment.
    const widget = page.getByTestId('canvas').locator(`[data-rk-shotlist-widget="${projectId}"]`);
    await widget.getByText('Nets hauled in').waitFor();
    await widget.getByText('Knot tightens').waitFor();
    assert.equal(await widget.getByLabel('Shots shown').textContent(), '2');

    // A change made in the shot list shows without reloading the board. Project changes are
    // followed live while another window has the project open, as a second one now does.
    await openBoard(projectId, boardId, dismissed(boardId));
    ok(await admin.from('shots').update({ description: 'Nets hauled aboard' }).eq('id', shotId('1A')));
    await widget.getByText('Nets hauled aboard').waitFor();

    await widget.locator(`[data-rk-widget-shot="${shotId('1B')}"]`).click();
    await widget.getByRole('button', { name: 'Delete shot' }).click();
    const question = widget.getByRole('alertdialog', { name: 'Delete shot?' });
    await question.getByText('Delete shot 1B?', { exact: false }).waitFor();
    assert.equal(ok(await admin.from('shots').select('id').eq('id', shotId('1B'))).length, 1);
    await question.getByRole('button', { name: 'Keep shot' }).click();
    await widget.getByRole('button', { name: 'Delete shot' }).click();
    await widget.getByRole('alertdialog', { name: 'Delete shot?' }).getByRole('button', { name: 'Delete', exact: true }).click();

    await until(
      async () => ok(await admin.from('shots').select('id').eq('id', shotId('1B'))),
      (rows) => rows.length === 0,
    );
    await widget.getByText('Knot tightens').waitFor({ state: 'detached' });
    assert.equal(await widget.getByLabel('Shots shown').textContent(), '1');

    // A shot added in the chosen scene comes after its last shot, under the scene's next free
    // number in the project's style (1B went with the delete above).
    await widget.getByLabel('Scene').selectOption({ label: 'QUAY' });
    await widget.getByRole('button', { name: 'Add shot' }).click();
    const added = await until(
      async () =>
        ok(await admin.from('shots').select('shot_number, type, status, position').eq('project_id', projectId).neq('id', shotId('1A'))),
      (rows) => rows.length === 1,
    );
    assert.deepEqual(added, [{ shot_number: '1B', type: 'Close Up', status: 'planned', position: 2000 }]);
    await until(
      () => widget.getByLabel('Shots shown').textContent(),
      (count) => count === '2',
    );

    // A row dragged out of the widget becomes a shot card where it is dropped.
    const drag = await page.evaluateHandle(() => new DataTransfer());
    const grip = widget.locator(`[data-rk-widget-shot="${shotId('1A')}"]`).getByLabel('Drag onto canvas to create a shot card');
    await grip.dispatchEvent('dragstart', { dataTransfer: drag });
    await page.dispatchEvent('.tl-canvas', 'drop', { dataTransfer: drag, clientX: 300, clientY: 700 });
    const [card] = await until(
      () => shapesOfType(page, 'reelmark-shot-card'),
      (cards) => cards.length === 1,
    );
    assert.deepEqual(card.props, { shotId: shotId('1A'), projectId, w: 320, h: 460 });
  },
);

test('a draft shot linked to a scene keeps its number and notes and reaches the shot list', { timeout: 240_000 }, async () => {
  const { projectId, boardId } = await projectBoard('Draft harbour');
  const page = await openBoard(projectId, boardId, dismissed(boardId));
  await page.evaluate((projectId) => {
    const draftShot = {
      shot_number: '7A',
      type: 'Close Up',
      description: 'Gull lands',
      lens: '',
      camera: '',
      movement: '',
      angle: '',
      notes: 'Wait for wind',
      status: 'in-progress',
    };
    window.__reelmarkCanvasEditor.createShape({
      type: 'reelmark-shot-card',
      x: 0,
      y: 0,
      props: { shotId: null, projectId, w: 320, h: 460 },
      meta: { draftShot },
    });
  }, projectId);

  const card = page.locator('[data-rk-shot-card]');
  await card.getByText('Gull lands').waitFor();
  // A picture put on the draft stays on its card while there is no shot to give it to.
  const chooser = page.waitForEvent('filechooser');
  await card.getByRole('button', { name: 'Upload image' }).click();
  await (await chooser).setFiles({ name: 'gull.png', mimeType: 'image/png', buffer: PNG });
  await page.waitForFunction(
    (base) =>
      window.__reelmarkCanvasEditor
        .getCurrentPageShapes()
        .find((shape) => shape.type === 'reelmark-shot-card')
        ?.meta.storyboardUrl?.startsWith(`${base}/assets/`),
    sync.url,
  );
  await card.getByRole('button', { name: 'Link to scene' }).click();
  await card.getByRole('button', { name: 'Link shot' }).click();
  await card.getByText('Pick a scene.').waitFor();
  // The proposal for the scene (1C) does not replace the number the draft already had.
  const proposal = page.waitForResponse((reply) => /\/rest\/v1\/shots\?select=shot_number.*shotlist_scene_id/.test(reply.url()));
  await card.getByLabel('Scene').selectOption({ label: 'INT. Scene 1: QUAY (Day)' });
  await proposal;
  assert.equal(await card.getByLabel('Shot number').inputValue(), '7A');
  await card.getByRole('button', { name: 'Link shot' }).click();
  await card.locator('[data-rk-shot-number]').getByText('7A', { exact: true }).waitFor();

  const [linked] = await shapesOfType(page, 'reelmark-shot-card');
  assert.ok(linked.props.shotId);
  assert.equal(linked.meta.draftShot, null);
  const shot = ok(await admin.from('shots').select('shot_number, type, description, notes, status').eq('id', linked.props.shotId).single());
  assert.deepEqual(shot, { shot_number: '7A', type: 'Close Up', description: 'Gull lands', notes: 'Wait for wind', status: 'in-progress' });
  // The new shot gets its own copy of the draft's picture, never the board's file.
  const { storyboard_url: storyboard } = await eventually(
    async () => ok(await admin.from('shots').select('storyboard_url').eq('id', linked.props.shotId).single()),
    (row) => row.storyboard_url !== null,
    'the draft picture reaching the shot',
  );
  assert.match(storyboard, new RegExp(`^supabase://shot-storyboards/${projectId}/${linked.props.shotId}/`));
  assert.ok(linked.meta.storyboardUrl.startsWith(`${sync.url}/assets/`));

  const shotList = await signedInPage(stack, ann, {}, await browser.newContext());
  await shotList.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await shotList.locator(`[data-shot-id="${linked.props.shotId}"]`).getByRole('button', { name: 'Shot: 7A' }).waitFor();
});

test('cards of one shot share its storyboard: the latest picture wins and the first comes back', { timeout: 240_000 }, async () => {
  const { projectId, shotId, boardId } = await projectBoard('Shared frames');
  const baseline = `supabase://shot-storyboards/${projectId}/${shotId('1A')}/baseline.png`;
  ok(await admin.from('shots').update({ storyboard_url: baseline }).eq('id', shotId('1A')));
  const page = await openBoard(projectId, boardId, dismissed(boardId));
  const picture = (name) => `supabase://shot-storyboards/${projectId}/${shotId('1A')}/${name}.png`;
  const stored = (url) =>
    until(
      async () => ok(await admin.from('shots').select('storyboard_url').eq('id', shotId('1A')).single()).storyboard_url,
      (value) => value === url,
    );
  const give = (card, url) =>
    page.evaluate(
      ({ card, url }) => {
        const editor = window.__reelmarkCanvasEditor;
        const shape = editor.getShape(card);
        editor.updateShape({ id: card, type: shape.type, meta: { ...shape.meta, storyboardUrl: url } });
      },
      { card, url },
    );
  const [first, second] = await page.evaluate(
    ({ shotId, projectId }) =>
      ['shape:first', 'shape:second'].map((id, index) => {
        window.__reelmarkCanvasEditor.createShape({
          id,
          type: 'reelmark-shot-card',
          x: index * 400,
          y: 0,
          props: { shotId, projectId, w: 320, h: 460 },
        });
        return id;
      }),
    { shotId: shotId('1A'), projectId },
  );

  await give(first, picture('a'));
  await stored(picture('a'));
  await give(second, picture('b'));
  await stored(picture('b'));
  await give(second, null);
  await stored(picture('a'));
  await give(first, null);
  await stored(baseline);

  // Removing a card with a picture leaves the shot's storyboard as it is, so that picture is what
  // the next card's removed picture gives back.
  await give(first, picture('c'));
  await stored(picture('c'));
  await page.evaluate((card) => window.__reelmarkCanvasEditor.deleteShape(card), first);
  await give(second, picture('d'));
  await stored(picture('d'));
  await give(second, null);
  await stored(picture('c'));
});

test('a failed media upload takes its card away, and its notice uploads the file again', { timeout: 240_000 }, async () => {
  const { projectId, boardId } = await projectBoard('Uploads');
  const page = await openBoard(projectId, boardId, dismissed(boardId));
  let refused = 0;
  const uploads = (url) => url.origin === sync.url && url.pathname === '/assets/upload';
  await page.route(uploads, (route) => {
    refused += 1;
    return route.fulfill({ status: 507, body: 'store full' });
  });

  const drop = await page.evaluateHandle(() => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(4096).fill(7)], 'dock take.mp4', { type: 'video/mp4' }));
    return transfer;
  });
  await page.dispatchEvent('.tl-canvas', 'drop', { dataTransfer: drop, clientX: 700, clientY: 450 });
  await page.getByText('Asset upload failed: 507 store full').waitFor();
  assert.equal(refused, 1);
  await until(
    () => shapesOfType(page, 'reelmark-media'),
    (cards) => cards.length === 0,
  );

  await page.unroute(uploads);
  await page.getByRole('button', { name: 'Retry' }).click();
  const [card] = await until(
    () => shapesOfType(page, 'reelmark-media'),
    (cards) => cards.length === 1 && cards[0].props.url !== '',
  );
  assert.equal(card.props.kind, 'video');
  assert.equal(card.props.title, 'dock take');
  assert.ok(card.props.url.startsWith(`${sync.url}/assets/`), card.props.url);
  const stored = await fetch(card.props.url);
  assert.equal(stored.status, 200);
  assert.equal((await stored.arrayBuffer()).byteLength, 4096);
});

test('a template goes to the right of what is on the board, and a saved board is offered again', { timeout: 240_000 }, async () => {
  const { projectId, boardId } = await projectBoard('Plans');
  const page = await openBoard(projectId, boardId, dismissed(boardId));
  await page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    const { center } = editor.getViewportPageBounds();
    editor.createShape({ type: 'geo', x: center.x - 200, y: center.y - 200, props: { w: 400, h: 400 } });
    editor.setCurrentTool('select');
  });
  const existingRight = await page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    return editor.getShapePageBounds(editor.getCurrentPageShapes()[0]).maxX;
  });

  await page.getByRole('group', { name: 'Tools' }).getByRole('button', { name: 'Library' }).click();
  const chooser = page.getByRole('dialog', { name: 'Choose a template' });
  await chooser.getByRole('option', { name: 'Project Plan' }).click();
  await chooser.getByRole('button', { name: 'Continue' }).click();
  await chooser.waitFor({ state: 'detached' });

  const columns = await shapesOfType(page, 'reelmark-column');
  assert.deepEqual(
    columns.map((column) => column.props.title),
    ['To Do', 'In Progress', 'Done'],
  );
  const [checklist] = await shapesOfType(page, 'reelmark-todo');
  assert.equal(checklist.props.title, 'Kickoff checklist');
  assert.deepEqual(
    checklist.props.items.map((item) => item.text),
    ['Define the goal of this board', 'Add the first cards to To Do'],
  );
  const placed = await page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    const ids = editor.getSelectedShapeIds();
    return { selected: ids.length, left: Math.min(...ids.map((id) => editor.getShapePageBounds(id).minX)) };
  });
  assert.ok(Math.abs(placed.left - (existingRight + 80)) < 1e-6, `${placed.left} is not ${existingRight} + 80`);
  assert.equal(placed.selected, 4);

  // The selection saved as a template is offered under the user's own templates and can be
  // placed again. With cards selected the toolbar shows their island, so the library is in the
  // list of all tools.
  await page.getByRole('button', { name: 'All tools' }).click();
  await page.getByRole('menu', { name: 'All tools' }).getByRole('menuitemradio', { name: 'Library' }).click();
  await chooser.getByRole('button', { name: 'Save board as template' }).click();
  await chooser.getByLabel('Template name').fill('Three lanes');
  await chooser.getByLabel('Template name').press('Enter');
  await page.getByText('Saved "Three lanes" to your templates').waitFor();
  const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('reelmark-custom-templates')));
  assert.deepEqual(
    saved.map((template) => template.name),
    ['Three lanes'],
  );
  assert.equal(saved[0].content.shapes.filter((shape) => shape.type === 'reelmark-column').length, 3);
  assert.equal(saved[0].content.shapes.filter((shape) => shape.type === 'geo').length, 0);

  await chooser.getByRole('option', { name: 'Three lanes' }).click();
  await chooser.getByRole('button', { name: 'Continue' }).click();
  await until(
    () => shapesOfType(page, 'reelmark-column'),
    (all) => all.length === 6,
  );
});
