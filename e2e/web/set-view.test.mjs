// The set view in Chromium on a phone-sized window against the real backend: a first AC walks day
// 1 (starting and completing two shots, then starting lunch) and the stored progress rows follow;
// the same shot scheduled again on day 2 starts there from nothing, its day-1 progress untouched;
// "Shot Entry" opens the shot's entry in the day's camera report, made once however often pressed.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually, insertedId, ok } from './support/rows.mjs';
import { projectWithScenes, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let admin;
let lead;

const SET_VIEW_ON = { 'ff:set_view_page_enabled': 'true', 'ff:camera_reports_page_enabled': 'true' };

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  lead = await signedInUser(stack.backend, 'setlead');
});

after(async () => {
  await stack?.stop();
});

// Day 1: KITCHEN (shots 1A, 1B), a lunch, HARBOUR (shot 2A). Day 2: KITCHEN again with 1A.
async function project() {
  const {
    projectId,
    sceneIds: [kitchen, harbour],
    shotIds: [s1a, s1b, s2a],
  } = await projectWithScenes(stack.backend, lead, 'Low Tide', [
    {
      name: 'KITCHEN',
      setting: 'INT',
      time_of_day: 'Day',
      shots: [
        { shot_number: '1A', description: 'Kettle boils', lens: '35mm', duration: '0:20:00' },
        { shot_number: '1B', description: 'Door opens', duration: '0:15:00' },
      ],
    },
    {
      name: 'HARBOUR',
      setting: 'EXT',
      time_of_day: 'Night',
      shots: [{ shot_number: '2A', description: 'Ferry arrives', duration: '0:30:00' }],
    },
  ]);
  const [day1, day2] = ok(
    await admin
      .from('shoot_days')
      .insert([
        { project_id: projectId, date: '2031-03-04', label: 'Day 1', general_call_time: '07:00' },
        { project_id: projectId, date: '2031-03-05', label: 'Day 2', general_call_time: '07:00' },
      ])
      .select('id')
      .order('date'),
  );
  ok(
    await admin.from('shoot_day_scenes').insert([
      { project_id: projectId, shoot_day_id: day1.id, scene_id: kitchen, order_index: 0 },
      { project_id: projectId, shoot_day_id: day1.id, scene_id: harbour, order_index: 2 },
      { project_id: projectId, shoot_day_id: day2.id, scene_id: kitchen, order_index: 0 },
    ]),
  );
  ok(
    await admin.from('shoot_day_shots').insert([
      { project_id: projectId, shoot_day_id: day1.id, shot_id: s1a, position: 0 },
      { project_id: projectId, shoot_day_id: day1.id, shot_id: s1b, position: 1 },
      { project_id: projectId, shoot_day_id: day1.id, shot_id: s2a, position: 2 },
      { project_id: projectId, shoot_day_id: day2.id, shot_id: s1a, position: 0 },
    ]),
  );
  const lunchId = await insertedId(admin, 'shoot_day_events', {
    project_id: projectId,
    shoot_day_id: day1.id,
    kind: 'lunch',
    label: 'Lunch',
    duration_minutes: 45,
    order_index: 1,
  });
  return { projectId, day1: day1.id, day2: day2.id, shots: { s1a, s1b, s2a }, lunchId };
}

const executionRows = (projectId) => async () =>
  ok(
    await admin
      .from('shot_execution_state')
      .select('shot_id, shoot_day_id, execution_status, started_at, completed_at')
      .eq('project_id', projectId),
  );

async function phonePage() {
  const page = await signedInPage(stack, lead, SET_VIEW_ON);
  await page.setViewportSize({ width: 390, height: 844 });
  return page;
}

const card = (page) => page.getByTestId('set-shot-card');

