// The stripboard's first content in Chromium against the real backend, with one read held back at a
// time: the day rail comes with the days and their shots before the scenes (the day's editor waits
// for those), and no rail row counts a day as empty while the shots are still unknown.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { insertedId, ok } from './support/rows.mjs';
import { projectWithShot, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let admin;
let planner;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  planner = await signedInUser(stack.backend, 'first-content-planner');
});

after(async () => {
  await stack?.stop();
});

// One scene with one 30-minute shot, on the strip of one shoot day well in the future.
async function project() {
  const { projectId, sceneId, shotId } = await projectWithShot(stack.backend, planner, 'Salt Road', {
    scene: { name: 'LIGHTHOUSE', setting: 'EXT' },
    shot: { shot_number: '1A', duration: '0:30:00', position: 0 },
  });
  const dayId = await insertedId(admin, 'shoot_days', { project_id: projectId, date: '2031-09-02', label: 'Day 1' });
  ok(await admin.from('shoot_day_scenes').insert({ project_id: projectId, shoot_day_id: dayId, scene_id: sceneId, order_index: 0 }));
  ok(await admin.from('shoot_day_shots').insert({ project_id: projectId, shoot_day_id: dayId, shot_id: shotId, position: 0 }));
  return { projectId };
}

// The page's reads of one table or database function ("rpc/<name>"), with or without a query.
const readOf = (path) => new RegExp(`/rest/v1/${path}(\\?|$)`);
// The scenes come with their screenplay numbers from one function.
const SCENES = 'rpc/shotlist_scenes';

// Holds the page's reads of one table or function until released.
async function holdReads(page, path) {
  let release;
  const gate = new Promise((resolve) => (release = resolve));
  await page.route(readOf(path), async (route) => {
    await gate;
    await route.continue().catch(() => undefined);
  });
  return release;
}

// Every text a rail row's work line has shown, kept from the first frame on.
function recordRailWork() {
  window.railWork = [];
  new MutationObserver(() => {
    for (const work of document.querySelectorAll('[data-testid="schedule-rail-work"]')) {
      if (window.railWork.at(-1) !== work.textContent) window.railWork.push(work.textContent);
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

function trackErrors(page) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return errors;
}

test('the day rail shows the day and its shot while the scenes are still being read, the editor once they come', async () => {
  const { projectId } = await project();
  const page = await signedInPage(stack, planner);
  const errors = trackErrors(page);
  const release = await holdReads(page, SCENES);
  await page.goto(`${stack.site.url}/project/${projectId}/schedule`);

  const railRow = page.getByRole('button', { name: /^Select Day 1, / });
  await railRow.waitFor();
  assert.equal(await railRow.getByTestId('schedule-rail-work').innerText(), '1 shot · 30min');
  assert.equal(await page.getByTestId('day-editor').count(), 0, "the day's editor waits for the scenes");

  release();
  await page.getByTestId('day-editor').getByRole('button', { name: 'Expand LIGHTHOUSE' }).waitFor();
  await railRow.waitFor();
  assert.deepEqual(errors, []);
  await page.close();
});

test('no rail row reads as empty while the active shot-list version is still being read', async () => {
  const { projectId } = await project();
  const page = await signedInPage(stack, planner);
  const errors = trackErrors(page);
  await page.addInitScript(recordRailWork);
  const release = await holdReads(page, 'shotlist_versions');
  const others = ['shoot_days', 'shoot_day_shots', 'shoot_day_scenes', SCENES].map((path) =>
    page.waitForResponse((response) => readOf(path).test(response.url())),
  );
  await page.goto(`${stack.site.url}/project/${projectId}/schedule`);
  await Promise.all(others);
  // The page has the other reads; a few frames let it draw whatever it draws without the shots.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve)))));
  await page.getByTestId('schedule-page').waitFor();

  release();
  await page
    .getByRole('button', { name: /^Select Day 1, / })
    .getByTestId('schedule-rail-work')
    .getByText('1 shot · 30min')
    .waitFor();
  assert.deepEqual(await page.evaluate(() => window.railWork), ['1 shot · 30min']);
  assert.deepEqual(errors, []);
  await page.close();
});
