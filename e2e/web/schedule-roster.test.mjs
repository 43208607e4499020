// The stripboard's roster drawer, block dialog and presets, and the public schedule's notice of
// a newer version, in Chromium against the real backend: a scene's actor and an available crew
// member are called at the day's 06:30 call; a custom block kept as a preset is placed on another
// day from the quick blocks; a link refreshed by its editor tells an open guest page so.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { assertTextWhole } from './support/layout.mjs';
import { eventually, insertedId, ok } from './support/rows.mjs';
import { projectWithShot, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let admin;
let planner;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  planner = await signedInUser(stack.backend, 'roster-planner');
});

after(async () => {
  await stack?.stop();
});

// A project with one scene of one 30-minute shot and two shoot days well in the future, both
// called at 06:30; the scene and its shot are on day 1.
async function project(title) {
  const { projectId, sceneId, shotId } = await projectWithShot(stack.backend, planner, title, {
    scene: { name: 'FERRY TERMINAL', setting: 'INT', time_of_day: 'Day', location_name: 'Pier 4 Terminal', page_eighths: 6 },
    shot: { shot_number: '1A', duration: '0:30:00', position: 0 },
  });
  const days = ok(
    await admin
      .from('shoot_days')
      .insert([
        { project_id: projectId, date: '2031-03-04', label: 'Day 1', general_call_time: '06:30' },
        { project_id: projectId, date: '2031-03-05', label: 'Day 2', general_call_time: '06:30' },
      ])
      .select('id, date')
      .order('date'),
  );
  ok(await admin.from('shoot_day_scenes').insert({ project_id: projectId, shoot_day_id: days[0].id, scene_id: sceneId, order_index: 0 }));
  ok(await admin.from('shoot_day_shots').insert({ project_id: projectId, shoot_day_id: days[0].id, shot_id: shotId }));
  return { projectId, dayIds: days.map((day) => day.id), shotId };
}

test('the roster calls the scene actor and the available gaffer at the day call, and adds cast by hand', async () => {
  const { projectId, dayIds, shotId } = await project('Harbour Lights');
  const [mara, pip] = ok(
    await admin
      .from('project_cast')
      .insert([
        { project_id: projectId, character_name: 'Mara', actor_name: 'Ines Holt' },
        { project_id: projectId, character_name: 'Pip', actor_name: 'Tom Ward' },
      ])
      .select('id, character_name')
      .order('character_name'),
  );
  ok(await admin.from('shot_cast_links').insert({ project_id: projectId, shot_id: shotId, cast_id: mara.id }));
  const kimId = await insertedId(admin, 'project_crew', { project_id: projectId, name: 'Kim Park', role: 'Gaffer' });
  ok(await admin.from('crew_availability').insert({ project_id: projectId, crew_id: kimId, shoot_day_id: dayIds[0], status: 'available' }));

  const page = await signedInPage(stack, planner);
  await page.goto(`${stack.site.url}/project/${projectId}/schedule?day=${dayIds[0]}`);
  const castList = page.getByRole('list', { name: 'Cast on this day' });
  const maraRow = castList.getByTestId('roster-person').filter({ hasText: 'Mara' });
  await maraRow.waitFor();
  // Beside the open roster the strip still shows its scene's name whole.
  await assertTextWhole(page.getByTestId('day-strip-row').getByText('FERRY TERMINAL', { exact: true }), "the strip's scene name");
  const railCall = await page
    .getByRole('button', { name: /^Select Day 1, / })
    .getByTestId('schedule-rail-call')
    .innerText();
  assert.match(railCall, /6:30/);
  const maraCall = maraRow.getByTestId('roster-call');
  assert.ok((await maraCall.innerText()).includes(railCall), 'the actor is called at the start of the strip');
  await maraCall.getByText('auto', { exact: true }).waitFor();
  assert.match(await maraRow.innerText(), /Ines Holt/);
  assert.equal(await castList.getByTestId('roster-person').count(), 1, 'only the scene actor is called');

  await page.getByRole('tab', { name: 'Crew' }).click();
  const kimRow = page.getByRole('list', { name: 'Crew on this day' }).getByTestId('roster-person').filter({ hasText: 'Kim Park' });
  await kimRow.waitFor();
  const kimCall = kimRow.getByTestId('roster-call');
  assert.ok((await kimCall.innerText()).includes(railCall), 'the crew member is called at the day call');
  await kimCall.getByText('day', { exact: true }).waitFor();
  assert.match(await kimRow.innerText(), /Gaffer/);

  // Pip is added by hand and shows as such; Mara's make-up time is stored for the day.
  await page.getByRole('tab', { name: 'Cast' }).click();
  await page.getByRole('button', { name: 'Add cast to this day' }).click();
  await page.getByRole('option', { name: /Pip/ }).click();
  const pipRow = castList.getByTestId('roster-person').filter({ hasText: 'Pip' });
  await pipRow.getByText('Manual').waitFor();
  await eventually(
    async () => ok(await admin.from('shoot_day_cast').select('cast_id, is_removed').eq('shoot_day_id', dayIds[0])),
    (rows) => rows.length === 1 && rows[0].cast_id === pip.id && !rows[0].is_removed,
    "Pip's day row",
  );
  await maraRow.getByRole('button', { name: 'Expand Mara' }).click();
  await maraRow.getByLabel('HMU time').fill('05:15');
  await maraRow.getByLabel('HMU time').blur();
  await eventually(
    async () =>
      ok(await admin.from('shoot_day_cast').select('hmu_time').eq('shoot_day_id', dayIds[0]).eq('cast_id', mara.id).maybeSingle()),
    (row) => row?.hmu_time?.startsWith('05:15'),
    "Mara's make-up time",
  );
  await page.close();
});

