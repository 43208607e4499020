// The schedule page in Chromium against the real backend: an editor puts two scenes on day 1 of
// the stripboard, adds a lunch, drags it to the top of the day, sets the call at 06:30, finds the
// same times in the day editor and the day rail, exports the schedule as a PDF (read back with
// poppler), and shares it: the link opens signed out until it is revoked.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { savedDownload } from './support/downloads.mjs';
import { eventually, insertedId, ok } from './support/rows.mjs';
import { projectWithScenes, signedInPage, signedInUser, startStack } from './support/stack.mjs';

const run = promisify(execFile);

let stack;
let admin;
let planner;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  planner = await signedInUser(stack.backend, 'planner');
});

after(async () => {
  await stack?.stop();
});

// A project with two scenes of one 30-minute shot each and one shoot day well in the future.
async function project() {
  const { projectId } = await projectWithScenes(stack.backend, planner, 'Night Ferry', [
    { name: 'KITCHEN', setting: 'INT', time_of_day: 'Day', shots: [{ shot_number: '1A', duration: '0:30:00' }] },
    { name: 'HARBOUR', setting: 'EXT', time_of_day: 'Night', shots: [{ shot_number: '2A', duration: '0:30:00' }] },
  ]);
  const dayId = await insertedId(admin, 'shoot_days', { project_id: projectId, date: '2031-03-04', label: 'Day 1' });
  return { projectId, dayId };
}

async function drag(page, source, target) {
  const from = await source.boundingBox();
  const to = await target.boundingBox();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
  await page.mouse.down();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2 - 12, { steps: 3 });
  await page.mouse.move(to.x + to.width / 2, to.y + 4, { steps: 12 });
  await page.mouse.up();
}

async function exportPdf(page, detail) {
  await page.getByRole('banner').getByRole('button', { name: 'Share', exact: true }).click();
  await page.getByRole('tab', { name: 'Export' }).click();
  await page.getByRole('tab', { name: detail }).click();
  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page
      .getByRole('button', { name: /^Export/ })
      .last()
      .click(),
  ]);
  const path = await savedDownload(download);
  await page.keyboard.press('Escape');
  return { path, name: download.suggestedFilename() };
}

const startOf = (row) => row.getByTestId('timeline-start').first().innerText();

