// The storyboard sketch editor in Chromium against the real backend: a sketch drawn from the
// shot table is stored as the shot's picture (dark, 16:9) with its drawing, shows on the card and
// reopens as the drawing (until a chosen picture replaces it); an uploaded picture opens fitted in
// the frame, a save whose upload or shot update fails keeps the editor open and the old picture
// stored, and the saved sketch replaces the old picture; a picture that cannot be read
// blocks drawing until the user starts over.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually, ok } from './support/rows.mjs';
import { signedInPage, signedInUser, projectWithShot, startStack } from './support/stack.mjs';
import { recordToasts, toastShown } from './support/toasts.mjs';

let stack;
let admin;
let artist;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  artist = await signedInUser(stack.backend, 'sketcher');
});

after(async () => {
  await stack?.stop();
});

// A 2 x 2 PNG.
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEElEQVR4nGP4z8AARAwQCgAf7gP9i18U1AAAAABJRU5ErkJggg==', 'base64');

// A project with one night exterior scene holding the one shot numbered `number`.
const projectWithShotNumbered = (title, number) =>
  projectWithShot(stack.backend, artist, title, {
    scene: { name: 'ROOFTOP', setting: 'EXT', time_of_day: 'Night' },
    shot: { shot_number: number, status: 'none' },
  });

const storedShot = async (id) => ok(await admin.from('shots').select('storyboard_url, storyboard_snapshot').eq('id', id).single());

const shapesOf = (snapshot, type) =>
  Object.values(snapshot?.document?.store ?? {}).filter((record) => record.typeName === 'shape' && record.type === type);

async function openShotList(projectId, view) {
  const page = await signedInPage(stack, artist);
  await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await page.getByRole('region', { name: 'ROOFTOP' }).waitFor();
  await recordToasts(page);
  await page.getByRole('tab', { name: view }).click();
  return page;
}

// The open editor's canvas, once it stands on its frame with the pen in hand.
async function editorReady(page, shotNumber) {
  const dialog = page.getByRole('dialog', { name: `Storyboard: ${shotNumber}` });
  await dialog.waitFor();
  await page.waitForFunction(() => {
    const editor = window.__reelmarkCanvasEditor;
    return editor?.getCurrentToolId() === 'draw' && editor.getCurrentPageShapes().some((shape) => shape.type === 'frame');
  });
  return dialog;
}

const pageShapes = (page) =>
  page.evaluate(() =>
    window.__reelmarkCanvasEditor
      .getCurrentPageShapes()
      .map(({ id, type, x, y, parentId, props }) => ({ id, type, x, y, parentId, w: props.w, h: props.h, altText: props.altText })),
  );

async function stroke(page, from, to) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move((from.x + to.x) / 2, from.y + 40, { steps: 6 });
  await page.mouse.move(to.x, to.y, { steps: 6 });
  await page.mouse.up();
}

async function drawnCount(page, count) {
  await page.waitForFunction(
    (count) => window.__reelmarkCanvasEditor.getCurrentPageShapes().filter((shape) => shape.type === 'draw').length === count,
    count,
  );
}

// Width, height and the top-left pixel of a stored storyboard, decoded by the browser.
async function decodeStored(page, path) {
  const blob = ok(await admin.storage.from('shot-storyboards').download(path));
  const bytes = [...new Uint8Array(await blob.arrayBuffer())];
  return page.evaluate(
    async ({ bytes, type }) => {
      const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const [r, g, b] = context.getImageData(2, 2, 1, 1).data;
      return { width: bitmap.width, height: bitmap.height, corner: r + g + b };
    },
    { bytes, type: blob.type },
  );
}

