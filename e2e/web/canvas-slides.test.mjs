// Slides documents in Chromium against the real backend and canvas sync service: two members
// opening an empty slides document at once share one first slide; slides are added, and moved in
// the slide list by keyboard and by dragging; the presenter steps through them with the keyboard
// and leaves with Escape; the slide in view stays clear of the slide list.
import assert from 'node:assert/strict';
import { after, afterEach, before, test } from 'node:test';

import { closeContexts } from './support/browser.mjs';
import { startCanvasStack } from './support/canvasStack.mjs';
import { eventually, insertedId } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser } from './support/stack.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

let stack;
let browser;
let admin;
let ann;
let bob;
let projectId;

before(
  async () => {
    stack = await startCanvasStack();
    ({ browser } = stack);
    admin = stack.backend.serviceClient();
    [ann, bob] = [await signedInUser(stack.backend, 'ann'), await signedInUser(stack.backend, 'bob')];
    projectId = await projectWithMembers(stack.backend, ann, 'Pitch Deck', [{ user: bob, role: 'editor' }]);
  },
  { timeout: 180_000 },
);

after(() => stack?.stop());
afterEach(() => closeContexts(browser));

async function newDeck(title) {
  return insertedId(admin, 'documents', { project_id: projectId, type: 'slides', title, created_by: ann.userId });
}

