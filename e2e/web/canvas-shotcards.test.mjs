// Shot cards driven from the toolbar in Chromium against the real backend and canvas sync service:
// C places an empty card, the island cycles a card's status, a storyboard sketched in a frame on
// the board or uploaded from the card being edited becomes the shot's storyboard as a copy in the
// storyboard storage (and taking it off the card gives the shot back what it had), and two cards
// go into a column of their own.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, afterEach, before, test } from 'node:test';

import { closeContexts } from './support/browser.mjs';
import { boardWithShot as boardWithShotIn, startCanvasStack } from './support/canvasStack.mjs';
import { eventually, ok } from './support/rows.mjs';
import { signedInPage, signedInUser } from './support/stack.mjs';
import { recordToasts, toastShown } from './support/toasts.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

const PNG = await readFile(new URL('../../web/public/icon-192.png', import.meta.url));

let stack;
let sync;
let browser;
let admin;
let bea;

before(
  async () => {
    stack = await startCanvasStack();
    const { backend } = stack;
    ({ sync, browser } = stack);
    admin = backend.serviceClient();
    bea = await signedInUser(backend, 'bea');
  },
  { timeout: 180_000 },
);

after(() => stack?.stop());

// Each test opens its own contexts; closed, their boards stop drawing beside the next test.
afterEach(() => closeContexts(browser));

// A project with a working version, one scene holding shot 2C and a board.
const boardWithShot = (title, shot = {}) =>
  boardWithShotIn(stack.backend, bea, title, {
    sceneName: 'QUAY',
    shot: { shot_number: '2C', type: 'Close', description: 'Rope tightens', ...shot },
  });

async function openBoard(projectId, boardId) {
  const page = await signedInPage(stack, bea, {}, await browser.newContext());
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${boardId}`);
  await waitForCanvasEditor(page);
  await page.getByRole('group', { name: 'Pointer' }).waitFor();
  await recordToasts(page);
  return page;
}

// A card showing the shot, placed and selected through the editor.
async function linkedCard(page, projectId, shotId) {
  return page.evaluate(
    ({ projectId, shotId }) => {
      const editor = window.__reelmarkCanvasEditor;
      editor.createShape({ type: 'reelmark-shot-card', x: 0, y: 0, props: { shotId, projectId, w: 320, h: 460 } });
      const card = editor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-shot-card');
      editor.select(card.id);
      return card.id;
    },
    { projectId, shotId },
  );
}

const storedShot = (shotId) => async () => ok(await admin.from('shots').select('status, storyboard_url').eq('id', shotId).single());
const cardMeta = (page, id) => page.evaluate((id) => window.__reelmarkCanvasEditor.getShape(id)?.meta ?? null, id);

// The shot's storyboard is its own copy in the storyboard storage, never a file of the board.
async function assertStoredCopy(projectId, shotId) {
  const { storyboard_url: url } = await storedShot(shotId)();
  assert.match(url ?? '', new RegExp(`^supabase://shot-storyboards/${projectId}/${shotId}/[0-9a-f-]+\\.[a-z]+$`));
  const copy = await admin.storage.from('shot-storyboards').download(url.slice('supabase://shot-storyboards/'.length));
  assert.equal(copy.error, null, copy.error?.message);
  assert.ok(copy.data.size > 0);
}

// Takes the picture off the card as its user would, by changing the card.
const takePictureOff = (page, id) =>
  page.evaluate((id) => {
    const editor = window.__reelmarkCanvasEditor;
    const card = editor.getShape(id);
    editor.updateShape({ id, type: card.type, meta: { ...card.meta, storyboardUrl: null } });
  }, id);