test('a sketch drawn from the table is stored with its drawing, shows on the card and reopens as the drawing', async () => {
  const { projectId, shotId } = await projectWithShotNumbered('Night Market', '1A');
  const page = await openShotList(projectId, 'Table');
  await page.locator(`[data-shot-id="${shotId}"]`).getByRole('button', { name: 'Draw storyboard' }).click();
  const dialog = await editorReady(page, '1A');
  const [frame] = await pageShapes(page);
  assert.deepEqual([frame.type, frame.x, frame.y, frame.w, frame.h], ['frame', 0, 0, 1920, 1080]);

  // An empty frame is not saved.
  await dialog.getByRole('button', { name: 'Save storyboard' }).click();
  await toastShown(page, /^Draw something first\.$/);
  assert.equal((await storedShot(shotId)).storyboard_url, null);

  await stroke(page, { x: 560, y: 380 }, { x: 820, y: 460 });
  await stroke(page, { x: 600, y: 560 }, { x: 900, y: 520 });
  await drawnCount(page, 2);
  await dialog.getByRole('button', { name: 'Save storyboard' }).click();
  await toastShown(page, /^Storyboard saved$/);
  await dialog.waitFor({ state: 'detached' });

  const saved = await storedShot(shotId);
  assert.match(saved.storyboard_url, new RegExp(`^${projectId}/${shotId}\\.(webp|png)$`));
  assert.equal(shapesOf(saved.storyboard_snapshot, 'draw').length, 2);
  const objects = ok(await admin.storage.from('shot-storyboards').list(projectId));
  assert.deepEqual(
    objects.map((object) => object.name),
    [saved.storyboard_url.slice(projectId.length + 1)],
  );
  // The frame's 16:9 in the dark look, whatever the page's theme, at most 1920 wide as WebP.
  const picture = await decodeStored(page, saved.storyboard_url);
  assert.equal(picture.width * 9, picture.height * 16);
  assert.ok(picture.width <= (saved.storyboard_url.endsWith('.webp') ? 1920 : 3840), `${picture.width} wide`);
  assert.ok(picture.corner < 120, `the background is dark (${picture.corner})`);

  // The card shows the picture; drawing again continues the saved sketch, not the picture.
  await page.getByRole('tab', { name: 'Cards' }).click();
  const card = page.locator(`article[data-shot-id="${shotId}"]`);
  await page.waitForFunction((id) => {
    const image = document.querySelector(`article[data-shot-id="${id}"] img`);
    return image instanceof HTMLImageElement && image.complete && image.naturalWidth > 0;
  }, shotId);
  await card.hover();
  await card.getByRole('button', { name: 'Draw', exact: true }).click();
  await editorReady(page, '1A');
  await drawnCount(page, 2);
  const reopened = await pageShapes(page);
  assert.equal(reopened.filter((shape) => shape.type === 'image').length, 0);
  assert.equal(reopened.filter((shape) => shape.type === 'frame').length, 1);
  await page.getByRole('dialog', { name: 'Storyboard: 1A' }).getByRole('button', { name: 'Cancel' }).click();
  await page.getByRole('dialog', { name: 'Storyboard: 1A' }).waitFor({ state: 'detached' });

  // A picture chosen afterwards replaces the drawing too: the editor then starts from the picture.
  await card.getByLabel('Storyboard image for Shot 1A').setInputFiles({ name: 'still.png', mimeType: 'image/png', buffer: PNG });
  await eventually(
    () => storedShot(shotId),
    (shot) => shot.storyboard_url === `${projectId}/${shotId}.png` && shot.storyboard_snapshot === null,
    'the chosen picture in place of the drawing',
  );
  await card.hover();
  await card.getByRole('button', { name: 'Draw', exact: true }).click();
  await editorReady(page, '1A');
  await page.waitForFunction(() => window.__reelmarkCanvasEditor.getCurrentPageShapes().some((shape) => shape.type === 'image'));
  assert.equal((await pageShapes(page)).filter((shape) => shape.type === 'draw').length, 0);
  await page.close();
});

