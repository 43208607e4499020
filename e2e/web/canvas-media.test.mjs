// Media cards on a whiteboard in Chromium against the real backend and canvas sync service: a
// dropped video plays, seeks by dragging, mutes and loops from the toolbar's player; a dropped
// sound plays from its card; an embed's link is replaced in place from the toolbar; and a board
// holding media exports as a PDF.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { after, afterEach, before, test } from 'node:test';
import { promisify } from 'node:util';

import { closeContexts } from './support/browser.mjs';
import { startCanvasStack } from './support/canvasStack.mjs';
import { exportedFromSharePanel } from './support/downloads.mjs';
import { insertedId } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser } from './support/stack.mjs';
import { recordToasts, toastShown } from './support/toasts.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

// A six-second 160 x 90 VP8 clip at five frames a second, and a four-second Opus tone.
const CLIP = await readFile(new URL('./fixtures/media/clip.webm', import.meta.url));
const TONE = await readFile(new URL('./fixtures/media/tone.webm', import.meta.url));

let stack;
let sync;
let browser;
let admin;
let cleo;

before(
  async () => {
    stack = await startCanvasStack();
    const { backend } = stack;
    ({ sync, browser } = stack);
    admin = backend.serviceClient();
    cleo = await signedInUser(backend, 'cleo-media');
  },
  { timeout: 180_000 },
);

after(() => stack?.stop());

// Each test opens its own contexts; closed, their boards stop drawing beside the next test.
afterEach(() => closeContexts(browser));