test('C places an empty card in the project, and the island cycles a linked card’s status', { timeout: 240_000 }, async () => {
  const { projectId, shotId, boardId } = await boardWithShot('Quay shot cards');
  const page = await openBoard(projectId, boardId);

  await page.locator('.tl-canvas').click({ position: { x: 40, y: 40 } });
  await page.keyboard.press('c');
  const placed = await (
    await page.waitForFunction(() => {
      const editor = window.__reelmarkCanvasEditor;
      const card = editor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-shot-card');
      return card ? { props: card.props, selected: editor.getSelectedShapeIds(), id: card.id } : null;
    })
  ).jsonValue();
  assert.deepEqual(placed.props, { shotId: null, projectId, w: 320, h: 400 });
  assert.deepEqual(placed.selected, [placed.id]);
  await page.locator('[data-rk-shot-card]').getByRole('button', { name: 'Create shot' }).waitFor();

  // The empty card has no shot to act on yet.
  const island = page.getByRole('group', { name: 'Tool settings' });
  assert.equal(await island.getByRole('button', { name: 'Select a shot card first' }).count(), 3);
  await page.evaluate((id) => window.__reelmarkCanvasEditor.deleteShape(id), placed.id);

  const cardId = await linkedCard(page, projectId, shotId);
  const card = page.locator(`[data-rk-shot-card="${cardId}"]`);
  await card.getByText('Rope tightens').waitFor();
  for (const status of ['in-progress', 'completed', 'planned']) {
    await island.getByRole('button', { name: 'Cycle shot status (planned → in progress → complete)' }).click();
    await card.locator(`[data-rk-shot-status="${status}"]`).waitFor();
    await eventually(storedShot(shotId), (shot) => shot.status === status, `status ${status} stored`);
  }

  // Deleting from the card asks first, since the shot leaves the shot list; the card stays.
  await page.evaluate((id) => window.__reelmarkCanvasEditor.setEditingShape(id), cardId);
  await card.getByRole('button', { name: 'Delete', exact: true }).click();
  const question = card.getByRole('alertdialog', { name: 'Delete shot?' });
  await question.getByText('Delete shot 2C?', { exact: false }).waitFor();
  await question.getByRole('button', { name: 'Keep shot' }).click();
  assert.equal(ok(await admin.from('shots').select('id').eq('id', shotId)).length, 1);
  await card.getByRole('button', { name: 'Delete', exact: true }).click();
  await question.getByRole('button', { name: 'Delete', exact: true }).click();
  await eventually(
    async () => ok(await admin.from('shots').select('id').eq('id', shotId)),
    (rows) => rows.length === 0,
    'the shot deleted',
  );
  await card.getByText('Shot not found.').waitFor();
});

test('a card shows the storyboard the shot list stored for its shot', { timeout: 240_000 }, async () => {
  const { projectId, shotId, boardId } = await boardWithShot('Quay stored');
  // The shot list keeps a bare object path of the storyboard storage.
  const path = `${projectId}/${shotId}/frame.png`;
  const upload = await admin.storage.from('shot-storyboards').upload(path, PNG, { contentType: 'image/png' });
  assert.equal(upload.error, null, upload.error?.message);
  ok(await admin.from('shots').update({ storyboard_url: path }).eq('id', shotId).select('id'));

  const page = await openBoard(projectId, boardId);
  const cardId = await linkedCard(page, projectId, shotId);
  await page.waitForFunction((id) => {
    const image = document.querySelector(`[data-rk-shot-card="${id}"] [data-rk-storyboard] img`);
    return image?.complete && image.naturalWidth > 0;
  }, cardId);

  // A picture of the board shows the card with its shot's text and its storyboard inlined.
  const svg = await page.evaluate((id) => window.__reelmarkCanvasEditor.getSvgString([id]).then((result) => result?.svg ?? ''), cardId);
  for (const text of ['2C', 'Close', 'Rope tightens', 'Planned', 'Scene 1']) assert.ok(svg.includes(text), `the export shows ${text}`);
  assert.match(svg, /<img[^>]+src="data:image\/png;base64,/);
});

test('a storyboard sketched in a frame beside the card becomes the shot’s storyboard', { timeout: 240_000 }, async () => {
  const earlier = 'earlier/quay-2c.png';
  const { projectId, shotId, boardId } = await boardWithShot('Quay sketch', { storyboard_url: earlier });
  const page = await openBoard(projectId, boardId);
  const cardId = await linkedCard(page, projectId, shotId);
  const card = page.locator(`[data-rk-shot-card="${cardId}"]`);
  await card.getByText('Rope tightens').waitFor();

  await page.getByRole('group', { name: 'Tool settings' }).getByRole('button', { name: 'Sketch storyboard on the canvas' }).click();
  const banner = page.getByRole('region', { name: 'Storyboard draft' });
  await banner.getByRole('button', { name: 'Use as storyboard' }).waitFor();
  assert.match(await banner.innerText(), /Drawing for\s*2C\s*storyboard/);
  const frame = await page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    const frame = editor.getCurrentPageShapes().find((shape) => shape.type === 'frame');
    return { name: frame.props.name, bounds: editor.getShapePageBounds(frame.id), tool: editor.getCurrentToolId() };
  });
  assert.equal(frame.name, 'Storyboard draft (2C)');
  assert.deepEqual([frame.bounds.x, frame.bounds.y, frame.bounds.w, frame.bounds.h], [360, 0, 480, 270]);
  assert.equal(frame.tool, 'draw');

  // An empty frame is refused and stays open.
  await banner.getByRole('button', { name: 'Use as storyboard' }).click();
  await toastShown(page, /Draw something inside the frame first\./);

  await page.evaluate(() =>
    window.__reelmarkCanvasEditor.createShape({ type: 'geo', x: 420, y: 40, props: { geo: 'ellipse', w: 200, h: 150, fill: 'solid' } }),
  );
  await banner.getByRole('button', { name: 'Use as storyboard' }).click();
  await toastShown(page, /Storyboard saved\./);
  await banner.waitFor({ state: 'detached' });

  const meta = await cardMeta(page, cardId);
  assert.match(meta.storyboardUrl, new RegExp(`^${sync.url}/assets/`));
  assert.equal(
    await page.evaluate(() => window.__reelmarkCanvasEditor.getCurrentPageShapes().some((shape) => shape.type === 'frame')),
    false,
  );
  await card.locator('[data-rk-storyboard] img').waitFor();
  // The shot list has its own copy of the picture by the time the card says so.
  await assertStoredCopy(projectId, shotId);
  await takePictureOff(page, cardId);
  await eventually(storedShot(shotId), (shot) => shot.storyboard_url === earlier, 'the earlier storyboard coming back');
});

