// To-do lists and palettes on a whiteboard in Chromium against the real backend and canvas sync
// service: a list made and ticked by one member reaches another, who assigns a task by handle;
// the list's assignee field offers the project's members; a picture on the board gives its colours
// as a row of colour cards beside it; a colour card takes its colour from the toolbar.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, afterEach, before, test } from 'node:test';

import { closeContexts } from './support/browser.mjs';
import { startCanvasStack } from './support/canvasStack.mjs';
import { eventually, insertedId, ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser } from './support/stack.mjs';
import { recordToasts, toastShown } from './support/toasts.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

// Five blocks of known colours, 40 x 30 (the page's palette tests read the same picture).
const BLOCKS = await readFile(new URL('../../web/src/features/canvases/model/palette/__tests__/fixtures/blocks.png', import.meta.url));
const BLOCK_COLOURS = ['#d03030', '#2050c0', '#f0c020', '#30a050', '#202020'];

let stack;
let sync;
let browser;
let admin;
let ann;
let bob;
let bobName;
let projectId;

before(
  async () => {
    stack = await startCanvasStack();
    const { backend } = stack;
    ({ sync, browser } = stack);
    admin = backend.serviceClient();
    [ann, bob] = [await signedInUser(backend, 'ann'), await signedInUser(backend, 'bob')];
    ok(await admin.from('profiles').update({ username: 'bobby' }).eq('id', bob.userId));
    bobName = ok(await admin.from('profiles').select('display_name').eq('id', bob.userId).single()).display_name;
    projectId = await projectWithMembers(backend, ann, 'Pier Shoot', [{ user: bob, role: 'editor' }]);
  },
  { timeout: 180_000 },
);

after(() => stack?.stop());

// Each test opens its own contexts; closed, their boards stop drawing beside the next test.
afterEach(() => closeContexts(browser));

async function newBoard(title) {
  return insertedId(admin, 'documents', { project_id: projectId, type: 'whiteboard', title, created_by: ann.userId });
}

