// A call sheet's page in Chromium against the real backend and PDF service: day 1 of a project is
// planned through the schedule's day functions (two scenes with lunch between them, a 06:30 call);
// the call sheet created for it from the list opens as its paged document with the day editor's
// key times, takes an announcement written on the sheet, opens its Export tab from the menu's key
// and exports a PDF whose text carries the key times, the day's scenes and the announcement.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { exportedFromSharePanel } from './support/downloads.mjs';
import { insertedId, ok } from './support/rows.mjs';
import { clientOf, projectWithScenes, signedInPage, signedInUser, startStack } from './support/stack.mjs';

const run = promisify(execFile);

let stack;
let admin;
let producer;
let producerClient;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  producer = await signedInUser(stack.backend, 'producer');
  producerClient = await clientOf(stack.backend, producer);
});

after(async () => {
  await stack?.stop();
});

// GALLEY (one 45-minute shot) and PIER (one 1-hour shot) on day 1 with lunch between them.
async function plannedProject() {
  const {
    projectId,
    sceneIds: [galley, pier],
  } = await projectWithScenes(stack.backend, producer, 'Low Tide', [
    { name: 'GALLEY', setting: 'INT', time_of_day: 'Day', shots: [{ shot_number: '1A', duration: '0:45:00' }] },
    { name: 'PIER', setting: 'EXT', time_of_day: 'Day', shots: [{ shot_number: '2A', duration: '1:00:00' }] },
  ]);
  const dayId = await insertedId(admin, 'shoot_days', {
    project_id: projectId,
    date: '2031-06-10',
    label: 'Day 1',
    general_call_time: '06:30',
  });
  const rpc = async (name, args) => ok(await producerClient.rpc(name, { p_project_id: projectId, ...args }));
  await rpc('assign_scene_to_day', { p_shoot_day_id: dayId, p_scene_id: galley });
  await rpc('add_event_to_day', { p_shoot_day_id: dayId, p_kind: 'lunch', p_label: 'Lunch', p_duration_minutes: 30 });
  await rpc('assign_scene_to_day', { p_shoot_day_id: dayId, p_scene_id: pier });
  return { projectId, dayId };
}

const keyTimeSelector = (key) => `.callsheet-document [data-testid="callsheet-key-times"] [data-key-time="${key}"]`;

async function keyTimesShow(page, expected) {
  try {
    await page.waitForFunction(
      ([want, selectors]) => Object.entries(want).every(([key, text]) => document.querySelector(selectors[key])?.textContent === text),
      [expected, Object.fromEntries(Object.keys(expected).map((key) => [key, keyTimeSelector(key)]))],
    );
  } catch (error) {
    const shown = await page
      .getByTestId('callsheet-key-times')
      .innerText({ timeout: 1000 })
      .catch(() => 'no key times');
    throw new Error(`${error.message}; expected ${JSON.stringify(expected)}, the document shows: ${shown}`, { cause: error });
  }
}

test('the call sheet page shows the day as its document and exports it as a PDF', async () => {
  const { projectId, dayId } = await plannedProject();
  const page = await signedInPage(stack, producer);

  await page.goto(`${stack.site.url}/project/${projectId}/schedule?day=${dayId}`);
  const editor = page.getByTestId('day-editor');
  const rows = editor.locator('[data-testid="day-block-row"], [data-testid="day-strip-row"]');
  await page.waitForFunction(() => document.querySelectorAll('[data-testid="day-editor"] [data-testid="timeline-start"]').length >= 3);
  const startOf = (row) => row.getByTestId('timeline-start').first().innerText();
  const day = {
    crewCall: await page
      .getByRole('button', { name: /^Select Day 1, / })
      .getByTestId('schedule-rail-call')
      .innerText(),
    shootingCall: await startOf(rows.nth(0)),
    lunch: await startOf(rows.nth(1)),
    estWrap: await editor.getByTestId('day-wrap-time').innerText(),
  };
  assert.match(day.crewCall, /6:30/);
  assert.match(day.lunch, /7:15/);
  assert.match(day.estWrap, /8:45/);

  // The form takes its day from the days loaded when it opens: the list is settled first.
  await page.goto(`${stack.site.url}/project/${projectId}/callsheets`);
  await page.getByText('No callsheets yet').waitFor();
  await page.getByRole('banner').getByRole('button', { name: 'New callsheet' }).click();
  await page.getByRole('heading', { name: 'Create callsheet' }).waitFor();
  assert.equal(await page.getByLabel('Shoot day').inputValue(), dayId);
  await page.getByRole('button', { name: 'Create callsheet' }).click();
  await page.waitForURL(/\/callsheets\/[0-9a-f-]{36}$/);

  // The page is the editable document, its masthead carrying the day editor's times; the starter
  // layouts offered to a sheet not laid out yet are put off.
  await page.locator('.callsheet-document[data-render-mode="editor"]').waitFor();
  await page.getByRole('dialog', { name: 'Start your callsheet' }).getByRole('button', { name: 'Decide later' }).click();
  await keyTimesShow(page, day);
  await page.locator('.callsheet-document').getByText('GALLEY').first().waitFor();

  // An announcement written on the sheet reaches its planning record.
  const announcements = page.getByLabel('Announcements / bulletin…');
  await announcements.fill('Tide tables at the pier gate');
  await announcements.blur();
  await expectNotes(projectId, /"announcements":"Tide tables at the pier gate"/);

  // The key the desktop menu shows beside Export as PDF… opens the same Export tab here.
  await page.locator('body').click({ position: { x: 5, y: 5 } });
  await page.keyboard.press('Alt+Shift+KeyS');
  await page.getByRole('tab', { name: 'Export', selected: true }).waitFor();
  await page.keyboard.press('Escape');
  await page.getByRole('tab', { name: 'Export' }).waitFor({ state: 'detached' });

  const { path, name } = await exportedFromSharePanel(page, async () => {});
  assert.match(name, /\.pdf$/);
  assert.equal((await readFile(path)).subarray(0, 5).toString(), '%PDF-');
  const text = (await run('pdftotext', [path, '-'])).stdout;
  for (const expected of ['Crew Call', 'Shooting Call', 'Lunch', 'Est. Wrap', day.crewCall, day.lunch, day.estWrap, 'GALLEY', 'PIER']) {
    assert.ok(text.includes(expected), `the PDF has no "${expected}": ${text}`);
  }
  assert.match(text, /Tide tables at the pier gate/);
});

// Waits for the project's only call sheet's notes to match; a failure shows the notes last read.
async function expectNotes(projectId, pattern) {
  const deadline = Date.now() + 60_000;
  for (;;) {
    const { notes } = ok(await admin.from('callsheets').select('notes').eq('project_id', projectId).single());
    if (pattern.test(notes ?? '')) return;
    if (Date.now() > deadline) assert.fail(`the notes never matched ${pattern}: ${notes}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}