test('a custom block kept as a preset is placed on another day from the quick blocks', async () => {
  const { projectId, dayIds } = await project('Low Tide');
  const page = await signedInPage(stack, planner);
  await page.goto(`${stack.site.url}/project/${projectId}/schedule?day=${dayIds[0]}`);
  const editor = page.getByTestId('day-editor');
  await editor.getByRole('button', { name: 'Quick blocks' }).click();
  await page.getByRole('menuitem', { name: 'Custom Block' }).click();
  const dialog = page.getByRole('dialog', { name: 'Add block' });
  await dialog.getByLabel('Label').fill('Safety walk');
  await dialog.getByLabel(/^Duration/).fill('20');
  await dialog.getByRole('checkbox').check();
  await dialog.getByRole('button', { name: 'Add block' }).click();
  await dialog.waitFor({ state: 'detached' });
  await eventually(
    async () => ok(await admin.from('shoot_day_events').select('kind, label, duration_minutes').eq('shoot_day_id', dayIds[0])),
    (rows) => rows.length === 1 && rows[0].kind === 'custom' && rows[0].label === 'Safety walk' && rows[0].duration_minutes === 20,
    'the block on day 1',
  );
  const preset = await eventually(
    async () =>
      ok(await admin.from('schedule_block_presets').select('label, duration_minutes, icon_id, color').eq('user_id', planner.userId)),
    (rows) => rows.length === 1,
    'the preset',
  );
  assert.deepEqual(preset[0], { label: 'Safety walk', duration_minutes: 20, icon_id: 'sparkles', color: '#94a3b8' });

  // Edited, the block keeps its place and kind and takes the new length.
  const block = editor.getByTestId('day-block-row');
  await block.hover();
  await block.getByRole('button', { name: 'Edit block' }).click();
  const edit = page.getByRole('dialog', { name: 'Edit block' });
  await edit.getByLabel(/^Duration/).fill('1h');
  await edit.getByRole('button', { name: 'Save' }).click();
  await eventually(
    async () => ok(await admin.from('shoot_day_events').select('duration_minutes').eq('shoot_day_id', dayIds[0]).single()),
    (row) => row.duration_minutes === 60,
    'the edited block',
  );

  // Picked on the rail after the edit, day 2 opens in the rail and the editor alike.
  await page.getByRole('button', { name: /^Select Day 2, / }).click();
  await page.waitForURL((url) => url.searchParams.get('day') === dayIds[1]);
  await page
    .getByRole('button', { name: /^Select Day 2, / })
    .and(page.locator('[aria-current="true"]'))
    .waitFor();
  await page.locator(`[data-testid="day-editor"][data-day-id="${dayIds[1]}"]`).waitFor();
  assert.equal(await editor.getByTestId('day-block-row').count(), 0, 'day 2 has no blocks yet');
  await editor.getByRole('button', { name: 'Quick blocks' }).click();
  await page.getByRole('menuitem', { name: /^Safety walk/ }).click();
  const placed = await eventually(
    async () =>
      ok(await admin.from('shoot_day_events').select('kind, label, duration_minutes, icon_id, color').eq('shoot_day_id', dayIds[1])),
    (rows) => rows.length === 1,
    'the preset on day 2',
  );
  assert.deepEqual(placed[0], { kind: 'custom', label: 'Safety walk', duration_minutes: 20, icon_id: 'sparkles', color: '#94a3b8' });
  await page.close();
});

test('an open public schedule tells its reader when the editor refreshed the link', async () => {
  const { projectId, dayIds } = await project('Night Crossing');
  const page = await signedInPage(stack, planner);
  await page.goto(`${stack.site.url}/project/${projectId}/schedule?day=${dayIds[0]}`);
  await page.getByTestId('day-editor').waitFor();
  await page.getByRole('button', { name: 'Manage team' }).click();
  await page.getByRole('tab', { name: 'Share Links' }).click();
  await page.getByTitle('Public schedule link').click();
  const share = await eventually(
    async () => (await admin.from('schedule_shares').select('id, token, shared_at').eq('project_id', projectId).maybeSingle()).data,
    (row) => !!row?.token,
    'the schedule link',
  );

  // The guest page's timers run on a clock this test holds.
  const guest = await stack.browser.newPage();
  await guest.clock.install();
  await guest.goto(`${stack.site.url}/share/schedule/${share.token}`);
  await guest.getByRole('heading', { name: 'Night Crossing' }).waitFor();
  await guest.getByText('Day 1 ·', { exact: false }).first().waitFor();

  await page.keyboard.press('Escape');
  const railRow = page.getByRole('button', { name: /^Select Day 1, / });
  await railRow.getByRole('button', { name: 'Day 1 actions' }).click();
  await page.getByLabel('Label').fill('Ferry deck');
  await page.getByRole('button', { name: 'Save', exact: true }).click();
  await eventually(
    async () => ok(await admin.from('shoot_days').select('label').eq('id', dayIds[0]).single()),
    (row) => row.label === 'Ferry deck',
    'the new label',
  );
  await page.getByRole('button', { name: 'Manage team' }).click();
  await page.getByRole('tab', { name: 'Share Links' }).click();
  await page.getByRole('button', { name: 'Update link to latest' }).click();
  await eventually(
    async () => ok(await admin.from('schedule_shares').select('shared_at').eq('id', share.id).single()),
    (row) => Date.parse(row.shared_at) > Date.parse(share.shared_at),
    'the refreshed link',
  );

  const notice = guest.getByText('A newer version of this page is available.');
  await guest.clock.fastForward('01:01');
  await notice.waitFor();
  await guest.getByRole('button', { name: 'Refresh' }).click();
  await guest.getByText('Ferry deck').first().waitFor();
  await notice.waitFor({ state: 'detached' });
  await guest.close();
  await page.close();
});