test('a storyboard image uploaded while the card is edited goes onto the card and into the shot', { timeout: 240_000 }, async () => {
  const { projectId, shotId, boardId } = await boardWithShot('Quay upload', { lens: 'Zeiss 40mm' });
  const page = await openBoard(projectId, boardId);
  const cardId = await linkedCard(page, projectId, shotId);
  const card = page.locator(`[data-rk-shot-card="${cardId}"]`);
  await card.getByText('Rope tightens').waitFor();

  // The edit form sits under the storyboard, which offers its two large buttons.
  await page.evaluate((id) => window.__reelmarkCanvasEditor.setEditingShape(id), cardId);
  await card.getByRole('button', { name: 'Save' }).waitFor();
  await card.getByTitle('Open a draw frame on the canvas to sketch a storyboard').waitFor();
  // The lens input suggests the project's own lens before the presets.
  await page.waitForFunction((id) => document.querySelector(`datalist#rk-lens-${id} option`)?.value === 'Zeiss 40mm', shotId);
  const chooser = page.waitForEvent('filechooser');
  await card.getByRole('button', { name: 'Upload image' }).click();
  await (await chooser).setFiles({ name: 'rope.png', mimeType: 'image/png', buffer: PNG });
  await toastShown(page, /Storyboard attached/);
  await card.locator('[data-rk-storyboard] img').waitFor();
  assert.match((await cardMeta(page, cardId)).storyboardUrl, new RegExp(`^${sync.url}/assets/`));
  await assertStoredCopy(projectId, shotId);

  // Still editing: the form stays, and the picture's own buttons show without hovering.
  await card.getByRole('button', { name: 'Save' }).waitFor();
  await page.waitForFunction(
    (id) =>
      ['Replace storyboard image', 'Draw a new storyboard on the canvas'].every((title) => {
        const button = document.querySelector(`[data-rk-shot-card="${id}"] button[title="${title}"]`);
        return button && getComputedStyle(button.parentElement).opacity === '1';
      }),
    cardId,
  );

  // The shot had no storyboard before, so taking the picture off leaves it with none.
  await takePictureOff(page, cardId);
  await eventually(storedShot(shotId), (shot) => shot.storyboard_url === null, 'the shot left without a storyboard');
});

