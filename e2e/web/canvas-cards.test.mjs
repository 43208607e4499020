// Shot cards on a whiteboard in Chromium against the real backend and canvas sync service: a
// card added from the picker shows its shot and cycles its status into the shot list, an empty
// card creates a shot in the chosen scene under the number the project's style proposes, and
// pasted links that are not http(s) never become a frame's source.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, afterEach, before, test } from 'node:test';

import { closeContexts } from './support/browser.mjs';
import { boardWithShot as boardWithShotIn, startCanvasStack } from './support/canvasStack.mjs';
import { insertedId, ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser } from './support/stack.mjs';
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

// A project with a working version, one scene holding shot 1A and a board.
const boardWithShot = (title) =>
  boardWithShotIn(stack.backend, ann, title, {
    sceneName: 'HARBOUR',
    shot: { shot_number: '1A', type: 'Wide', description: 'Fog rolls in' },
  });

async function openBoard(projectId, boardId, user = ann) {
  const page = await signedInPage(stack, user, {}, await browser.newContext());
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${boardId}`);
  await waitForCanvasEditor(page);
  await page.getByRole('group', { name: 'Pointer' }).waitFor();
  return page;
}

// Waits until the stored shot satisfies the predicate.
async function storedShot(shotId, predicate) {
  for (;;) {
    const shot = ok(await admin.from('shots').select('*').eq('id', shotId).single());
    if (predicate(shot)) return shot;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

test('a shot card from the picker shows its shot and cycles its status into the shot list', { timeout: 240_000 }, async () => {
  const { projectId, shotId, boardId } = await boardWithShot('Fog Harbour');
  const page = await openBoard(projectId, boardId);

  // The picker is offered by the island of a selected shot card.
  await page.getByRole('group', { name: 'Tools' }).getByRole('button', { name: 'Shot card' }).click();
  await page.getByRole('group', { name: 'Tool settings' }).getByRole('button', { name: 'Add shot from shotlist' }).click();
  const picker = page.getByRole('dialog', { name: 'Add shot card to canvas' });
  await picker.getByRole('button', { name: /Fog rolls in/ }).click();
  await picker.waitFor({ state: 'detached' });

  const card = page.locator('[data-rk-shot-card]').filter({ hasText: 'Fog rolls in' });
  await card.getByText('Fog rolls in').waitFor();
  const stored = await page.evaluate(
    () =>
      window.__reelmarkCanvasEditor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-shot-card' && shape.props.shotId).props,
  );
  assert.deepEqual(stored, { shotId, projectId, w: 320, h: 460 });

  for (const [label, status] of [
    ['In progress', 'in-progress'],
    ['Complete', 'completed'],
    ['Planned', 'planned'],
    ['In progress', 'in-progress'],
  ]) {
    await card.getByRole('button', { name: /Click to cycle status/ }).click();
    await card.locator(`[data-rk-shot-status="${status}"]`).getByText(label, { exact: true }).waitFor();
    await storedShot(shotId, (shot) => shot.status === status);
  }
  // The shot list shows the status the card gave its shot.
  const list = await page.context().newPage();
  await list.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await list.locator('[data-status-ring="in-progress"]').first().waitFor();
  await list.close();

  // A change made in the shot list reaches the card live: "done" counts as complete.
  ok(await admin.from('shots').update({ status: 'done' }).eq('id', shotId));
  await card.locator('[data-rk-shot-status="completed"]').waitFor();
  await card.getByRole('button', { name: /Click to cycle status/ }).click();
  await storedShot(shotId, (shot) => shot.status === 'planned');
  await card.locator('[data-rk-shot-status="planned"]').waitFor();
});

test('an empty card creates a shot in the chosen scene under the proposed number', { timeout: 240_000 }, async () => {
  const { projectId, boardId } = await boardWithShot('Lighthouse');
  const page = await openBoard(projectId, boardId);

  await page.getByRole('group', { name: 'Tools' }).getByRole('button', { name: 'Shot card' }).click();
  const card = page.locator('[data-rk-shot-card]');
  await card.getByRole('button', { name: 'Create shot' }).click();
  await card.getByText('Shot number is required.').waitFor();

  await card.getByLabel('Scene').selectOption({ label: 'INT. Scene 1: HARBOUR (Day)' });
  await page.waitForFunction(() => document.querySelector('[aria-label="Shot number"]')?.value === '1B');
  await card.getByRole('button', { name: 'Create shot' }).click();
  await card.getByText('Shot type is required.').waitFor();
  await card.getByLabel('Shot type').selectOption('Close Up');
  await card.getByLabel('Description', { exact: true }).fill('Lamp turns');
  await card.getByRole('button', { name: 'Create shot' }).click();
  await card.locator('[data-rk-shot-number]').getByText('1B', { exact: true }).waitFor();

  const created = ok(
    await admin
      .from('shots')
      .select('shot_number, type, description, status, position')
      .eq('project_id', projectId)
      .eq('description', 'Lamp turns')
      .single(),
  );
  assert.deepEqual(created, { shot_number: '1B', type: 'Close Up', description: 'Lamp turns', status: 'planned', position: 2000 });
  const props = await page.evaluate(
    () => window.__reelmarkCanvasEditor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-shot-card').props,
  );
  assert.equal(props.h, 460);
  assert.ok(props.shotId);

  // The shot list shows the shot made on the canvas.
  const shotList = await signedInPage(stack, ann, {}, await browser.newContext());
  await shotList.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await shotList.locator(`[data-shot-id="${props.shotId}"]`).getByRole('button', { name: 'Shot: 1B' }).waitFor();
});

test('a pasted javascript: link is refused; a video page becomes an embed of its player', { timeout: 240_000 }, async () => {
  const { projectId, boardId } = await boardWithShot('Embeds');
  const page = await openBoard(projectId, boardId);
  const paste = async (link) => {
    await page.getByRole('group', { name: 'Tools' }).getByRole('button', { name: 'Paste link' }).click();
    await page.getByLabel('Link', { exact: true }).fill(link);
    await page.getByLabel('Link', { exact: true }).press('Enter');
  };

  await paste('javascript:alert(document.cookie)');
  await page.getByText('Only http(s) links can be added to a canvas.').waitFor();
  assert.equal(await page.evaluate(() => window.__reelmarkCanvasEditor.getCurrentPageShapes().length), 0);

  // A stored record that names a script address still never reaches a frame.
  await page.evaluate(() =>
    window.__reelmarkCanvasEditor.createShape({
      type: 'reelmark-media',
      props: { url: 'javascript:alert(1)', kind: 'embed', title: '', description: '', loop: false, w: 300, h: 169 },
    }),
  );
  await page.locator('[data-rk-media="embed"]').getByText('This link cannot be embedded.').waitFor();

  await paste('https://vimeo.com/76979871');
  const media = await page.waitForFunction(() =>
    window.__reelmarkCanvasEditor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-media' && shape.meta.sourceUrl),
  );
  const shape = await media.jsonValue();
  assert.equal(shape.props.url, 'https://player.vimeo.com/video/76979871');
  assert.equal(shape.meta.sourceUrl, 'https://vimeo.com/76979871');
  const sources = await page.locator('[data-rk-media] iframe').evaluateAll((frames) => frames.map((frame) => frame.getAttribute('src')));
  assert.deepEqual(sources, ['https://player.vimeo.com/video/76979871']);
});

test('a picture dragged onto a shot card becomes its storyboard, copied into the storyboard storage', { timeout: 240_000 }, async () => {
  const { projectId, shotId, boardId } = await boardWithShot('Storyboards');
  const page = await openBoard(projectId, boardId);
  await page.evaluate(
    ({ shotId, projectId }) =>
      window.__reelmarkCanvasEditor.createShape({ type: 'reelmark-shot-card', x: 0, y: 0, props: { shotId, projectId, w: 320, h: 460 } }),
    { shotId, projectId },
  );

  const drop = await page.evaluateHandle(
    (bytes) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(bytes)], 'frame.png', { type: 'image/png' }));
      return transfer;
    },
    [...PNG],
  );
  await page.dispatchEvent('.tl-canvas', 'dragover', { dataTransfer: drop, clientX: 1100, clientY: 600 });
  await page.dispatchEvent('.tl-canvas', 'drop', { dataTransfer: drop, clientX: 1100, clientY: 600 });
  await page.waitForFunction((base) => {
    const editor = window.__reelmarkCanvasEditor;
    const image = editor.getCurrentPageShapes().find((shape) => shape.type === 'image');
    return image?.props.assetId ? editor.getAsset(image.props.assetId)?.props.src?.startsWith(`${base}/assets/`) : false;
  }, sync.url);

  // Drag the picture by its centre onto the upper part of the card.
  const [from, to] = await page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    const image = editor.getCurrentPageShapes().find((shape) => shape.type === 'image');
    const card = editor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-shot-card');
    const imageBounds = editor.getShapePageBounds(image);
    const cardBounds = editor.getShapePageBounds(card);
    return [
      editor.pageToViewport(imageBounds.center),
      editor.pageToViewport({ x: cardBounds.center.x, y: cardBounds.minY + cardBounds.h * 0.15 }),
    ];
  });
  const origin = await page.locator('.tl-canvas').boundingBox();
  await page.mouse.move(origin.x + from.x, origin.y + from.y);
  await page.mouse.down();
  await page.mouse.move(origin.x + to.x, origin.y + to.y, { steps: 12 });
  await page.mouse.up();
  await page.getByText('Image attached to shot card').waitFor();

  const card = await page.evaluate(() =>
    window.__reelmarkCanvasEditor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-shot-card'),
  );
  assert.ok(card.meta.storyboardUrl.startsWith(`${sync.url}/assets/`));
  assert.equal(
    await page.evaluate(() => window.__reelmarkCanvasEditor.getCurrentPageShapes().filter((shape) => shape.type === 'image').length),
    0,
  );

  const stored = await storedShot(shotId, (shot) => shot.storyboard_url !== null);
  assert.match(stored.storyboard_url, new RegExp(`^supabase://shot-storyboards/${projectId}/${shotId}/[0-9a-f-]+\\.png$`));
  const path = stored.storyboard_url.slice('supabase://shot-storyboards/'.length);
  const copy = await admin.storage.from('shot-storyboards').download(path);
  assert.equal(copy.error, null, copy.error?.message);
  assert.deepEqual(Buffer.from(await copy.data.arrayBuffer()), PNG);
});

