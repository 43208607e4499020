// The call-sheet list in Chromium against the real backend: the cards, table and kanban views of
// three seeded call sheets (the chosen view survives a reload), renaming, completing and deleting
// from a card, and the creation form: its time wheels, a create that the backend refuses (the form
// keeps what was typed), then a sheet for a day on which one crew member is tentative, which opens
// in the editor with that person left off and only the available cast on it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventually, ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { recordToastsFromLoad, toastShown } from './support/toasts.mjs';

let stack;
let admin;
let lister;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  lister = await signedInUser(stack.backend, 'lister');
});

after(async () => {
  await stack?.stop();
});

const notes = (meta) => `<RK_CALLSHEET_V5>${JSON.stringify(meta)}</RK_CALLSHEET_V5>`;
const listUrl = (projectId) => `${stack.site.url}/project/${projectId}/callsheets`;
const viewTab = (page, name) => page.getByRole('tablist', { name: 'Callsheets view mode' }).getByRole('tab', { name });
const storedSheets = (projectId) => async () =>
  ok(await admin.from('callsheets').select('id, title, status, notes').eq('project_id', projectId).order('created_at'));

// Two shoot days; "Harbour" on day 1 with its own call and a location, "Kitchen" unlinked on day 0,
// "Pier" published on day 2.
async function seededProject() {
  const projectId = await projectWithMembers(stack.backend, lister, 'Night Ferry');
  const [day1, day2] = ok(
    await admin
      .from('shoot_days')
      .insert([
        { project_id: projectId, date: '2031-03-04', label: 'Day 1', general_call_time: '06:30' },
        { project_id: projectId, date: '2031-03-05', label: 'Day 2' },
      ])
      .select('id')
      .order('date'),
  );
  // Every row names every column: a row that leaves one out would send it as null.
  ok(
    await admin.from('callsheets').insert([
      {
        project_id: projectId,
        title: 'Harbour',
        status: 'draft',
        shoot_day_id: day1.id,
        general_call_time: '06:30',
        location_name: 'Pier 9',
        notes: notes({ dayNumber: 1, totalDays: 2 }),
        created_at: '2031-01-01T10:00:00Z',
      },
      {
        project_id: projectId,
        title: 'Kitchen',
        status: 'draft',
        shoot_day_id: null,
        general_call_time: '08:15',
        location_name: null,
        notes: notes({ dayNumber: 0 }),
        created_at: '2031-01-02T10:00:00Z',
      },
      {
        project_id: projectId,
        title: 'Pier',
        status: 'published',
        shoot_day_id: day2.id,
        general_call_time: null,
        location_name: null,
        notes: notes({ dayNumber: 2, totalDays: 2 }),
        created_at: '2031-01-03T10:00:00Z',
      },
    ]),
  );
  return projectId;
}

