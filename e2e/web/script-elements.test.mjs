// One numbering of the screenplay's elements, in Chromium against the real backend, on a real
// Fountain script with forced headings and action paragraphs over several lines: the contents list
// every heading the page numbers, with the page's numbers, and a click brings that heading to the
// top; a shot made from text selected on the script page is linked to the very element the shot
// list's script panel shows for it.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { UNIFIED_TABLE } from './support/shotlist.mjs';
import { eventually, ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

const SCRIPT = join(import.meta.dirname, '../../web/src/features/script/model/__tests__/fixtures/brick_and_steel.fountain');

let stack;
let admin;
let writer;
let text;

before(async () => {
  [stack, text] = await Promise.all([startStack(), readFile(SCRIPT, 'utf8')]);
  admin = stack.backend.serviceClient();
  writer = await signedInUser(stack.backend, 'numberer');
});

after(async () => {
  await stack?.stop();
});

async function projectWithScript(title) {
  const projectId = await projectWithMembers(stack.backend, writer, title);
  ok(await admin.from('scripts').insert({ project_id: projectId, title, raw_content: text, created_by: writer.userId }));
  return projectId;
}

const editorOf = (page) => page.locator('.screenplay-editor .ProseMirror');

// How far the heading's text sits below the top of the area that scrolls it, in pixels.
const headingOffset = (heading) =>
  heading.evaluate((element) => {
    let scroller = element.parentElement;
    while (scroller && !/(auto|scroll)/.test(getComputedStyle(scroller).overflowY)) scroller = scroller.parentElement;
    const range = document.createRange();
    range.selectNodeContents(element);
    const line = [...range.getClientRects()].find((rect) => rect.height > 0);
    return line.top - scroller.getBoundingClientRect().top;
  });

test('the contents list every heading with the page’s number and a click brings it to the top', async () => {
  const projectId = await projectWithScript('Brick and Steel');
  const page = await signedInPage(stack, writer);
  await page.goto(`${stack.site.url}/project/${projectId}/script`);
  const editor = editorOf(page);
  await editor.getByText('SNIPER SCOPE POV').waitFor();

  const contents = page.getByRole('listbox', { name: 'Scene list' });
  await contents.getByRole('button', { name: /SNIPER SCOPE POV/ }).waitFor();
  const gutter = (await editor.locator('.scene-number-gutter').allTextContents()).map((number) => number.replace(/\.$/, ''));
  const listed = await contents
    .getByRole('button')
    .evaluateAll((buttons) => buttons.map((button) => [button.querySelector('span').textContent, button.title]));
  assert.deepEqual(
    listed.map(([, heading]) => heading),
    [
      "EXT. BRICK'S PATIO - DAY",
      'INT. TRAILER HOME - DAY',
      "EXT. BRICK'S POOL - DAY",
      'SNIPER SCOPE POV',
      'OPENING TITLES',
      'EXT. WOODEN SHACK - DAY',
      'INT. GARAGE - DAY',
      'EXT. PALATIAL MANSION - DAY',
    ],
  );
  assert.deepEqual(
    listed.map(([number]) => number),
    gutter,
  );

  for (const heading of ['SNIPER SCOPE POV', 'EXT. WOODEN SHACK - DAY']) {
    await contents.getByTitle(heading, { exact: true }).click();
    const target = editor.locator('.scene-heading', { hasText: heading });
    // The smooth scroll ends with the heading's line at the top; a page band above it may stay.
    const deadline = Date.now() + 30_000;
    let offset = await headingOffset(target);
    while (!(offset >= 0 && offset < 120)) {
      if (Date.now() > deadline) assert.fail(`${heading} was not brought to the top: ${offset}px below it`);
      await new Promise((resolve) => setTimeout(resolve, 100));
      offset = await headingOffset(target);
    }
  }
  await page.close();
});

test('a shot made from selected script text is linked to the element the script panel shows for it', async () => {
  const projectId = await projectWithScript('Brick and Steel shots');
  ok(await admin.from('shotlist_versions').insert({ project_id: projectId, label: 'Main', is_active: true }));
  ok(
    await admin.from('scenes').insert({ project_id: projectId, name: 'TRAILER HOME', setting: 'INT', time_of_day: 'Day', position: 1000 }),
  );
  const page = await signedInPage(stack, writer, UNIFIED_TABLE);
  await page.goto(`${stack.site.url}/project/${projectId}/script`);

  // After a speech and an action written over several lines.
  const line = editorOf(page).getByText('Jack begins to argue vociferously', { exact: false });
  await line.click({ clickCount: 3 });
  await page.getByRole('button', { name: 'Create Shot from selection' }).click();
  const dialog = page.getByRole('dialog', { name: 'Create Shot from Script' });
  await dialog.getByLabel('Description').fill('Jack argues');
  await dialog.getByRole('button', { name: 'Create Shot' }).click();
  await dialog.waitFor({ state: 'hidden' });
  const [shot] = await eventually(
    async () => ok(await admin.from('shots').select('id, shot_number').eq('project_id', projectId)),
    (rows) => rows.length === 1,
    'the shot',
  );
  const [link] = await eventually(
    async () => ok(await admin.from('shot_script_links').select('start_char, end_char').eq('shot_id', shot.id)),
    (rows) => rows.length === 1,
    'the shot’s script link',
  );
  assert.equal(link.end_char, link.start_char);

  await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await page.getByRole('region', { name: 'TRAILER HOME' }).waitFor();
  await page.getByRole('button', { name: 'Open script panel' }).click();
  const dock = page.getByTestId('script-dock');
  const element = dock.locator(`[data-element-index="${link.start_char}"]`);
  await element.getByText('Jack begins to argue vociferously', { exact: false }).waitFor();
  await element.hover();
  await page.getByRole('tooltip').getByText(`Shot ${shot.shot_number}`, { exact: false }).waitFor();
  await page.close();
});