async function openDeck(user, deckId) {
  const page = await signedInPage(stack, user, {}, await browser.newContext());
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${deckId}`);
  await waitForCanvasEditor(page);
  return page;
}

// The slides as the page's editor holds them, in order.
const slidesOf = (page) =>
  page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    return editor
      .getCurrentPageShapes()
      .filter((shape) => shape.type === 'frame' && shape.meta.isSlide === true)
      .sort((a, b) => a.x - b.x || a.y - b.y)
      .map((shape) => ({ id: shape.id, x: shape.x, name: shape.props.name }));
  });

const waitForSlides = (page, predicate) => eventually(() => slidesOf(page), predicate, 'the slides to settle');

test('two members opening an empty deck at once share one first slide, then add and move slides', { timeout: 240_000 }, async () => {
  const deckId = await newDeck('Festival pitch');
  const [annPage, bobPage] = await Promise.all([openDeck(ann, deckId), openDeck(bob, deckId)]);
  await Promise.all([annPage, bobPage].map((page) => page.getByRole('button', { name: 'Slide 1', exact: true }).waitFor()));
  // Both have made their first slide by now; wait until the room has brought them to one view.
  const [, bobSlides] = await eventually(
    () => Promise.all([slidesOf(annPage), slidesOf(bobPage)]),
    ([annSlides, bobSlides]) => annSlides.length > 0 && JSON.stringify(bobSlides) === JSON.stringify(annSlides),
    'both members to see the same slides',
  );
  assert.deepEqual(bobSlides, [{ id: 'shape:slide-1', x: 0, name: 'Slide 1' }]);

  await annPage.getByRole('button', { name: 'Add slide' }).click();
  await bobPage.getByRole('button', { name: 'Slide 2', exact: true }).waitFor();

  await annPage.getByRole('button', { name: 'Slide 1', exact: true }).press('Alt+ArrowDown');
  const moved = await waitForSlides(bobPage, (slides) => slides[1]?.id === 'shape:slide-1');
  assert.deepEqual(
    moved.map(({ x, name }) => ({ x, name })),
    [
      { x: 0, name: 'Slide 1' },
      { x: 2120, name: 'Slide 2' },
    ],
  );

  // Bob drags the moved slide back to the top of the list.
  const from = await bobPage.getByRole('button', { name: 'Slide 2', exact: true }).boundingBox();
  const to = await bobPage.getByRole('button', { name: 'Slide 1', exact: true }).boundingBox();
  await bobPage.mouse.move(from.x + 70, from.y + 40);
  await bobPage.mouse.down();
  await bobPage.mouse.move(from.x + 70, from.y + 30, { steps: 5 });
  await bobPage.mouse.move(to.x + 70, to.y + 20, { steps: 10 });
  await bobPage.mouse.up();
  const back = await waitForSlides(annPage, (slides) => slides[0]?.id === 'shape:slide-1');
  assert.deepEqual(
    back.map(({ x, name }) => ({ x, name })),
    [
      { x: 0, name: 'Slide 1' },
      { x: 2120, name: 'Slide 2' },
    ],
  );
});

test('the presenter steps through the slides with the keyboard and Escape brings the editing view back', { timeout: 240_000 }, async () => {
  const deckId = await newDeck('Lookbook');
  const page = await openDeck(ann, deckId);
  // The page makes the first slide once the room has loaded; a slide added before that would be
  // the first one.
  await page.getByRole('button', { name: 'Slide 1', exact: true }).waitFor();
  await page.getByRole('button', { name: 'Add slide' }).click();
  await page.getByRole('button', { name: 'Slide 2', exact: true }).waitFor();
  await page.getByRole('button', { name: 'Slide 1', exact: true }).dblclick();
  // The bar's counter: the view has come to rest on the first slide.
  await page.getByText('1 / 2', { exact: true }).waitFor();

  // The bar's camera toggle also reads "Present"; the presenter's button sits on the editor itself.
  const present = page.locator('[data-rk-canvas="slides"] > button', { hasText: 'Present' });
  await present.click();
  const exit = page.getByRole('button', { name: 'Exit presenter mode (Esc)' });
  await exit.waitFor();
  await page.getByText('1 / 2', { exact: true }).waitFor();
  assert.equal(await page.getByRole('button', { name: 'Add slide' }).count(), 0);
  assert.deepEqual(
    await page.evaluate(() => ({
      locked: window.__reelmarkCanvasEditor.getCameraOptions().isLocked,
      readonly: window.__reelmarkCanvasEditor.getIsReadonly(),
    })),
    { locked: true, readonly: true },
  );

  for (const [key, counter] of [
    ['ArrowRight', '2 / 2'],
    ['ArrowRight', '2 / 2'],
    ['ArrowLeft', '1 / 2'],
    ['Space', '2 / 2'],
  ]) {
    await page.keyboard.press(key);
    await page.getByText(counter, { exact: true }).waitFor();
  }

  await page.keyboard.press('Escape');
  await exit.waitFor({ state: 'detached' });
  await present.waitFor();
  await page.waitForFunction(
    () => !window.__reelmarkCanvasEditor.getCameraOptions().isLocked && !window.__reelmarkCanvasEditor.getIsReadonly(),
  );
});

// The slide's rectangle on screen, the slide list's and the canvas viewport's.
const layoutOf = (page) =>
  page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    const slide = editor.getShapePageBounds('shape:slide-1');
    const topLeft = editor.pageToScreen({ x: slide.minX, y: slide.minY });
    const bottomRight = editor.pageToScreen({ x: slide.maxX, y: slide.maxY });
    const list = document.querySelector('[aria-label="Slides"]').getBoundingClientRect();
    const view = editor.getViewportScreenBounds();
    return {
      slide: { left: topLeft.x, top: topLeft.y, right: bottomRight.x, bottom: bottomRight.y },
      listRight: list.right,
      view: { left: view.x, top: view.y, right: view.x + view.w, bottom: view.y + view.h },
    };
  });

test('the slide in view, opened or held by presentation mode, lies right of the slide list', { timeout: 240_000 }, async () => {
  const deckId = await newDeck('Treatment');
  const page = await openDeck(ann, deckId);
  await page.getByRole('button', { name: 'Slide 1', exact: true }).waitFor();

  const opened = await layoutOf(page);
  assert.ok(opened.slide.left > opened.listRight, `opened slide ${JSON.stringify(opened)}`);
  assert.ok(opened.slide.right <= opened.view.right, `opened slide ${JSON.stringify(opened)}`);

  await page.getByTitle('Switch to presentation mode').click();
  await page.waitForFunction(() => window.__reelmarkCanvasEditor.getCameraOptions().isLocked);
  for (const size of [null, { width: 900, height: 800 }]) {
    if (size) {
      await page.setViewportSize(size);
      await page.waitForFunction((width) => window.__reelmarkCanvasEditor.getViewportScreenBounds().w < width, size.width);
    }
    // The held slide fills the free part of the view: it meets the view's right edge, or its top
    // and bottom edges when the free part is wider than the slide.
    await page.waitForFunction(() => {
      const editor = window.__reelmarkCanvasEditor;
      const slide = editor.getShapePageBounds('shape:slide-1');
      const right = editor.pageToScreen({ x: slide.maxX, y: slide.maxY });
      const view = editor.getViewportScreenBounds();
      return Math.abs(right.x - (view.x + view.w)) < 2 || Math.abs(right.y - (view.y + view.h)) < 2;
    });
    const layout = await layoutOf(page);
    assert.ok(layout.slide.left >= layout.listRight, `held slide ${JSON.stringify(layout)}`);
    assert.ok(layout.slide.right <= layout.view.right + 1, `held slide ${JSON.stringify(layout)}`);
  }
});