test('two selected cards go into a new column at their top-left corner', { timeout: 240_000 }, async () => {
  const { projectId, boardId } = await boardWithShot('Quay column');
  const page = await openBoard(projectId, boardId);
  await page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    editor.createShape({ type: 'reelmark-colour', x: 100, y: 50, props: { color: '#E2C9A6', name: 'Sand' } });
    editor.createShape({ type: 'reelmark-colour', x: 400, y: 20, props: { color: '#5C8A5A', name: 'Leaf' } });
    editor.selectAll();
  });
  await page.getByRole('group', { name: 'Tool settings' }).getByRole('button', { name: 'Column', exact: true }).click();

  const result = await (
    await page.waitForFunction(() => {
      const editor = window.__reelmarkCanvasEditor;
      const column = editor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-column');
      if (!column) return null;
      const cards = editor.getCurrentPageShapes().filter((shape) => shape.type === 'reelmark-colour');
      return {
        column: { x: column.x, y: column.y, h: column.props.h },
        parents: cards.map((shape) => shape.parentId === column.id),
        selected: editor.getSelectedShapeIds()[0] === column.id,
      };
    })
  ).jsonValue();
  assert.deepEqual([result.column.x, result.column.y], [100, 20]);
  assert.deepEqual(result.parents, [true, true]);
  assert.equal(result.selected, true);
  // The two 205-high cards stacked under the header: 71 + 205 + 10 + 205 + 16.
  assert.equal(result.column.h, 507);
  // One undo takes the whole step back.
  await page.evaluate(() => window.__reelmarkCanvasEditor.undo());
  const afterUndo = await page.evaluate(() => window.__reelmarkCanvasEditor.getCurrentPageShapes().map((shape) => shape.type));
  assert.deepEqual(afterUndo.sort(), ['reelmark-colour', 'reelmark-colour']);
});

test('aligning cards inside a column lays the column out again, in one undo step', { timeout: 240_000 }, async () => {
  const { projectId, boardId } = await boardWithShot('Quay align');
  const page = await openBoard(projectId, boardId);
  const island = page.getByRole('group', { name: 'Tool settings' });
  await page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    editor.createShape({ type: 'reelmark-colour', x: 100, y: 0, props: { color: '#E2C9A6', name: 'Sand', w: 200, h: 300 } });
    editor.createShape({ type: 'reelmark-colour', x: 100, y: 400, props: { color: '#5C8A5A', name: 'Leaf', w: 200, h: 100 } });
    editor.selectAll();
  });
  await island.getByRole('button', { name: 'Column', exact: true }).click();

  // Where the column keeps its cards, by name, once it is laid out as `expected` says.
  const laidOut = (expected) =>
    page.waitForFunction((expected) => {
      const editor = window.__reelmarkCanvasEditor;
      const column = editor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-column');
      const cards = editor.getCurrentPageShapes().filter((shape) => shape.type === 'reelmark-colour' && shape.parentId === column?.id);
      const places = { ...Object.fromEntries(cards.map((shape) => [shape.props.name, Math.round(shape.y)])), h: column?.props.h };
      return Object.entries(expected).every(([key, value]) => places[key] === value) ? places : null;
    }, expected);
  // The tall card above the short one: 71 + 300 + 10 + 100 + 16.
  await laidOut({ Sand: 71, Leaf: 381, h: 497 });

  await page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    editor.select(
      ...editor
        .getCurrentPageShapes()
        .filter((shape) => shape.type === 'reelmark-colour')
        .map((shape) => shape.id),
    );
  });
  await island.getByRole('button', { name: 'Align top edges' }).click();
  // Both tops meet, so the short card's centre is the higher one and it goes first.
  await laidOut({ Leaf: 71, Sand: 181, h: 497 });

  await page.evaluate(() => window.__reelmarkCanvasEditor.undo());
  await laidOut({ Sand: 71, Leaf: 381, h: 497 });
});