test('the list as cards, table and kanban; the chosen view survives a reload; a card renames, completes and deletes', async () => {
  const projectId = await seededProject();
  const page = await signedInPage(stack, lister);
  await recordToastsFromLoad(page);
  await page.goto(listUrl(projectId));

  // Cards, newest first, with their day badges and calls.
  const cards = page.getByTestId('callsheet-card');
  await cards.nth(2).waitFor();
  assert.deepEqual(await cards.locator('h2').allInnerTexts(), ['Pier', 'Kitchen', 'Harbour']);
  const harbour = page.getByRole('button', { name: 'Harbour', exact: true });
  await harbour.getByText('Day 1/2 (04/03/2031)').waitFor();
  await harbour.getByText('Call: 06:30').waitFor();
  await harbour.getByText('Pier 9').waitFor();
  assert.equal(await page.getByRole('button', { name: 'Kitchen', exact: true }).getByText(/^Day /).count(), 0, 'day 0 has no badge');

  // The table, remembered for this user and project.
  await viewTab(page, 'Table').click();
  const table = page.getByRole('table', { name: 'Callsheets' });
  await table.waitFor();
  const rowTexts = async () => (await table.getByRole('row').allInnerTexts()).map((text) => text.split('\n').filter(Boolean));
  assert.deepEqual(
    (await rowTexts())[0],
    ['Title', 'Status', 'Day', 'Call', 'Location', 'Scenes'].map((label) => label.toUpperCase()),
  );
  assert.deepEqual((await rowTexts()).slice(1), [
    ['Pier', 'published', '2/2 (05/03/2031)', '—', '—', '—'],
    ['Kitchen', 'draft', '—', '08:15', '—', '—'],
    ['Harbour', 'draft', '1/2 (04/03/2031)', '06:30', 'Pier 9', '—'],
  ]);
  await eventually(
    async () =>
      ok(
        await admin
          .from('user_view_preferences')
          .select('view_mode')
          .eq('user_id', lister.userId)
          .eq('scope_key', `callsheets:${projectId}`),
      ),
    (rows) => rows[0]?.view_mode === 'table',
    'the stored table view',
  );
  await page.reload();
  await page.getByRole('table', { name: 'Callsheets' }).waitFor();
  assert.equal(await viewTab(page, 'Table').getAttribute('aria-selected'), 'true');

  // The kanban: a column per status with its count; the empty one says so.
  await viewTab(page, 'Kanban').click();
  const column = (name) => page.getByTestId('callsheet-kanban').getByRole('region', { name });
  await column('Draft').waitFor();
  assert.equal(await column('Draft').getByTestId('kanban-count').innerText(), '2');
  assert.equal(await column('Published').getByTestId('kanban-count').innerText(), '1');
  assert.equal(await column('Completed').getByTestId('kanban-count').innerText(), '0');
  await column('Completed').getByText('No callsheets').waitFor();
  await column('Published').getByRole('button', { name: 'Pier' }).getByText('Day 2/2 (05/03/2031)').waitFor();

  // Back to the cards: renaming to blank keeps the field open, Escape keeps the old title, Enter
  // saves the new one.
  // The project menu switches views too.
  await column('Draft').getByRole('heading', { name: 'Draft' }).click({ button: 'right' });
  await page.getByRole('menuitem', { name: 'Cards view' }).click();
  await cards.nth(2).waitFor();
  assert.equal(await viewTab(page, 'Cards').getAttribute('aria-selected'), 'true');
  const actionsOf = async (title) => {
    const card = page.getByRole('button', { name: title, exact: true });
    await card.hover();
    await card.getByRole('button', { name: 'Callsheet actions' }).click();
  };
  await actionsOf('Kitchen');
  await page.getByRole('menuitem', { name: 'Rename' }).click();
  const field = page.getByRole('textbox', { name: 'Callsheet title' });
  await field.fill('   ');
  await field.press('Enter');
  assert.equal(await field.isVisible(), true, 'a blank title keeps the field open');
  await field.press('Escape');
  await page.getByRole('button', { name: 'Kitchen', exact: true }).getByRole('heading', { name: 'Kitchen' }).waitFor();
  await actionsOf('Kitchen');
  await page.getByRole('menuitem', { name: 'Rename' }).click();
  await field.fill('  Galley  ');
  await field.press('Enter');
  await page.getByRole('button', { name: 'Galley', exact: true }).waitFor();
  await eventually(storedSheets(projectId), (rows) => rows.some((row) => row.title === 'Galley'), 'the renamed sheet');
  assert.match(page.url(), /\/callsheets$/, 'renaming does not open the sheet');

  // Mark completed: the badge and the stored status follow.
  await actionsOf('Harbour');
  await page.getByRole('menuitem', { name: 'Mark completed' }).click();
  await toastShown(page, /Callsheet marked as completed/);
  await page.getByRole('button', { name: 'Harbour', exact: true }).getByText('completed', { exact: true }).waitFor();
  await eventually(storedSheets(projectId), (rows) => rows.find((row) => row.title === 'Harbour')?.status === 'completed', 'completion');

  // Delete asks first; cancelling keeps the sheet, confirming removes it.
  await actionsOf('Pier');
  await page.getByRole('menuitem', { name: 'Delete' }).click();
  const dialog = page.getByRole('alertdialog', { name: 'Delete callsheet' });
  await dialog.getByText('This will permanently delete this callsheet and all its versions. This cannot be undone.').waitFor();
  await dialog.getByRole('button', { name: 'Cancel' }).click();
  await dialog.waitFor({ state: 'hidden' });
  await actionsOf('Pier');
  await page.getByRole('menuitem', { name: 'Delete' }).click();
  await dialog.getByRole('button', { name: 'Delete' }).click();
  await page.getByRole('button', { name: 'Pier', exact: true }).waitFor({ state: 'detached' });
  await eventually(storedSheets(projectId), (rows) => rows.length === 2 && !rows.some((row) => row.title === 'Pier'), 'the deletion');

  // On a phone the list is always cards, whatever view is remembered, with a create button after them.
  await viewTab(page, 'Table').click();
  await page.getByRole('table', { name: 'Callsheets' }).waitFor();
  await page.setViewportSize({ width: 390, height: 844 });
  await page.getByRole('button', { name: 'Galley', exact: true }).getByRole('heading', { name: 'Galley' }).waitFor();
  assert.equal(await page.getByRole('table', { name: 'Callsheets' }).count(), 0);
  await page.getByRole('button', { name: 'Create new call sheet' }).click();
  await page.getByRole('heading', { name: 'Create callsheet' }).waitFor();
  await page.close();
});

