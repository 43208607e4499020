// Call sheets in Chromium against the real backend: day 1 of a project is planned through the
// schedule's day functions (two scenes with lunch between them, a 06:30 call, a cast member in the
// second scene); the day editor shows its times; a call sheet created for day 1 from the list
// shows the same crew call, shooting call, lunch and wrap in its header, the talent call at the
// cast member's scene, and follows a longer lunch made while it is open.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { insertedId, ok } from './support/rows.mjs';
import { clientOf, projectWithScenes, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let admin;
let planner;
let plannerClient;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  planner = await signedInUser(stack.backend, 'planner');
  plannerClient = await clientOf(stack.backend, planner);
});

after(async () => {
  await stack?.stop();
});

// KITCHEN (one 45-minute shot) and HARBOUR (one 1-hour shot, with MARA in it) on day 1, lunch
// between them, called at 06:30; a second day after it.
async function plannedProject() {
  const {
    projectId,
    sceneIds: [kitchen, harbour],
    shotIds: [, harbourShot],
  } = await projectWithScenes(stack.backend, planner, 'Night Ferry', [
    { name: 'KITCHEN', setting: 'INT', time_of_day: 'Day', shots: [{ shot_number: '1A', duration: '0:45:00' }] },
    { name: 'HARBOUR', setting: 'EXT', time_of_day: 'Night', shots: [{ shot_number: '2A', duration: '1:00:00' }] },
  ]);
  const maraId = await insertedId(admin, 'project_cast', { project_id: projectId, character_name: 'MARA', actor_name: 'Ana Ruiz' });
  ok(await admin.from('shot_cast_links').insert({ project_id: projectId, shot_id: harbourShot, cast_id: maraId }));
  const [day] = ok(
    await admin
      .from('shoot_days')
      .insert([
        { project_id: projectId, date: '2031-03-04', label: 'Day 1', general_call_time: '06:30' },
        { project_id: projectId, date: '2031-03-05', label: 'Day 2' },
      ])
      .select('id')
      .order('date'),
  );
  const rpc = async (name, args) => ok(await plannerClient.rpc(name, { p_project_id: projectId, ...args }));
  await rpc('assign_scene_to_day', { p_shoot_day_id: day.id, p_scene_id: kitchen });
  const lunch = await rpc('add_event_to_day', { p_shoot_day_id: day.id, p_kind: 'lunch', p_label: 'Lunch', p_duration_minutes: 30 });
  await rpc('assign_scene_to_day', { p_shoot_day_id: day.id, p_scene_id: harbour });
  return { projectId, dayId: day.id, lunchId: lunch.id, rpc };
}

const startOf = (row) => row.getByTestId('timeline-start').first().innerText();
const keyTime = (page, key) => page.getByTestId('callsheet-key-times').locator(`[data-key-time="${key}"]`);

// Waits until every named key time reads as expected; a failure says what the header shows.
async function keyTimesShow(page, expected) {
  try {
    await page.waitForFunction(
      (want) =>
        Object.entries(want).every(
          ([key, text]) => document.querySelector(`[data-testid="callsheet-key-times"] [data-key-time="${key}"]`)?.textContent === text,
        ),
      expected,
    );
  } catch (error) {
    const shown = await page
      .getByTestId('callsheet-key-times')
      .innerText({ timeout: 1000 })
      .catch(() => 'no key times');
    throw new Error(`${error.message}; expected ${JSON.stringify(expected)}, the header shows: ${shown} at ${page.url()}`, {
      cause: error,
    });
  }
}

test('a call sheet for day 1 shows the day editor’s crew call, shooting call, lunch and wrap, and follows the day', async () => {
  const { projectId, dayId, lunchId, rpc } = await plannedProject();
  const page = await signedInPage(stack, planner);

  // The times of day 1 as the day editor shows them.
  await page.goto(`${stack.site.url}/project/${projectId}/schedule?day=${dayId}`);
  const editor = page.getByTestId('day-editor');
  const rows = editor.locator('[data-testid="day-block-row"], [data-testid="day-strip-row"]');
  await page.waitForFunction(() => document.querySelectorAll('[data-testid="day-editor"] [data-testid="timeline-start"]').length >= 3);
  const railCall = await page
    .getByRole('button', { name: /^Select Day 1, / })
    .getByTestId('schedule-rail-call')
    .innerText();
  const day = {
    crewCall: railCall,
    shootingCall: await startOf(rows.nth(0)),
    lunch: await startOf(rows.nth(1)),
    harbour: await startOf(rows.nth(2)),
    estWrap: await editor.getByTestId('day-wrap-time').innerText(),
  };
  assert.match(day.crewCall, /6:30/);
  assert.equal(day.shootingCall, day.crewCall, 'the first scene starts at the call');
  assert.match(day.lunch, /7:15/);
  assert.match(day.harbour, /7:45/);
  assert.match(day.estWrap, /8:45/);

  // A new call sheet from the list starts on day 1 with its call.
  await page.goto(`${stack.site.url}/project/${projectId}/callsheets`);
  await page.getByText('No callsheets yet').waitFor();
  await page.getByRole('banner').getByRole('button', { name: 'New callsheet' }).click();
  await page.getByRole('heading', { name: 'Create callsheet' }).waitFor();
  assert.equal(await page.getByLabel('Title').inputValue(), 'Night Ferry Callsheet');
  assert.equal(await page.getByLabel('Shoot day').inputValue(), dayId);
  assert.match(await page.getByLabel('General call time').innerText(), /6:30/);
  assert.equal(await page.getByLabel('Total days').inputValue(), '2');
  await page.getByRole('button', { name: 'Create callsheet' }).click();
  await page.waitForURL(/\/callsheets\/[0-9a-f-]{36}$/);

  const sheet = ok(
    await admin.from('callsheets').select('id, shoot_day_id, general_call_time, notes, status').eq('project_id', projectId).single(),
  );
  assert.deepEqual([sheet.shoot_day_id, sheet.general_call_time, sheet.status], [dayId, '06:30', 'draft']);
  assert.match(sheet.notes, /^<RK_CALLSHEET_V5>\{"dayNumber":1,"totalDays":2,/);

  // The header's key times are the day editor's; the talent call is MARA's scene.
  await keyTimesShow(page, {
    crewCall: day.crewCall,
    shootingCall: day.shootingCall,
    lunch: day.lunch,
    estWrap: day.estWrap,
    talentCall: day.harbour,
  });
  const labels = await page.getByTestId('callsheet-key-times').locator('dt').allInnerTexts();
  assert.deepEqual(labels, ['Crew Call', 'Talent Call', 'Shooting Call', 'Lunch', 'Est. Wrap']);

  // A longer lunch made elsewhere moves the wrap on the open sheet.
  await rpc('update_event', { p_event_id: lunchId, p_duration_minutes: 45 });
  await page.waitForFunction(
    (selector) => /9:00/.test(document.querySelector(selector)?.textContent ?? ''),
    '[data-testid="callsheet-key-times"] [data-key-time="estWrap"]',
  );
  assert.equal(await keyTime(page, 'lunch').innerText(), day.lunch);

  // Back in the list, the card names the day and its call.
  await page.getByRole('button', { name: 'Back to callsheets' }).click();
  const card = page.getByRole('button', { name: 'Night Ferry Callsheet' });
  await card.waitFor();
  await card.getByText('Day 1/2 (04/03/2031)').waitFor();
  await card.getByText(`Call: ${day.crewCall}`).waitFor();
  await card.getByText('2 scenes').waitFor();
});