test('on a phone the crew starts and completes two shots and starts lunch, and the stored rows show it', async () => {
  const { projectId, day1, shots, lunchId } = await project();
  const page = await phonePage();
  try {
    await page.goto(`${stack.site.url}/project/${projectId}/set-view?shootDayId=${day1}`);
    await card(page).getByRole('heading', { name: 'Shot 1A' }).waitFor();
    // The day named in the address is remembered and the address dropped.
    await page.waitForURL((url) => !url.searchParams.has('shootDayId'));
    await page.getByTestId('set-view-position').filter({ hasText: '1 / 4' }).waitFor();

    const footer = page.locator('footer').filter({ has: page.getByTestId('set-view-position') });
    await footer.getByRole('button', { name: 'Start', exact: true }).click();
    await card(page).and(page.locator('[data-status="in_progress"]')).waitFor();
    await eventually(
      executionRows(projectId),
      (rows) =>
        rows.some(
          (row) => row.shot_id === shots.s1a && row.shoot_day_id === day1 && row.execution_status === 'in_progress' && row.started_at,
        ),
      '1A started',
    );
    await footer.getByRole('button', { name: 'Complete', exact: true }).click();
    // Completing moves on to the next item.
    await card(page).getByRole('heading', { name: 'Shot 1B' }).waitFor();

    await footer.getByRole('button', { name: 'Start', exact: true }).click();
    await card(page).and(page.locator('[data-status="in_progress"]')).waitFor();
    await footer.getByRole('button', { name: 'Complete', exact: true }).click();
    const lunchCard = page.getByTestId('set-block-card');
    await lunchCard.getByRole('heading', { name: 'Lunch' }).waitFor();
    await lunchCard.getByText('45 min').waitFor();
    await footer.getByRole('button', { name: 'Start', exact: true }).click();
    await lunchCard.getByText('In Progress').waitFor();
    await lunchCard.getByText(/^Started /).waitFor();

    const rows = await eventually(
      executionRows(projectId),
      (found) => found.filter((row) => row.execution_status === 'completed').length === 2,
      'two completed shots',
    );
    for (const row of rows) {
      assert.equal(row.shoot_day_id, day1);
      assert.ok(Date.parse(row.completed_at) >= Date.parse(row.started_at), 'a completion after its start');
    }
    const blocks = await eventually(
      async () => ok(await admin.from('schedule_block_state').select('*').eq('shoot_day_id', day1)),
      (found) => found.length === 1 && found[0].status === 'in_progress',
      'lunch started',
    );
    assert.equal(blocks[0].block_id, `event:${lunchId}`);
    assert.equal(blocks[0].block_type, 'lunch');
    assert.equal(blocks[0].block_label, 'Lunch');
    assert.equal(blocks[0].duration_minutes, 45);
    assert.equal(blocks[0].completed_at, null);

    // The shot list follows: both shots are completed there too.
    const listed = ok(await admin.from('shots').select('id, status, completed_at').in('id', [shots.s1a, shots.s1b]));
    assert.deepEqual(
      listed.map((shot) => shot.status),
      ['completed', 'completed'],
    );

    // The schedule list marks what is done, and a reload comes back to the running lunch.
    await page.reload();
    await page.getByTestId('set-block-card').getByText('In Progress').waitFor();
    const list = page.getByTestId('set-schedule-list');
    assert.deepEqual(await list.getByRole('button').evaluateAll((buttons) => buttons.map((button) => button.dataset.status)), [
      'completed',
      'completed',
      'in_progress',
      'not_started',
    ]);
  } finally {
    await page.close();
  }
});

test('a shot scheduled on two days keeps its progress per day', async () => {
  const { projectId, day1, day2, shots } = await project();
  ok(
    await admin.from('shot_execution_state').insert({
      project_id: projectId,
      shoot_day_id: day1,
      shot_id: shots.s1a,
      execution_status: 'completed',
      started_at: '2031-03-04T08:00:00Z',
      completed_at: '2031-03-04T08:20:00Z',
    }),
  );
  const page = await phonePage();
  try {
    await page.goto(`${stack.site.url}/project/${projectId}/set-view?shootDayId=${day2}`);
    const shot = card(page);
    await shot.getByRole('heading', { name: 'Shot 1A' }).waitFor();
    assert.equal(await shot.getAttribute('data-status'), 'not_started');
    const footer = page.locator('footer').filter({ has: page.getByTestId('set-view-position') });
    await footer.getByRole('button', { name: 'Start', exact: true }).click();
    await shot.and(page.locator('[data-status="in_progress"]')).waitFor();
    const rows = await eventually(executionRows(projectId), (found) => found.length === 2, 'a second row for day 2');
    const byDay = Object.fromEntries(rows.map((row) => [row.shoot_day_id, row.execution_status]));
    assert.deepEqual(byDay, { [day1]: 'completed', [day2]: 'in_progress' });

    // Back on day 1 the shot is still completed there.
    await page.getByRole('combobox', { name: 'Shoot day' }).click();
    await page.getByRole('option', { name: /^Day 1/ }).click();
    await page.getByTestId('set-schedule-list').getByRole('button').first().and(page.locator('[data-status="completed"]')).waitFor();
    const saved = await eventually(
      async () => ok(await admin.from('set_view_preferences').select('active_shoot_day_id').eq('project_id', projectId)),
      (found) => found.length === 1 && found[0].active_shoot_day_id === day1,
      'day 1 remembered',
    );
    assert.equal(saved[0].active_shoot_day_id, day1);
  } finally {
    await page.close();
  }
});

test('"Shot Entry" opens the current shot\'s entry in the day\'s camera report, adding it only once', async () => {
  const { projectId, day1, shots } = await project();
  const page = await phonePage();
  try {
    for (const round of [1, 2]) {
      await page.goto(`${stack.site.url}/project/${projectId}/set-view?shootDayId=${day1}`);
      await card(page).getByRole('heading', { name: 'Shot 1A' }).waitFor();
      await page.getByRole('button', { name: 'Shot Entry', exact: true }).click();
      const form = page.getByRole('dialog', { name: 'Shot 1A: Metadata' });
      await form.waitFor();
      await page.waitForURL(
        (url) => url.pathname.startsWith(`/project/${projectId}/camera-reports/`) && !url.searchParams.has('shotEntry'),
      );
      assert.equal(await form.getByLabel('Description').inputValue(), 'Kettle boils', `round ${round}`);
    }
    const reports = ok(await admin.from('camera_reports').select('id, report_number, shoot_day_id').eq('project_id', projectId));
    assert.deepEqual(
      reports.map((report) => [report.report_number, report.shoot_day_id]),
      [[1, day1]],
    );
    const entries = ok(
      await admin
        .from('camera_report_shots')
        .select('shot_id, scene_number, shot_number, description, lens')
        .eq('camera_report_id', reports[0].id),
    );
    assert.deepEqual(entries, [
      { shot_id: shots.s1a, scene_number: 'KITCHEN', shot_number: '1A', description: 'Kettle boils', lens: '35mm' },
    ]);
  } finally {
    await page.close();
  }
});
