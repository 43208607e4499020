// The call-sheet editor's layout in Chromium against the real backend: a sheet not laid out yet
// offers the starter layouts (a preview stores nothing, "Use" stores the choice), the block library
// hides a section and reorders sections by their grip, the document's block menu moves and
// deletes blocks, and every change is there after a reload.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually, insertedId, ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let admin;
let producer;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  producer = await signedInUser(stack.backend, 'producer');
});

after(async () => {
  await stack?.stop();
});

const storedLayout = async (callsheetId) => ok(await admin.from('callsheets').select('layout').eq('id', callsheetId).single()).layout;

// The stored layout's pages as lists of block kinds (hidden ones marked), once it has them.
const kindsOf = (layout) =>
  layout?.pages?.map((page) => page.blocks.map((block) => (block.config?.hidden === true ? `${block.type} (hidden)` : block.type)));

async function storedKinds(callsheetId, expected) {
  const layout = await eventually(
    () => storedLayout(callsheetId),
    (value) => JSON.stringify(kindsOf(value)) === JSON.stringify(expected),
    `the stored layout becoming ${JSON.stringify(expected)}`,
  );
  return kindsOf(layout);
}

const documentKinds = (page) =>
  page.locator('.callsheet-document [data-block-type]').evaluateAll((blocks) => blocks.map((block) => block.dataset.blockType));

async function documentShows(page, expected) {
  await page.waitForFunction(
    (want) =>
      JSON.stringify([...document.querySelectorAll('.callsheet-document [data-block-type]')].map((block) => block.dataset.blockType)) ===
      JSON.stringify(want),
    expected,
  );
}

// Drags a section row of the block library by its grip onto another row, in small steps so the
// drag starts and finds its target.
async function dragSection(page, label, ontoLabel) {
  const grip = page.getByRole('button', { name: `Reorder ${label}` });
  const target = page.getByRole('list', { name: 'Sections' }).getByRole('listitem').filter({ hasText: ontoLabel });
  const from = await grip.boundingBox();
  const to = await target.boundingBox();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
  await page.mouse.down();
  for (let step = 1; step <= 10; step += 1) {
    await page.mouse.move(
      from.x + from.width / 2,
      from.y + from.height / 2 + ((to.y + to.height / 4 - from.y - from.height / 2) * step) / 10,
    );
  }
  await page.mouse.up();
}

async function blockMenu(page, kind, item) {
  await page.locator(`.callsheet-document [data-block-type="${kind}"]`).click({ button: 'right', position: { x: 8, y: 8 } });
  await page.getByRole('menuitem', { name: item }).click();
}

test('a new sheet is laid out from a starter layout and edited from the library and the block menu', async () => {
  const projectId = await projectWithMembers(stack.backend, producer, 'Harbour Lights');
  const sheetId = await insertedId(admin, 'callsheets', { project_id: projectId, title: 'Harbour Callsheet', departments: [] });
  const page = await signedInPage(stack, producer);
  const url = `${stack.site.url}/project/${projectId}/callsheets/${sheetId}`;
  await page.goto(url);

  // Not laid out yet: the default sheet with the picker over it, Standard chosen.
  const picker = page.getByRole('dialog', { name: 'Start your callsheet' });
  await picker.waitFor();
  await documentShows(page, ['header', 'schedule_grid', 'cast_list']);
  assert.equal(await picker.getByRole('button', { name: /^Standard/ }).getAttribute('aria-pressed'), 'true');

  // A preview shows on the sheet and is gone after "Decide later"; nothing was stored, so the
  // picker is offered again after a reload.
  await picker.getByRole('button', { name: /^Full Production/ }).click();
  await page.locator('.callsheet-document [data-block-type="walkie_channels"]').waitFor();
  await picker.getByRole('button', { name: 'Use Full Production' }).waitFor();
  await picker.getByRole('button', { name: 'Decide later' }).click();
  await picker.waitFor({ state: 'detached' });
  await documentShows(page, ['header', 'schedule_grid', 'cast_list']);
  await page.reload();
  await picker.waitFor();
  assert.equal(await storedLayout(sheetId), null);

  // "Use Standard" stores the template.
  await picker.getByRole('button', { name: 'Use Standard' }).click();
  await picker.waitFor({ state: 'detached' });
  assert.deepEqual(await storedKinds(sheetId, [['header', 'schedule_grid', 'cast_list']]), [['header', 'schedule_grid', 'cast_list']]);

  // The library: the cast hidden with its eye, then dragged above the schedule by its grip.
  await page.getByRole('button', { name: 'Show layout' }).click();
  const library = page.getByRole('region', { name: 'Block library' });
  await library.getByRole('listitem').filter({ hasText: 'Cast' }).getByRole('button', { name: 'Hide section' }).click();
  await page.locator('.callsheet-document [data-block-type="cast_list"][data-block-hidden="true"]').waitFor();
  await storedKinds(sheetId, [['header', 'schedule_grid', 'cast_list (hidden)']]);
  await dragSection(page, 'Cast', 'Schedule');
  await documentShows(page, ['header', 'cast_list', 'schedule_grid']);
  await storedKinds(sheetId, [['header', 'cast_list (hidden)', 'schedule_grid']]);

  // The block menu: the cast moved back down, the schedule deleted.
  await blockMenu(page, 'cast_list', 'Move down');
  await documentShows(page, ['header', 'schedule_grid', 'cast_list']);
  await blockMenu(page, 'schedule_grid', 'Delete block');
  await documentShows(page, ['header', 'cast_list']);
  await storedKinds(sheetId, [['header', 'cast_list (hidden)']]);

  // After a reload the sheet keeps its layout, and a laid-out sheet offers no templates.
  await page.reload();
  await page.locator('.callsheet-document[data-render-mode="editor"]').waitFor();
  await documentShows(page, ['header', 'cast_list']);
  assert.deepEqual(await documentKinds(page), ['header', 'cast_list']);
  await page.locator('.callsheet-document [data-block-type="cast_list"][data-block-hidden="true"]').waitFor();
  assert.equal(await picker.count(), 0);
});