test('an uploaded picture opens fitted in the frame; a failed save stays open, and the saved sketch replaces the picture', async () => {
  const { projectId, shotId } = await projectWithShotNumbered('Harbour Lights', '2A');
  const page = await openShotList(projectId, 'Cards');
  // A 4:3 picture, uploaded as the shot's storyboard without a drawing.
  const png = await page.evaluate(async () => {
    const canvas = new OffscreenCanvas(400, 300);
    const context = canvas.getContext('2d');
    context.fillStyle = '#3a7bd5';
    context.fillRect(0, 0, 400, 300);
    return [...new Uint8Array(await (await canvas.convertToBlob({ type: 'image/png' })).arrayBuffer())];
  });
  const uploadedPath = `${projectId}/${shotId}.png`;
  ok(await admin.storage.from('shot-storyboards').upload(uploadedPath, Buffer.from(png), { contentType: 'image/png' }));
  ok(await admin.from('shots').update({ storyboard_url: uploadedPath }).eq('id', shotId));
  await page.reload();
  await recordToasts(page);
  const card = page.locator(`article[data-shot-id="${shotId}"]`);
  await card.getByRole('button', { name: 'Draw', exact: true }).waitFor();
  await card.hover();
  await card.getByRole('button', { name: 'Draw', exact: true }).click();
  const dialog = await editorReady(page, '2A');
  await page.waitForFunction(() => window.__reelmarkCanvasEditor.getCurrentPageShapes().some((shape) => shape.type === 'image'));
  const placed = await pageShapes(page);
  const frame = placed.find((shape) => shape.type === 'frame');
  const image = placed.find((shape) => shape.type === 'image');
  assert.deepEqual(
    { x: image.x, y: image.y, w: image.w, h: image.h, altText: image.altText, inFrame: image.parentId === frame.id },
    { x: 240, y: 0, w: 1440, h: 1080, altText: 'Existing storyboard', inFrame: true },
  );

  // The storage refuses the upload: the editor says so and stays open, the shot is unchanged.
  const refuse = (route) =>
    route.request().method() === 'GET'
      ? route.continue()
      : route.fulfill({
          status: 500,
          contentType: 'application/json',
          body: JSON.stringify({ statusCode: '500', error: 'Internal', message: 'Storage is down' }),
        });
  await page.route('**/storage/v1/object/shot-storyboards/**', refuse);
  await stroke(page, { x: 620, y: 420 }, { x: 860, y: 500 });
  await drawnCount(page, 1);
  await dialog.getByRole('button', { name: 'Save storyboard' }).click();
  await toastShown(page, /Storage is down/);
  assert.equal(await dialog.isVisible(), true);
  assert.deepEqual(await storedShot(shotId), { storyboard_url: uploadedPath, storyboard_snapshot: null });

  // The picture is stored but the shot cannot be updated: the shot keeps its uploaded picture,
  // which is still there (the click waits for the button to be free again).
  await page.unroute('**/storage/v1/object/shot-storyboards/**', refuse);
  const shotRows = (url) => url.pathname.endsWith('/rest/v1/shots');
  const refuseShotUpdate = (route) =>
    route.request().method() === 'PATCH'
      ? route.fulfill({
          status: 500,
          contentType: 'application/json',
          body: JSON.stringify({ code: 'XX000', message: 'Database is down' }),
        })
      : route.continue();
  await page.route(shotRows, refuseShotUpdate);
  await dialog.getByRole('button', { name: 'Save storyboard' }).click();
  await toastShown(page, /Database is down/);
  assert.equal(await dialog.isVisible(), true);
  assert.deepEqual(await storedShot(shotId), { storyboard_url: uploadedPath, storyboard_snapshot: null });
  const kept = ok(await admin.storage.from('shot-storyboards').list(projectId)).map((object) => object.name);
  assert.ok(kept.includes(`${shotId}.png`), `the uploaded picture is kept: ${kept}`);

  // Once both answer, the same sketch saves; the new picture takes the uploaded one's place.
  await page.unroute(shotRows, refuseShotUpdate);
  await dialog.getByRole('button', { name: 'Save storyboard' }).click();
  await dialog.waitFor({ state: 'detached' });
  const saved = await eventually(
    () => storedShot(shotId),
    (shot) => shot.storyboard_snapshot !== null,
    'the saved sketch',
  );
  assert.deepEqual([shapesOf(saved.storyboard_snapshot, 'draw').length, shapesOf(saved.storyboard_snapshot, 'image').length], [1, 1]);
  const names = ok(await admin.storage.from('shot-storyboards').list(projectId)).map((object) => object.name);
  assert.deepEqual(names, [saved.storyboard_url.slice(projectId.length + 1)]);
  await page.close();
});

test('a stored picture that cannot be read blocks drawing until the user starts a new drawing', async () => {
  const { projectId, shotId } = await projectWithShotNumbered('Glass Tower', '3A');
  ok(
    await admin
      .from('shots')
      .update({ storyboard_url: `${projectId}/${shotId}.png` })
      .eq('id', shotId),
  );
  const page = await openShotList(projectId, 'Cards');
  const card = page.locator(`article[data-shot-id="${shotId}"]`);
  await card.hover();
  await card.getByRole('button', { name: 'Draw', exact: true }).click();
  const dialog = await editorReady(page, '3A');
  const notice = dialog.getByRole('alert');
  await notice.getByText('Saved storyboard could not be loaded').waitFor();
  await toastShown(page, /^Could not load this shot's saved storyboard\. Editing is blocked so it cannot be overwritten\.$/);
  assert.equal(await dialog.getByRole('button', { name: 'Save storyboard' }).isDisabled(), true);
  await page.waitForFunction(() => window.__reelmarkCanvasEditor.getIsReadonly());

  await notice.getByRole('button', { name: 'Start a new drawing anyway' }).click();
  await notice.waitFor({ state: 'detached' });
  await page.waitForFunction(() => !window.__reelmarkCanvasEditor.getIsReadonly());
  await stroke(page, { x: 620, y: 420 }, { x: 860, y: 500 });
  await drawnCount(page, 1);
  assert.equal(await dialog.getByRole('button', { name: 'Save storyboard' }).isEnabled(), true);
  await page.close();
});
