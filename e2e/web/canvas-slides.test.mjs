// Slides documents in Chromium against the real backend and canvas sync service: two members
// opening an empty slides document at once share one first slide, slides are added and moved
// from the slide list, and the presenter steps through them with the keyboard and leaves with
// Escape.
import assert from 'node:assert/strict';
import { after, afterEach, before, test } from 'node:test';

import { closeContexts } from './support/browser.mjs';
import { startCanvasStack } from './support/canvasStack.mjs';
import { ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser } from './support/stack.mjs';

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
  return ok(
    await admin.from('documents').insert({ project_id: projectId, type: 'slides', title, created_by: ann.userId }).select('id').single(),
  ).id;
}

async function openDeck(user, deckId) {
  const page = await signedInPage(stack, user, {}, await browser.newContext());
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${deckId}`);
  await page.waitForFunction(() => window.__reelmarkCanvasEditor?.getViewportScreenBounds().w > 0);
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

async function waitForSlides(page, predicate) {
  for (;;) {
    const slides = await slidesOf(page);
    if (predicate(slides)) return slides;
    await page.waitForTimeout(100);
  }
}

test('two members opening an empty deck at once share one first slide, then add and move slides', { timeout: 240_000 }, async () => {
  const deckId = await newDeck('Festival pitch');
  const [annPage, bobPage] = await Promise.all([openDeck(ann, deckId), openDeck(bob, deckId)]);
  await Promise.all([annPage, bobPage].map((page) => page.getByRole('button', { name: 'Slide 1', exact: true }).waitFor()));
  // Both have made their first slide by now; wait until the room has brought them to one view.
  const annSlides = await waitForSlides(annPage, (slides) => slides.length > 0);
  const bobSlides = await waitForSlides(bobPage, (slides) => JSON.stringify(slides) === JSON.stringify(annSlides));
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
});

test('the presenter steps through the slides with the keyboard and Escape brings the editing view back', { timeout: 240_000 }, async () => {
  const deckId = await newDeck('Lookbook');
  const page = await openDeck(ann, deckId);
  await page.getByRole('button', { name: 'Add slide' }).click();
  await page.getByRole('button', { name: 'Slide 1', exact: true }).dblclick();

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