test(
  'a fixture starred and placed from the objects panel reaches the other member with our own picture',
  { timeout: 240_000 },
  async () => {
    const bob = await signedInUser(stack.backend, 'bob');
    const projectId = await projectWithMembers(stack.backend, ann, 'Lighting plan', [{ user: bob, role: 'editor' }]);
    const diagramId = await insertedId(admin, 'documents', {
      project_id: projectId,
      type: 'diagram',
      title: 'Lighting plan',
      created_by: ann.userId,
    });
    const [annPage, bobPage] = [await openBoard(projectId, diagramId), await openBoard(projectId, diagramId, bob)];

    await annPage.getByRole('button', { name: 'Show objects' }).click();
    const panel = annPage.locator('[data-reelmark-diagram-fixtures-panel]');
    await panel.getByRole('button', { name: 'Search objects' }).click();
    await panel.getByLabel('Search objects').fill('fresnel 2k');
    const card = panel.getByRole('button', { name: 'Fresnel 2K' });
    await card.hover();
    await card.getByRole('button', { name: 'Add to favorites' }).click();
    await card.click();

    const placed = await bobPage.waitForFunction(() =>
      window.__reelmarkCanvasEditor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-fixture'),
    );
    const { props } = await placed.jsonValue();
    assert.deepEqual(props, {
      fixtureId: 'fixture-tungsten-fresnel-2k',
      url: '/fixtures/tungsten-fixtures-and-others/fresnel-2k.svg',
      label: 'Fresnel 2K',
      category: 'Tungsten',
      w: 180,
      h: 180,
    });
    await bobPage.locator('[data-rk-fixture="fixture-tungsten-fresnel-2k"] img').waitFor();

    // The star is kept for the user in the backend.
    for (;;) {
      const rows = ok(await admin.from('user_fixture_favorites').select('fixture_id').eq('user_id', ann.userId));
      if (rows.length) {
        assert.deepEqual(rows, [{ fixture_id: 'fixture-tungsten-fresnel-2k' }]);
        break;
      }
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  },
);

test("a media card's details strip opened by hand takes a title that a second member sees", { timeout: 240_000 }, async () => {
  const bea = await signedInUser(stack.backend, 'bea-media');
  const projectId = await projectWithMembers(stack.backend, ann, 'Media details', [{ user: bea, role: 'editor' }]);
  const boardId = await insertedId(admin, 'documents', {
    project_id: projectId,
    type: 'whiteboard',
    title: 'Media details',
    created_by: ann.userId,
  });
  const page = await openBoard(projectId, boardId);
  const id = await page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    editor.createShape({
      type: 'reelmark-media',
      x: 0,
      y: 0,
      props: { url: 'https://player.vimeo.com/video/76979871', kind: 'embed', title: '', description: '', loop: false, w: 300, h: 169 },
      meta: { sourceUrl: 'https://vimeo.com/76979871', hideLink: true },
    });
    const card = editor.getCurrentPageShapes().find((shape) => shape.type === 'reelmark-media');
    editor.select(card.id);
    return card.id;
  });
  await page.getByRole('button', { name: 'Add a title and description' }).click();
  await page.waitForFunction((id) => window.__reelmarkCanvasEditor.getShape(id).props.h === 169 + 84, id);
  await page.getByRole('button', { name: 'Media title' }).click();
  await page.getByLabel('Media title').fill('Harbour fog');
  await page.getByLabel('Media title').press('Enter');
  await page.waitForFunction((id) => window.__reelmarkCanvasEditor.getShape(id).props.title === 'Harbour fog', id);

  const second = await openBoard(projectId, boardId, bea);
  await second.locator('[data-rk-media-details]').getByText('Harbour fog').waitFor();
  const shape = await second.evaluate((id) => window.__reelmarkCanvasEditor.getShape(id), id);
  assert.equal(shape.props.h, 169 + 84);
});