async function openBoard(user, boardId) {
  const page = await signedInPage(stack, user, {}, await browser.newContext());
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${boardId}`);
  await waitForCanvasEditor(page);
  await page.getByRole('group', { name: 'Pointer' }).waitFor();
  return page;
}

// The one to-do list on the board, as stored.
const storedList = (page) =>
  page.evaluate(() => {
    const list = window.__reelmarkCanvasEditor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-todo');
    return list ? { props: list.props, meta: list.meta } : null;
  });

const waitForList = (page, predicate) =>
  eventually(
    () => storedList(page),
    (list) => list !== null && predicate(list),
    'the to-do list',
  );

test('a to-do list made and ticked by one member reaches another, who assigns a task by handle', { timeout: 240_000 }, async () => {
  const boardId = await newBoard('Pier checklist');
  const annPage = await openBoard(ann, boardId);
  const bobPage = await openBoard(bob, boardId);

  await annPage.getByRole('group', { name: 'Tools' }).getByRole('button', { name: 'To-do' }).click();
  const add = annPage.getByLabel('New task');
  await annPage.waitForFunction(() => document.activeElement?.getAttribute('aria-label') === 'New task');
  assert.equal(await add.getAttribute('placeholder'), 'Add your first task');
  await add.fill('Book the crane');
  await add.press('Enter');
  await add.fill('Scout the pier');
  await add.press('Enter');
  await add.fill('   ');
  await add.press('Enter');
  const made = await waitForList(annPage, (list) => list.props.items.length === 2);
  assert.deepEqual(
    made.props.items.map(({ text, done }) => [text, done]),
    [
      ['Book the crane', false],
      ['Scout the pier', false],
    ],
  );
  assert.deepEqual([made.props.w, made.props.h, made.props.title], [282, 230, 'Checklist']);

  const annRows = annPage.locator('[data-rk-todo] [role=listitem]');
  await annRows.nth(0).getByRole('button', { name: 'Mark as done' }).click();
  await waitForList(annPage, (list) => list.props.items[0].done === true);

  // Bob sees the ticked task and assigns the other one to himself by his handle.
  const bobRows = bobPage.locator('[data-rk-todo] [role=listitem]');
  await bobRows.nth(0).getByRole('button', { name: 'Mark as not done' }).waitFor();
  await bobPage.locator('[data-rk-todo]').getByText('1/2').waitFor();
  await bobRows.nth(1).hover();
  await bobRows.nth(1).getByRole('button', { name: 'Assign someone' }).click();
  const assignee = bobRows.nth(1).getByLabel('Assignee');
  await assignee.fill('@BOBBY');
  await assignee.press('Enter');

  const assigned = await waitForList(annPage, (list) => Object.keys(list.meta.itemMeta ?? {}).length === 1);
  const secondId = assigned.props.items[1].id;
  assert.deepEqual(assigned.meta.itemMeta, { [secondId]: { assignee: { id: `user:${bob.userId}`, name: bobName }, dueDate: null } });
  await annRows
    .nth(1)
    .getByRole('button', { name: `Assigned to ${bobName}` })
    .waitFor();

  // A name nobody has stays a plain name.
  await annRows.nth(0).hover();
  await annRows.nth(0).getByRole('button', { name: 'Assign someone' }).click();
  await annRows.nth(0).getByLabel('Assignee').fill('Harbour Master');
  await annRows.nth(0).getByLabel('Assignee').press('Enter');
  const both = await waitForList(annPage, (list) => Object.keys(list.meta.itemMeta ?? {}).length === 2);
  assert.deepEqual(both.meta.itemMeta[both.props.items[0].id].assignee, { id: null, name: 'Harbour Master' });

  // Read-only, the list offers no control that writes.
  await bobPage.evaluate(() => window.__reelmarkCanvasEditor.updateInstanceState({ isReadonly: true }));
  const bobList = bobPage.locator('[data-rk-todo]');
  await bobList.getByRole('img', { name: 'Done', exact: true }).waitFor();
  await bobList.getByRole('img', { name: 'Not done' }).waitFor();
  await bobList.getByRole('img', { name: `Assigned to ${bobName}` }).waitFor();
  // Wait for each writing control to go rather than counting once, which saw one still there under load.
  for (const control of ['New task', 'Sort by assignee', 'Remove task', 'Mark as done', 'Mark as not done'])
    await bobList.getByLabel(control, { exact: true }).first().waitFor({ state: 'detached' });
});

test('the list assignee field offers the project members by name', { timeout: 240_000 }, async () => {
  const boardId = await newBoard('Mentions');
  const page = await openBoard(ann, boardId);
  await page.getByRole('group', { name: 'Tools' }).getByRole('button', { name: 'To-do' }).click();
  await page.locator('[data-rk-todo]').waitFor();

  // The island's "Assign someone" opens the list's own assignee field.
  await page.getByRole('group', { name: 'Tool settings' }).getByRole('button', { name: 'Assign someone' }).click();
  const field = page.getByLabel('List assignee');
  await field.fill(bobName.slice(0, 2));
  const suggestion = page.getByRole('listbox', { name: 'Suggested people' }).getByRole('option', { name: bobName });
  await suggestion.dispatchEvent('pointerdown');
  await waitForList(page, (list) => list.meta.assignee === bobName);
  await page
    .locator('[data-rk-todo]')
    .getByRole('button', { name: `Assigned to ${bobName}` })
    .waitFor();
});

test('a picture on the board gives its colours as colour cards in a row beside it', { timeout: 240_000 }, async () => {
  const boardId = await newBoard('Palette');
  const page = await openBoard(ann, boardId);
  const drop = await page.evaluateHandle(
    (bytes) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(bytes)], 'blocks.png', { type: 'image/png' }));
      return transfer;
    },
    [...BLOCKS],
  );
  await page.dispatchEvent('.tl-canvas', 'dragover', { dataTransfer: drop, clientX: 500, clientY: 350 });
  await page.dispatchEvent('.tl-canvas', 'drop', { dataTransfer: drop, clientX: 500, clientY: 350 });
  const imageId = await (
    await page.waitForFunction((base) => {
      const editor = window.__reelmarkCanvasEditor;
      const image = editor.getCurrentPageShapes().find((shape) => shape.type === 'image');
      return image && editor.getAsset(image.props.assetId)?.props.src?.startsWith(`${base}/assets/`) ? image.id : null;
    }, sync.url)
  ).jsonValue();
  await page.evaluate((id) => window.__reelmarkCanvasEditor.select(id), imageId);

  await page.getByRole('group', { name: 'Tool settings' }).getByRole('button', { name: 'Palette' }).click();
  const cards = await (
    await page.waitForFunction(() => {
      const editor = window.__reelmarkCanvasEditor;
      const cards = editor.getCurrentPageShapes().filter((shape) => shape.type === 'reelmark-colour');
      return cards.length > 0 ? cards.map((card) => ({ id: card.id, x: card.x, y: card.y, props: card.props })) : null;
    })
  ).jsonValue();

  const channels = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
  const near = (a, b) => channels(a).every((value, i) => Math.abs(value - channels(b)[i]) <= 12);
  assert.equal(cards.length, 5);
  for (const colour of BLOCK_COLOURS)
    assert.ok(
      cards.some((card) => near(card.props.color, colour)),
      `${colour} among ${cards.map((card) => card.props.color)}`,
    );
  assert.ok(cards.every((card) => card.props.name && card.props.w === 200 && card.props.h === 205));

  const layout = await page.evaluate((id) => {
    const editor = window.__reelmarkCanvasEditor;
    return { image: editor.getShapePageBounds(id), selected: editor.getSelectedShapeIds() };
  }, imageId);
  const xs = cards.map((card) => card.x).sort((a, b) => a - b);
  assert.equal(xs[0], layout.image.x + layout.image.w + 24);
  assert.deepEqual(
    xs.map((x) => x - xs[0]),
    [0, 208, 416, 624, 832],
  );
  assert.ok(cards.every((card) => card.y === layout.image.y));
  assert.deepEqual(new Set(layout.selected), new Set(cards.map((card) => card.id)));
});

test('a video card’s frame becomes a picture beside it, named after the card and the time', { timeout: 240_000 }, async () => {
  const boardId = await newBoard('Frames');
  const page = await openBoard(ann, boardId);

  // A short clip of one flat colour, recorded in the page; such a recording states no duration.
  const clip = await page.evaluate(async () => {
    const canvas = Object.assign(document.createElement('canvas'), { width: 160, height: 90 });
    const context = canvas.getContext('2d');
    const recorder = new MediaRecorder(canvas.captureStream(30), { mimeType: 'video/webm' });
    const chunks = [];
    recorder.ondataavailable = (event) => chunks.push(event.data);
    const stopped = new Promise((resolve) => (recorder.onstop = resolve));
    recorder.start(100);
    for (let frame = 0; frame < 30; frame += 1) {
      context.fillStyle = '#2050c0';
      context.fillRect(0, 0, 160, 90);
      await new Promise((resolve) => requestAnimationFrame(resolve));
    }
    recorder.stop();
    await stopped;
    return [...new Uint8Array(await new Blob(chunks).arrayBuffer())];
  });
  const upload = new URL(`${sync.url}/assets/upload`);
  for (const [name, value] of Object.entries({ projectId, documentId: boardId, contentType: 'video/webm' }))
    upload.searchParams.set(name, value);
  const reply = await fetch(upload, {
    method: 'POST',
    headers: { authorization: `Bearer ${ann.session.access_token}`, 'content-type': 'video/webm' },
    body: new Uint8Array(clip),
  });
  assert.equal(reply.status, 200, await reply.clone().text());
  const { url } = await reply.json();

  const cardId = await page.evaluate((url) => {
    const editor = window.__reelmarkCanvasEditor;
    editor.createShape({
      type: 'reelmark-media',
      x: 0,
      y: 0,
      props: { url, kind: 'video', title: 'Take #3 (alt)', description: '', loop: false, w: 320, h: 180 },
    });
    const card = editor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-media');
    editor.select(card.id);
    return card.id;
  }, url);
  await page.getByRole('group', { name: 'Tool settings' }).getByRole('button', { name: 'Capture frame' }).click();

  // The frame goes in as a picture card of its own beside the video, once its upload has landed.
  const frame = await (
    await page.waitForFunction(
      ({ base, cardId }) => {
        const editor = window.__reelmarkCanvasEditor;
        const shape = editor
          .getCurrentPageShapes()
          .find((shape) => shape.type === 'reelmark-media' && shape.id !== cardId && shape.props.url.startsWith(`${base}/assets/`));
        if (!shape) return null;
        const { x, y } = editor.getShapePageBounds(shape.id);
        return { id: shape.id, x, y, w: shape.props.w, props: shape.props, selected: editor.getSelectedShapeIds() };
      },
      { base: sync.url, cardId },
    )
  ).jsonValue();
  const card = await page.evaluate((id) => window.__reelmarkCanvasEditor.getShapePageBounds(id), cardId);

  assert.equal(frame.props.kind, 'image');
  assert.equal(frame.props.title, 'Take 3 alt 0s');
  // Placed in the 300 x 169 slot right of the card.
  assert.equal(frame.w, 300);
  assert.equal(frame.x, card.x + card.w + 24);
  assert.deepEqual(frame.selected, [frame.id]);
  const stored = await fetch(frame.props.url);
  assert.equal(stored.headers.get('content-type'), 'image/webp');
});

test('a colour card takes a house swatch or a colour picked from the screen', { timeout: 240_000 }, async () => {
  const boardId = await newBoard('Swatches');
  const page = await openBoard(ann, boardId);
  await recordToasts(page);
  await page.getByRole('group', { name: 'Tools' }).getByRole('button', { name: 'Colour', exact: true }).click();
  const island = page.getByRole('group', { name: 'Tool settings' });
  const storedCard = () =>
    page.evaluate(() => window.__reelmarkCanvasEditor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-colour').props);

  const sage = island.getByRole('button', { name: /\(#5C8A5A\)$/ });
  assert.equal(await sage.getAttribute('aria-pressed'), 'false');
  await sage.click();
  await page.waitForFunction(() =>
    window.__reelmarkCanvasEditor
      .getCurrentPageShapes()
      .some((shape) => shape.type === 'reelmark-colour' && shape.props.color === '#5C8A5A'),
  );
  const named = await storedCard();
  assert.ok(named.name && named.name !== 'Untitled colour', named.name);
  assert.equal(await sage.getAttribute('aria-label'), `${named.name} (#5C8A5A)`);
  assert.equal(await sage.getAttribute('aria-pressed'), 'true');

  // The screen's colour, where the browser can pick one; a cancelled pick changes nothing.
  await page.evaluate(() => {
    window.__picks = ['#1971c2', null];
    window.EyeDropper = class {
      open() {
        const pick = window.__picks.shift();
        return pick ? Promise.resolve({ sRGBHex: pick }) : Promise.reject(new DOMException('cancelled', 'AbortError'));
      }
    };
  });
  await island.getByRole('button', { name: 'Pick from screen' }).click();
  await page.waitForFunction(() =>
    window.__reelmarkCanvasEditor
      .getCurrentPageShapes()
      .some((shape) => shape.type === 'reelmark-colour' && shape.props.color === '#1971c2'),
  );
  await island.getByRole('button', { name: 'Pick from screen' }).click();
  await page.waitForFunction(() => window.__picks.length === 0);
  assert.equal((await storedCard()).color, '#1971c2');

  await page.evaluate(() => delete window.EyeDropper);
  await island.getByRole('button', { name: 'Pick from screen' }).click();
  await toastShown(page, /Your browser doesn't support the eyedropper\./);
  assert.equal((await storedCard()).color, '#1971c2');
});