test('two scenes and a lunch on day 1 take their times from the 06:30 call in the editor and the rail', async () => {
  const { projectId, dayId } = await project();
  const page = await signedInPage(stack, planner);
  await page.goto(`${stack.site.url}/project/${projectId}/schedule`);
  const railRow = page.getByRole('button', { name: /^Select Day 1, / });
  await railRow.waitFor();
  await page.waitForURL((url) => url.searchParams.get('day') === dayId);

  const editor = page.getByTestId('day-editor');
  for (const name of ['KITCHEN', 'HARBOUR']) {
    await editor.getByRole('button', { name: 'Add scene to this day' }).click();
    await page.getByRole('option', { name: new RegExp(`^${name}`) }).click();
    await editor.getByRole('button', { name: `Expand ${name}` }).waitFor();
  }
  const strips = await eventually(
    async () => ok(await admin.from('shoot_day_scenes').select('scene_id').eq('shoot_day_id', dayId)),
    (rows) => rows.length === 2,
    'two strips on day 1',
  );
  assert.equal(strips.length, 2);
  const dayShots = ok(await admin.from('shoot_day_shots').select('shot_id').eq('shoot_day_id', dayId));
  assert.equal(dayShots.length, 2, 'each strip brings its scene shot onto the day');

  await editor.getByRole('button', { name: 'Quick blocks' }).click();
  await page.getByRole('menuitem', { name: /^Lunch/ }).click();
  const block = editor.getByTestId('day-block-row');
  await block.waitFor();
  await eventually(
    async () => ok(await admin.from('shoot_day_events').select('kind, duration_minutes').eq('shoot_day_id', dayId)),
    (rows) => rows.length === 1 && rows[0].kind === 'lunch' && rows[0].duration_minutes === 30,
    'the lunch block',
  );

  // The lunch dragged above the first strip starts the day.
  const firstStrip = editor.getByTestId('day-strip-row').first();
  await block.hover();
  await drag(page, block.getByRole('button', { name: 'Drag Lunch' }), firstStrip);
  await eventually(
    async () => {
      const events = ok(await admin.from('shoot_day_events').select('order_index').eq('shoot_day_id', dayId));
      const sceneRows = ok(await admin.from('shoot_day_scenes').select('order_index').eq('shoot_day_id', dayId));
      return { lunch: events[0].order_index, scenes: sceneRows.map((row) => row.order_index) };
    },
    (order) => order.scenes.every((index) => index > order.lunch),
    'the lunch moved to the top',
  );

  // The call at 06:30 from the rail's day menu.
  await railRow.getByRole('button', { name: 'Day 1 actions' }).click();
  await page.getByLabel('General call').fill('06:30');
  await page.getByRole('button', { name: 'Save', exact: true }).click();
  await eventually(
    async () => ok(await admin.from('shoot_days').select('general_call_time').eq('id', dayId).single()),
    (row) => row.general_call_time?.startsWith('06:30'),
    'the 06:30 call',
  );

  const railCall = railRow.getByTestId('schedule-rail-call');
  await page.waitForFunction((element) => /6:30/.test(element.textContent ?? ''), await railCall.elementHandle());

  // Scenes and a call but nobody or nothing on the day's roster: in progress; a location makes the
  // day ready.
  await railRow.getByRole('img', { name: 'In progress: missing scenes, crew, or call' }).waitFor();
  await page.getByRole('tablist', { name: 'Roster' }).getByRole('tab', { name: 'Locations' }).click();
  await page.getByRole('button', { name: 'Add location to this day' }).click();
  await railRow.getByRole('img', { name: 'Scenes, crew, and call time set' }).waitFor();
  const call = await railCall.innerText();
  await page.waitForFunction(
    (expected) => document.querySelector('[data-testid="day-block-row"] [data-testid="timeline-start"]')?.textContent === expected,
    call,
  );
  const rows = editor.locator('[data-testid="day-block-row"], [data-testid="day-strip-row"]');
  assert.equal(await rows.count(), 3);
  const starts = [];
  for (let index = 0; index < 3; index += 1) starts.push(await startOf(rows.nth(index)));
  assert.equal(starts[0], call, 'the lunch starts at the call shown in the rail');
  assert.match(starts[1], /7:00/);
  assert.match(starts[2], /7:30/);
  const wrap = await editor.getByTestId('day-wrap-time').innerText();
  assert.match(wrap, /8:00/);
  assert.match(await editor.getByTestId('day-totals').innerText(), /2 shots.*1h of shoot/s);
  assert.equal(await railRow.getByTestId('schedule-rail-work').innerText(), '2 shots · 1h');

  // The PDF carries the same day: its call, the lunch first, then both scenes with their shots.
  const pdf = await exportPdf(page, 'Detailed');
  assert.match(pdf.name, /Night-Ferry.*\.pdf$/);
  const { stdout: text } = await run('pdftotext', ['-layout', pdf.path, '-']);
  const flat = text.replace(/\s+/g, ' ');
  assert.match(flat, /Night Ferry/);
  assert.ok(flat.includes(`Day 1 · 04/03/2031 · Call ${call} · Wrap ${wrap}`), flat);
  assert.ok(flat.indexOf('Lunch') < flat.indexOf('KITCHEN'), flat);
  assert.ok(flat.indexOf('KITCHEN') < flat.indexOf('HARBOUR'), flat);
  assert.ok(flat.includes(`${call} - ${starts[1]} Lunch 30m`), flat);
  assert.match(flat, /1A/);

  // A public link from the top bar shows the day signed out; revoked, it is refused.
  await page.getByRole('button', { name: 'Manage team' }).click();
  await page.getByRole('tab', { name: 'Share Links' }).click();
  await page.getByTitle('Public schedule link').click();
  const share = await eventually(
    async () => (await admin.from('schedule_shares').select('id, token, is_active').eq('project_id', projectId).maybeSingle()).data,
    (row) => !!row?.token,
    'the schedule link',
  );
  const guest = await stack.browser.newPage();
  await guest.goto(`${stack.site.url}/share/schedule/${share.token}`);
  await guest.getByRole('heading', { name: 'Night Ferry' }).waitFor();
  await guest.getByText('HARBOUR').waitFor();
  await guest.getByText(`Wrap ${wrap} · 1h 30m`).waitFor();
  await guest.getByText('Lunch').waitFor();

  await page.getByRole('button', { name: 'Revoke link' }).click();
  await eventually(
    async () => ok(await admin.from('schedule_shares').select('is_active, revoked_at').eq('id', share.id).single()),
    (row) => !row.is_active && !!row.revoked_at,
    'the revocation',
  );
  await guest.reload();
  await guest.getByRole('heading', { name: 'Schedule unavailable' }).waitFor();
  await guest.close();

  // A deleted block comes back at its place from the toast's Undo.
  await page.keyboard.press('Escape');
  await block.hover();
  await block.getByRole('button', { name: 'Delete block' }).click();
  await page.getByRole('button', { name: 'Undo' }).click();
  const restored = await eventually(
    async () => {
      const events = ok(await admin.from('shoot_day_events').select('kind, duration_minutes, order_index').eq('shoot_day_id', dayId));
      const sceneRows = ok(await admin.from('shoot_day_scenes').select('order_index').eq('shoot_day_id', dayId));
      return { events, scenes: sceneRows.map((row) => row.order_index) };
    },
    ({ events, scenes }) => events.length === 1 && scenes.every((index) => index > events[0].order_index),
    'the lunch restored first',
  );
  assert.deepEqual([restored.events[0].kind, restored.events[0].duration_minutes], ['lunch', 30]);
  await page.close();
});
