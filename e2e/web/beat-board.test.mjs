// Beat boards on the documents page in Debian's Chromium against the real backend: two editing
// members and a viewer of one project, each in a browser context of their own. A board is loaded
// from a story-structure template and reordered by dragging, and the other member sees it, and the
// top bar's Share makes the board's link and offers its export; two members opening a
// never-edited board at the same moment get one and the same beat; the viewer sees the board but
// cannot change it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let browser;
let admin;
let owner;
let writer;
let viewer;
let projectId;
let templateBoard;

before(async () => {
  [stack, browser] = await Promise.all([startStack({ withBrowser: false }), launchChromium()]);
  admin = stack.backend.serviceClient();
  [owner, writer, viewer] = await Promise.all(
    ['board-owner', 'board-writer', 'board-viewer'].map((name) => signedInUser(stack.backend, name)),
  );
  projectId = await projectWithMembers(stack.backend, owner, 'Harbour Lights', [
    { user: writer, role: 'editor' },
    { user: viewer, role: 'viewer' },
  ]);
  templateBoard = await newBoard('Story');
});

after(async () => {
  await browser?.close();
  await stack?.stop();
});

async function newBoard(title) {
  const row = await admin
    .from('documents')
    .insert({ project_id: projectId, type: 'beatboard', title, created_by: owner.userId })
    .select('id')
    .single();
  if (row.error) throw row.error;
  return row.data.id;
}

/** The board in the documents page of a browser context of the user's own. */
async function open(user, documentId) {
  const page = await signedInPage(stack, user, {}, browser);
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${documentId}`);
  return page;
}

/** Resolves once the board's stored JSON satisfies `check`, asking again while it does not. */
async function storedContentMatches(documentId, check) {
  for (;;) {
    const row = await admin.from('documents').select('content').eq('id', documentId).single();
    if (row.error) throw row.error;
    if (check(row.data.content)) return;
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

const cards = (page) => page.locator('[data-beat-id]');

/** The beats' titles in board order, once the board shows `count` of them. */
async function titles(page, count) {
  await page.waitForFunction((n) => document.querySelectorAll('[data-beat-id]').length === n, count);
  return page.locator('[data-beat-id] input[data-yjs-bound-text="title"]').evaluateAll((inputs) => inputs.map((input) => input.value));
}

function seesTitles(page, expected) {
  return page.waitForFunction(
    (want) =>
      JSON.stringify([...document.querySelectorAll('[data-beat-id] input[data-yjs-bound-text="title"]')].map((i) => i.value)) ===
      JSON.stringify(want),
    expected,
  );
}

/** Drags the card at `from` by its handle onto the card at `to`, in steps the drag sensor follows. */
async function dragCard(page, from, to) {
  await cards(page).nth(to).scrollIntoViewIfNeeded();
  const handle = cards(page).nth(from).getByRole('button', { name: 'Drag beat' });
  const start = await handle.boundingBox();
  const target = await cards(page).nth(to).boundingBox();
  await page.mouse.move(start.x + start.width / 2, start.y + start.height / 2);
  await page.mouse.down();
  await page.mouse.move(start.x + start.width / 2, start.y + start.height / 2 - 12, { steps: 4 });
  await page.mouse.move(start.x + start.width / 2, target.y + 4, { steps: 20 });
  await page.mouse.up();
}

const THREE_ACT = ['Setup', 'Inciting Incident', 'Plot Point One', 'Rising Action', 'Midpoint', 'Plot Point Two', 'Climax', 'Resolution'];

test('a board loaded from "Three-Act Structure" and reordered by dragging reaches the other member', async () => {
  const ownerPage = await open(owner, templateBoard);
  assert.equal((await titles(ownerPage, 1)).length, 1);
  await ownerPage.getByRole('button', { name: 'Templates' }).click();
  await ownerPage
    .getByRole('dialog', { name: 'Story structure templates' })
    .getByRole('button', { name: /Three-Act Structure/ })
    .click();
  await ownerPage.getByRole('button', { name: 'Load onto board' }).click();
  await seesTitles(ownerPage, THREE_ACT);

  const writerPage = await open(writer, templateBoard);
  await seesTitles(writerPage, THREE_ACT);
  await dragCard(ownerPage, 2, 0);
  const reordered = ['Plot Point One', ...THREE_ACT.filter((title) => title !== 'Plot Point One')];
  await seesTitles(ownerPage, reordered);
  await seesTitles(writerPage, reordered);

  await writerPage.locator('[data-beat-id]').first().locator('textarea').fill('The storm breaks over the harbour.');
  await ownerPage.waitForFunction(() => document.querySelector('[data-beat-id] textarea')?.value === 'The storm breaks over the harbour.');
  // The stored snapshot follows the shared board.
  await storedContentMatches(
    templateBoard,
    (content) => content?.beats?.[0]?.title === 'Plot Point One' && content.beats[0].description === 'The storm breaks over the harbour.',
  );
  // The top bar's Share holds the board's share link and its PDF export.
  await ownerPage.getByRole('banner').getByRole('button', { name: 'Share' }).click();
  await ownerPage.getByRole('tab', { name: 'Export' }).waitFor();
  await ownerPage.getByRole('tab', { name: 'Share Links' }).click();
  await ownerPage.getByRole('button', { name: 'Create', exact: true }).click();
  await ownerPage.getByRole('button', { name: 'Revoke link' }).waitFor();
  const links = await admin.from('document_share_links').select('id').eq('document_id', templateBoard).eq('is_active', true);
  assert.equal(links.data?.length, 1);
  await ownerPage.context().close();
  await writerPage.context().close();
});

test('two members opening a never-edited board at the same moment get the same single beat', async () => {
  const board = await newBoard('Fresh');
  const [first, second] = await Promise.all([open(owner, board), open(writer, board)]);
  await Promise.all([titles(first, 1), titles(second, 1)]);
  const ids = await Promise.all([first, second].map((page) => cards(page).first().getAttribute('data-beat-id')));
  assert.equal(ids[0], ids[1]);
  await first.locator('input[data-yjs-bound-text="title"]').fill('Cold open');
  await seesTitles(second, ['Cold open']);
  await second.reload();
  await seesTitles(second, ['Cold open']);
  await first.context().close();
  await second.context().close();
});

test('a viewer sees the board but cannot change it', async () => {
  const viewerPage = await open(viewer, templateBoard);
  await viewerPage.waitForFunction(() => document.querySelectorAll('[data-beat-id]').length === 8);
  assert.equal(await viewerPage.getByRole('button', { name: 'Add Beat' }).count(), 0);
  assert.equal(await viewerPage.getByRole('button', { name: 'Delete beat' }).count(), 0);
  const title = viewerPage.locator('input[data-yjs-bound-text="title"]').first();
  assert.equal(await title.getAttribute('readonly'), '');
  const shown = await title.inputValue();
  await title.click();
  await viewerPage.keyboard.type('VIEWER WAS HERE');
  assert.equal(await title.inputValue(), shown);
  await viewerPage.context().close();
});