test('a sheet made from the form leaves off a tentative crew member, adds only available cast, and opens in the editor', async () => {
  const projectId = await projectWithMembers(stack.backend, lister, 'Low Tide');
  const [day1] = ok(
    await admin
      .from('shoot_days')
      .insert([
        { project_id: projectId, date: '2031-04-01', label: 'Day 1', general_call_time: '05:45' },
        { project_id: projectId, date: '2031-04-02', label: 'Day 2' },
      ])
      .select('id, label')
      .order('date'),
  );
  const [gaffer, grip] = ok(
    await admin
      .from('project_crew')
      .insert([
        { project_id: projectId, name: 'Gia Gaffer', role: 'Gaffer' },
        { project_id: projectId, name: 'Gus Grip', role: 'Grip' },
      ])
      .select('id, name')
      .order('name'),
  );
  const [mara, otto] = ok(
    await admin
      .from('project_cast')
      .insert([
        { project_id: projectId, character_name: 'MARA', actor_name: 'Ana Ruiz' },
        { project_id: projectId, character_name: 'OTTO', actor_name: 'Ben Cole' },
      ])
      .select('id, character_name')
      .order('character_name'),
  );
  ok(
    await admin.from('crew_availability').insert([
      { project_id: projectId, crew_id: gaffer.id, shoot_day_id: day1.id, status: 'available' },
      { project_id: projectId, crew_id: grip.id, shoot_day_id: day1.id, status: 'tentative' },
    ]),
  );
  ok(await admin.from('cast_availability').insert({ project_id: projectId, cast_id: mara.id, shoot_day_id: day1.id, status: 'available' }));

  const page = await signedInPage(stack, lister);
  await recordToastsFromLoad(page);
  await page.goto(listUrl(projectId));
  await page.getByText('No callsheets yet').waitFor();
  await page.getByRole('button', { name: 'New callsheet' }).click();
  await page.getByRole('heading', { name: 'Create callsheet' }).waitFor();
  assert.equal(await page.getByLabel('Title').inputValue(), 'Low Tide Callsheet');
  assert.equal(await page.getByLabel('Shoot day').inputValue(), day1.id);
  assert.equal(await page.getByLabel('Day number').inputValue(), '1');
  assert.equal(await page.getByLabel('Total days').inputValue(), '2');
  const callTime = page.getByRole('button', { name: 'General call time' });
  assert.equal(await callTime.innerText(), '05:45');

  // The wheels: Clear empties the field; opening and closing writes nothing; one step of the
  // minute wheel from the 07:00 start writes 07:01.
  await callTime.click();
  await page.getByRole('button', { name: 'Clear' }).click();
  await callTime.getByText('Set time').waitFor();
  await callTime.click();
  const minuteWheel = page.getByRole('group', { name: 'Minute' }).locator('[data-rwp]');
  await minuteWheel.waitFor();
  await page.keyboard.press('Escape');
  await minuteWheel.waitFor({ state: 'detached' });
  assert.equal(await callTime.innerText(), 'Set time');
  await callTime.click();
  await minuteWheel.focus();
  await minuteWheel.press('ArrowDown');
  await page.waitForFunction(() => /07:01/.test(document.querySelector('[aria-label="General call time"]')?.textContent ?? ''));
  await page.keyboard.press('Escape');
  await page.getByRole('group', { name: 'Hour' }).waitFor({ state: 'detached' });

  // A title the backend refuses (longer than 300 characters) fails the create; the form stays
  // open with what was typed.
  const title = page.getByLabel('Title');
  await title.fill('x'.repeat(301));
  await page.getByRole('button', { name: 'Create callsheet' }).click();
  await toastShown(page, /violates check constraint/);
  assert.equal(await title.inputValue(), 'x'.repeat(301));
  assert.equal(await page.getByLabel('Shoot day').inputValue(), day1.id);
  assert.equal(await callTime.innerText(), '07:01');
  assert.deepEqual(await storedSheets(projectId)(), []);

  await title.fill('Low Tide Day 1');
  await page.getByRole('button', { name: 'Create callsheet' }).click();
  await page.waitForURL(/\/callsheets\/[0-9a-f-]{36}$/);
  await page.getByRole('button', { name: 'Back to callsheets' }).waitFor();

  const [sheet] = ok(
    await admin.from('callsheets').select('id, title, shoot_day_id, general_call_time, notes').eq('project_id', projectId),
  );
  assert.ok(page.url().endsWith(`/callsheets/${sheet.id}`));
  assert.deepEqual([sheet.title, sheet.shoot_day_id, sheet.general_call_time], ['Low Tide Day 1', day1.id, '07:01']);
  const meta = JSON.parse(sheet.notes.match(/<RK_CALLSHEET_V5>(.*)<\/RK_CALLSHEET_V5>/)[1]);
  assert.deepEqual(meta.crewOverrides, [{ crewId: grip.id, callTime: '', included: false }]);
  assert.deepEqual(meta.talentCalls, [{ castId: mara.id, callTime: '', pickupTime: '', hmuTime: '', status: '' }]);
  assert.ok(!meta.talentCalls.some((call) => call.castId === otto.id), 'cast without an answer is not added');
  assert.deepEqual([meta.dayNumber, meta.totalDays, meta.selectedSceneIds], [1, 2, []]);

  // The sheet reads its call from the linked day, so the call typed in the form is the day's now
  // and the masthead shows it.
  const dayCall = await eventually(
    async () => ok(await admin.from('shoot_days').select('general_call_time').eq('id', day1.id).single()).general_call_time,
    (call) => call?.startsWith('07:01'),
    "the day's call set from the form",
  );
  assert.ok(dayCall.startsWith('07:01'), dayCall);
  await page.waitForFunction(() => document.querySelector('.callsheet-document .cs-general-call-time')?.textContent === '07:01');
  await page.close();
});
