// The schedule's shot views in Chromium against the real backend: on the shot board an editor drags
// a shot from Unscheduled onto day 1 and a two-shot selection onto day 2, finds the first shot in
// day 1's editor on the stripboard, then, with the Gantt flag on, sees its bar in day 1's column and
// clicks day 2's cell to move it there.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually, ok } from './support/rows.mjs';
import { projectWithScenes, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let admin;
let planner;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  planner = await signedInUser(stack.backend, 'board-planner');
});

after(async () => {
  await stack?.stop();
});

// Two scenes with three unscheduled shots and two shoot days well in the future.
async function project() {
  const {
    projectId,
    sceneIds: [kitchen],
    shotIds,
  } = await projectWithScenes(stack.backend, planner, 'Low Tide', [
    {
      name: 'KITCHEN',
      setting: 'INT',
      time_of_day: 'Day',
      shots: [
        { shot_number: '1A', type: 'Wide Shot', duration: '0:30:00' },
        { shot_number: '1B', type: 'Close Up', duration: '0:10:00' },
      ],
    },
    { name: 'HARBOUR', setting: 'EXT', time_of_day: 'Night', shots: [{ shot_number: '2A', type: 'Insert', duration: '0:05:00' }] },
  ]);
  const days = ok(
    await admin
      .from('shoot_days')
      .insert([
        { project_id: projectId, date: '2031-05-06', label: 'Day 1' },
        { project_id: projectId, date: '2031-05-07', label: 'Day 2' },
      ])
      .select('id, date')
      .order('date'),
  );
  const shotId = Object.fromEntries(['1A', '1B', '2A'].map((number, index) => [number, shotIds[index]]));
  return { projectId, kitchen, shotId, day1: days[0].id, day2: days[1].id };
}

const dayShots = async (dayId) =>
  ok(await admin.from('shoot_day_shots').select('shot_id').eq('shoot_day_id', dayId).order('position')).map((row) => row.shot_id);

async function dragTo(page, handle, target) {
  await handle.hover();
  const from = await handle.boundingBox();
  const to = await target.boundingBox();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
  await page.mouse.down();
  await page.mouse.move(from.x + from.width / 2 + 12, from.y + from.height / 2, { steps: 3 });
  await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 12 });
  await page.mouse.up();
}

test('shots dragged on the shot board land on their days, in the day editor and in the Gantt view', async () => {
  const { projectId, kitchen, shotId, day1, day2 } = await project();
  const page = await signedInPage(stack, planner, { 'ff:schedule_stripboard_enabled': 'false' });
  await page.goto(`${stack.site.url}/project/${projectId}/schedule`);

  const board = page.getByTestId('shot-board');
  const column = (name) => board.getByRole('region', { name });
  const card = (number) => board.getByTestId('shot-card').filter({ hasText: number });
  await column('Unscheduled').getByTestId('shot-card').nth(2).waitFor();
  await column('Day 1 shots').getByText('No shots assigned').waitFor();
  assert.equal(await page.getByRole('tablist', { name: 'Schedule view mode' }).count(), 0, 'one view offered, no switcher');
  assert.match(await card('1A').innerText(), /KITCHEN[\s\S]*WS[\s\S]*30min[\s\S]*INT\. KITCHEN/);

  // One shot from Unscheduled onto day 1: its row and its scene's strip.
  await dragTo(page, card('1A').getByRole('button', { name: 'Drag shot' }), column('Day 1 shots'));
  await eventually(
    () => dayShots(day1),
    (ids) => ids.join() === shotId['1A'],
    '1A on day 1',
  );
  await eventually(
    async () => ok(await admin.from('shoot_day_scenes').select('scene_id').eq('shoot_day_id', day1)),
    (rows) => rows.length === 1 && rows[0].scene_id === kitchen,
    "KITCHEN's strip on day 1",
  );
  await column('Day 1 shots').getByText('1 shot · 30min').waitFor();

  // A two-shot selection follows the grabbed card to day 2, in board order.
  await card('1B').click();
  await card('2A').click({ modifiers: ['Control'] });
  const banner = page.getByRole('banner');
  await banner.getByText('2 selected').waitFor();
  await dragTo(page, card('2A').getByRole('button', { name: 'Drag shot' }), column('Day 2 shots'));
  await eventually(
    () => dayShots(day2),
    (ids) => ids.join() === [shotId['1B'], shotId['2A']].join(),
    '1B and 2A on day 2',
  );
  await column('Unscheduled').getByText('Everything is scheduled').waitFor();
  await banner.getByText('2 selected').waitFor();

  // The stripboard's day 1 editor holds the shot under its scene.
  await page.evaluate(() => localStorage.setItem('ff:schedule_stripboard_enabled', 'true'));
  await page.goto(`${stack.site.url}/project/${projectId}/schedule?day=${day1}`);
  const editor = page.getByTestId('day-editor');
  await editor.getByRole('button', { name: 'Expand KITCHEN' }).click();
  await editor.getByTestId('day-shot-row').filter({ hasText: '1A' }).waitFor();

  // With the Gantt flag on the switcher offers the Gantt view: 1A's bar stands in day 1's column.
  await page.evaluate(() => localStorage.setItem('ff:schedule_timeline_enabled', 'true'));
  await page.reload();
  await page.getByRole('tablist', { name: 'Schedule view mode' }).waitFor();
  // From the default window down to the narrowest desktop one, the centre search stays clear of
  // the bar's controls on both sides.
  for (const width of [1440, 1100, 960, 800]) {
    await page.setViewportSize({ width, height: 900 });
    const gaps = await page.locator('header[data-role="appbar"]').evaluate(
      (bar) =>
        new Promise((resolve) =>
          requestAnimationFrame(() => {
            const [left, centre, right] = [...bar.children].map((cell) => cell.getBoundingClientRect());
            const controls = bar.children[0].lastElementChild.getBoundingClientRect();
            const firstRight = bar.children[2].firstElementChild?.getBoundingClientRect() ?? right;
            resolve({ left: centre.left - Math.max(left.left, controls.right), right: firstRight.left - centre.right });
          }),
        ),
    );
    assert.ok(gaps.left >= 0 && gaps.right >= 0, `at ${width} px the search covers the bar's controls: ${JSON.stringify(gaps)}`);
  }
  await page.setViewportSize({ width: 1440, height: 900 });
  await page.getByRole('tablist', { name: 'Schedule view mode' }).getByRole('tab', { name: 'Gantt' }).click();
  const bar = page.getByRole('button', { name: 'Shot 1A · WS', exact: true });
  await bar.waitFor();
  const barDay = await bar.evaluate((element) => element.closest('[data-testid="gantt-cell"]')?.getAttribute('data-day-id'));
  assert.equal(barDay, day1);
  await eventually(
    async () => ok(await admin.from('user_view_preferences').select('view_mode').eq('scope_key', `schedule:${projectId}`)),
    (rows) => rows[0]?.view_mode === 'timeline',
    'the Gantt view remembered',
  );

  // A click on day 2's cell of the row sends the shot to the end of day 2.
  await page.getByRole('button', { name: 'Move shot 1A · WS to day 2' }).click();
  await eventually(
    () => dayShots(day2),
    (ids) => ids.join() === [shotId['1B'], shotId['2A'], shotId['1A']].join(),
    '1A last on day 2',
  );
  assert.deepEqual(await dayShots(day1), []);
  await page.waitForFunction(
    (day) =>
      document.querySelector('[aria-label="Shot 1A · WS"]')?.closest('[data-testid="gantt-cell"]')?.getAttribute('data-day-id') === day,
    day2,
  );
  await page.close();
});