test(
  'a column lays its cards out again when one is dropped in, made, resized or deleted, in that change’s undo step',
  { timeout: 240_000 },
  async () => {
    const { projectId, boardId } = await boardWithShot('Quay follow');
    const page = await openBoard(projectId, boardId);
    const { sand, drag } = await page.evaluate(() => {
      const editor = window.__reelmarkCanvasEditor;
      const { center } = editor.getViewportPageBounds();
      editor.createShape({ type: 'reelmark-column', x: center.x - 400, y: center.y - 200, props: { title: 'Picks', w: 262, h: 167 } });
      editor.createShape({
        type: 'reelmark-colour',
        x: center.x + 100,
        y: center.y - 200,
        props: { color: '#E2C9A6', name: 'Sand', w: 200, h: 100 },
      });
      const sand = editor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-colour');
      editor.selectNone();
      return {
        sand: sand.id,
        drag: {
          from: editor.pageToScreen({ x: center.x + 200, y: center.y - 170 }),
          to: editor.pageToScreen({ x: center.x - 270, y: center.y - 60 }),
        },
      };
    });

    // The column's height and its cards' places (by name) once they are as `expected` says.
    const laidOut = (expected) =>
      page.waitForFunction((expected) => {
        const editor = window.__reelmarkCanvasEditor;
        const column = editor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-column');
        const cards = editor.getSortedChildIdsForParent(column.id).map((id) => editor.getShape(id));
        const places = {
          ...Object.fromEntries(cards.map((shape) => [shape.props.name, Math.round(shape.y)])),
          h: Math.round(column.props.h),
        };
        return JSON.stringify(places) === JSON.stringify(expected) ? places : null;
      }, expected);
    const undo = () => page.evaluate(() => window.__reelmarkCanvasEditor.undo());
    const redo = () => page.evaluate(() => window.__reelmarkCanvasEditor.redo());
    // Lets a glide that was under way have run its course, by the editor's own clock.
    const glidesEnd = () =>
      page.evaluate(
        () =>
          new Promise((resolve) => {
            const editor = window.__reelmarkCanvasEditor;
            let elapsed = 0;
            const onTick = (ms) => {
              elapsed += ms;
              if (elapsed < 400) return;
              editor.off('tick', onTick);
              resolve();
            };
            editor.on('tick', onTick);
          }),
      );

    // Dragged onto the column, the card becomes its first card: 71 + 100 + 16.
    await page.mouse.move(drag.from.x, drag.from.y);
    await page.mouse.down();
    await page.mouse.move(drag.to.x, drag.to.y, { steps: 12 });
    await page.mouse.up();
    await laidOut({ Sand: 71, h: 187 });

    // Made in the column anywhere, a card goes where the column keeps it: 71 + 100 + 10.
    await page.evaluate(() => {
      const editor = window.__reelmarkCanvasEditor;
      const column = editor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-column');
      editor.markHistoryStoppingPoint('new card');
      editor.createShape({
        type: 'reelmark-colour',
        parentId: column.id,
        x: 40,
        y: 900,
        props: { color: '#5C8A5A', name: 'Leaf', w: 200, h: 200 },
      });
    });
    await laidOut({ Sand: 71, Leaf: 181, h: 397 });

    // A taller first card pushes the second down; undone at once, mid-glide, it all goes back and stays.
    await page.evaluate((id) => {
      const editor = window.__reelmarkCanvasEditor;
      editor.markHistoryStoppingPoint('resize');
      editor.updateShape({ id, type: 'reelmark-colour', props: { h: 150 } });
    }, sand);
    await undo();
    await glidesEnd();
    await laidOut({ Sand: 71, Leaf: 181, h: 397 });
    // The undo left the redo to come: the change and its layout come back together.
    await redo();
    await laidOut({ Sand: 71, Leaf: 231, h: 447 });
    await undo();
    await laidOut({ Sand: 71, Leaf: 181, h: 397 });

    // Deleting a card closes the gap; one undo brings the card and the height back.
    await page.evaluate((id) => {
      const editor = window.__reelmarkCanvasEditor;
      editor.markHistoryStoppingPoint('delete');
      editor.deleteShape(id);
    }, sand);
    await laidOut({ Leaf: 71, h: 287 });
    await undo();
    await glidesEnd();
    await laidOut({ Sand: 71, Leaf: 181, h: 397 });

    // Dragged by its title the column moves without renaming; a tap on the title renames it.
    const title = page.locator('.tl-shape[data-shape-type="reelmark-column"]').getByText('Picks', { exact: true });
    const box = await title.boundingBox();
    const columnX = () =>
      page.evaluate(() => window.__reelmarkCanvasEditor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-column').x);
    const before = await columnX();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width / 2 + 60, box.y + box.height / 2, { steps: 6 });
    await page.mouse.up();
    await eventually(columnX, (x) => x > before + 30, 'the column moved');
    assert.equal(await page.getByLabel('Column title').count(), 0);
    await title.click();
    await page.getByLabel('Column title').waitFor();
    await page.getByLabel('Column title').press('Escape');

    // A column selected with one of its cards is selected alone.
    const selected = await page.evaluate(() => {
      const editor = window.__reelmarkCanvasEditor;
      const column = editor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-column');
      editor.select(column.id, ...editor.getSortedChildIdsForParent(column.id));
      return editor.getSelectedShapeIds().map((id) => editor.getShape(id).type);
    });
    assert.deepEqual(selected, ['reelmark-column']);
  },
);