async function openNewBoard(title) {
  const projectId = await projectWithMembers(stack.backend, cleo, title);
  const boardId = await insertedId(admin, 'documents', { project_id: projectId, type: 'whiteboard', title, created_by: cleo.userId });
  const page = await signedInPage(stack, cleo, {}, await browser.newContext());
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${boardId}`);
  await waitForCanvasEditor(page);
  await page.getByRole('group', { name: 'Pointer' }).waitFor();
  return page;
}

// Drops one file on the canvas and waits until the card titled `title` holds the uploaded
// address; the card.
async function dropMedia(page, bytes, name, type, title) {
  const transfer = await page.evaluateHandle(
    ([bytes, name, type]) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(bytes)], name, { type }));
      return transfer;
    },
    [[...bytes], name, type],
  );
  await page.dispatchEvent('.tl-canvas', 'dragover', { dataTransfer: transfer, clientX: 700, clientY: 400 });
  await page.dispatchEvent('.tl-canvas', 'drop', { dataTransfer: transfer, clientX: 700, clientY: 400 });
  const card = await page.waitForFunction(
    ([base, title]) =>
      window.__reelmarkCanvasEditor
        .getCurrentPageShapes()
        .find((shape) => shape.type === 'reelmark-media' && shape.props.title === title && shape.props.url.startsWith(`${base}/assets/`)),
    [sync.url, title],
  );
  return card.jsonValue();
}

const mediaShapes = (page) =>
  page.evaluate(() => window.__reelmarkCanvasEditor.getCurrentPageShapes().filter((shape) => shape.type === 'reelmark-media'));

test("a video card's player plays, seeks by dragging, mutes and loops", { timeout: 240_000 }, async () => {
  const page = await openNewBoard('Player');
  const card = await dropMedia(page, CLIP, 'harbour.webm', 'video/webm', 'harbour');
  const video = page.locator('[data-rk-media="video"] video');
  const player = page.getByRole('group', { name: 'Tool settings' });
  const time = player.locator('[data-rk-player-time]');
  const state = () => video.evaluate((element) => ({ time: element.currentTime, paused: element.paused, muted: element.muted }));

  await time.filter({ hasText: '0:00 / 0:06' }).waitFor();
  await player.getByRole('button', { name: 'Play', exact: true }).click();
  await player.getByRole('button', { name: 'Pause', exact: true }).waitFor();
  // The time shown follows the video as it plays.
  await time.filter({ hasText: /^0:0[1-6] \/ 0:06$/ }).waitFor();
  await player.getByRole('button', { name: 'Pause', exact: true }).click();
  await player.getByRole('button', { name: 'Play', exact: true }).waitFor();

  // A drag on the bar from a fifth to the middle, started while playing: the video holds still
  // under the pointer and plays on from where it was let go.
  await page.locator('[data-rk-media="video"] video').evaluate((element) => {
    element.currentTime = 0;
  });
  await player.getByRole('button', { name: 'Play', exact: true }).click();
  await page.waitForFunction(() => !document.querySelector('[data-rk-media="video"] video').paused);
  const bar = await player.getByRole('slider', { name: 'Seek' }).boundingBox();
  const y = bar.y + bar.height / 2;
  await page.mouse.move(bar.x + bar.width * 0.2, y);
  await page.mouse.down();
  assert.equal((await state()).paused, true, 'pressing the bar pauses the video');
  await page.mouse.move(bar.x + bar.width * 0.5, y, { steps: 8 });
  assert.equal((await state()).paused, true, 'the video stays paused while dragging');
  await page.mouse.up();
  await page.waitForFunction(() => !document.querySelector('[data-rk-media="video"] video').paused);
  const released = await state();
  assert.ok(released.time >= 2.9 && released.time < 5, `playback resumed from the middle, at ${released.time}`);
  await player.getByRole('button', { name: 'Pause', exact: true }).click();

  // A press on a paused video seeks there and leaves it paused.
  await page.mouse.click(bar.x + bar.width * 0.75, y);
  await page.waitForFunction(() => Math.abs(document.querySelector('[data-rk-media="video"] video').currentTime - 4.5) < 0.2);
  await time.filter({ hasText: '0:04 / 0:06' }).waitFor();
  assert.equal((await state()).paused, true);

  await player.getByRole('button', { name: 'Mute', exact: true }).click();
  await player.getByRole('button', { name: 'Unmute', exact: true }).waitFor();
  assert.equal((await state()).muted, true);
  await player.getByRole('button', { name: 'Unmute', exact: true }).click();
  await player.getByRole('button', { name: 'Mute', exact: true }).waitFor();
  assert.equal((await state()).muted, false);

  // Loop is the card's own setting: stored on the shape, so every member's player loops.
  const storedLoop = () => page.evaluate((id) => window.__reelmarkCanvasEditor.getShape(id).props.loop, card.id);
  await player.getByRole('button', { name: 'Loop', exact: true }).click();
  const looping = player.getByRole('button', { name: 'Looping. Click to disable' });
  await looping.waitFor();
  assert.equal(await looping.getAttribute('aria-pressed'), 'true');
  assert.equal(await storedLoop(), true);
  assert.equal(await video.evaluate((element) => element.loop), true);
  await looping.click();
  await player.getByRole('button', { name: 'Loop', exact: true }).waitFor();
  assert.equal(await storedLoop(), false);
  assert.equal(await video.evaluate((element) => element.loop), false);
});

test('an audio card plays from its own button', { timeout: 240_000 }, async () => {
  const page = await openNewBoard('Sound');
  await dropMedia(page, TONE, 'tone.webm', 'audio/webm', 'tone.webm');
  const audioCard = page.locator('[data-rk-media="audio"]');
  await audioCard.getByText('AUDIO · 0:04').waitFor();
  await audioCard.getByRole('button', { name: 'Play', exact: true }).click();
  await audioCard.getByRole('button', { name: 'Pause', exact: true }).waitFor();
  assert.equal(await audioCard.locator('audio').evaluate((element) => element.paused), false);
  await audioCard.getByRole('button', { name: 'Pause', exact: true }).click();
  await audioCard.getByRole('button', { name: 'Play', exact: true }).waitFor();
  assert.equal(await audioCard.locator('audio').evaluate((element) => element.paused), true);
});

test("an embed's link is replaced in place from the toolbar", { timeout: 240_000 }, async () => {
  const page = await openNewBoard('Embeds');
  await recordToasts(page);
  await page.getByRole('group', { name: 'Tools' }).getByRole('button', { name: 'Paste link' }).click();
  await page.getByLabel('Link', { exact: true }).fill('https://www.youtube.com/watch?v=abcdef123');
  await page.getByLabel('Link', { exact: true }).press('Enter');
  await page.locator('[data-rk-media="embed"] iframe').waitFor();
  const [embed] = await mediaShapes(page);
  assert.equal(embed.props.url, 'https://www.youtube-nocookie.com/embed/abcdef123');

  const island = page.getByRole('group', { name: 'Tool settings' });
  const replace = async (link, chip = 'Replace link') => {
    await island.getByRole('button', { name: chip }).click();
    await page.getByLabel('Link', { exact: true }).fill(link);
    await page.getByRole('button', { name: 'Add', exact: true }).click();
  };
  await replace('https://vimeo.com/76979871');
  await page.locator('[data-rk-media] iframe[src="https://player.vimeo.com/video/76979871"]').waitFor();
  let shapes = await mediaShapes(page);
  assert.equal(shapes.length, 1, 'the card was refilled, not joined by another');
  assert.equal(shapes[0].id, embed.id);
  assert.equal(shapes[0].props.url, 'https://player.vimeo.com/video/76979871');
  assert.equal(shapes[0].meta.sourceUrl, 'https://vimeo.com/76979871');
  // The selected embed offers the page it came from, not its player.
  const openLink = page.locator('[data-rk-media="embed"]').getByRole('button', { name: 'Open link in a new tab' });
  assert.equal(await openLink.getAttribute('title'), 'https://vimeo.com/76979871');
  await page.context().route('https://vimeo.com/**', (route) => route.fulfill({ contentType: 'text/html', body: 'Vimeo' }));
  const [opened] = await Promise.all([page.waitForEvent('popup'), openLink.click()]);
  await opened.waitForURL('https://vimeo.com/76979871');
  await opened.close();

  // A page with no known player cannot fill the card: it says so and keeps its video.
  await replace('https://example.com/about');
  await toastShown(page, /This link cannot be embedded\./);
  shapes = await mediaShapes(page);
  assert.equal(shapes.length, 1);
  assert.equal(shapes[0].props.url, 'https://player.vimeo.com/video/76979871');

  // A picture link fills the card itself (without a card it would become a picture of the board),
  // leaving the old page's link behind; a direct video link then turns it into a video.
  const kindOfCard = (kind) =>
    page.waitForFunction(
      (kind) =>
        window.__reelmarkCanvasEditor.getCurrentPageShapes().some((shape) => shape.type === 'reelmark-media' && shape.props.kind === kind),
      kind,
    );
  await replace(`${sync.url}/assets/missing.png`);
  await kindOfCard('image');
  shapes = await mediaShapes(page);
  assert.equal(shapes.length, 1);
  assert.equal(shapes[0].id, embed.id);
  assert.equal(shapes[0].props.url, `${sync.url}/assets/missing.png`);
  assert.equal(shapes[0].meta.sourceUrl, '');
  await replace(`${sync.url}/assets/missing.webm`, 'Paste link');
  await kindOfCard('video');
  shapes = await mediaShapes(page);
  assert.equal(shapes.length, 1);
  assert.equal(shapes[0].id, embed.id);
  await island.getByRole('button', { name: 'Play', exact: true }).waitFor();
});

test('a board holding a video and an embed exports as a PDF', { timeout: 240_000 }, async () => {
  const page = await openNewBoard('Harbour reel');
  await dropMedia(page, CLIP, 'harbour.webm', 'video/webm', 'harbour');
  await page.evaluate(() => window.__reelmarkCanvasEditor.selectNone());
  await page.getByRole('group', { name: 'Tools' }).getByRole('button', { name: 'Paste link' }).click();
  await page.getByLabel('Link', { exact: true }).fill('https://vimeo.com/76979871');
  await page.getByLabel('Link', { exact: true }).press('Enter');
  await page.waitForFunction(() => window.__reelmarkCanvasEditor.getCurrentPageShapes().length === 2);

  const { path, name } = await exportedFromSharePanel(page, async () => {});
  assert.match(name, /\.pdf$/);
  assert.equal((await readFile(path)).subarray(0, 5).toString(), '%PDF-');
  const { stdout } = await promisify(execFile)('pdftotext', [path, '-']);
  assert.match(stdout, /Harbour reel/);
});
