// The share dashboard's forms of the real app page against a real backend: the owner freezes the
// schedule into a public link at the chosen detail level and is sent to the schedule page to
// make a revoked one again; the PDF exports tab prints the cast and crew roster with the chosen
// people and days, and the shot list as storyboard cards, through the real PDF service.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { ok } from './support/rows.mjs';
import { projectWithMembers, projectWithShot, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { recordToastsFromLoad, toastShown } from './support/toasts.mjs';

let stack;
let owner;
let admin;

before(async () => {
  stack = await startStack();
  owner = await signedInUser(stack.backend, 'planner');
  admin = stack.backend.serviceClient();
});

after(async () => {
  await stack?.stop();
});

async function dashboardOf(projectId) {
  const page = await signedInPage(stack, owner);
  await recordToastsFromLoad(page);
  await page.goto(`${stack.site.url}/project/${projectId}/shares`);
  return page;
}

// The bodies the page sends to the PDF service, as they leave the browser.
function pdfRequests(page) {
  const sent = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && request.url().includes('/generate-pdf')) sent.push(request.postDataJSON());
  });
  return sent;
}

async function pickOption(page, scope, combobox, option) {
  await scope.getByRole('combobox', { name: combobox }).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

test('the owner freezes the schedule into a detailed link and recreates a revoked one from the schedule page', async () => {
  const projectId = await projectWithMembers(stack.backend, owner, 'Dockside');
  ok(
    await admin.from('shoot_days').insert([
      { project_id: projectId, date: '2031-03-02', label: 'Harbour wall' },
      { project_id: projectId, date: '2031-03-03', label: 'Night market' },
    ]),
  );
  const page = await dashboardOf(projectId);
  await page.getByText('A read-only shooting schedule, day by day, frozen as it is right now.').waitFor();
  await page.getByRole('group', { name: 'Schedule', exact: true }).getByRole('button', { name: 'Create link' }).click();
  const form = page.getByRole('group', { name: 'New schedule link' });
  await form.getByText('All days, frozen from the current schedule').waitFor();
  await form.getByText('Freezes 2 shoot days as they are right now.').waitFor();
  assert.equal(await form.getByRole('combobox', { name: 'Detail level' }).textContent(), 'Compact');
  await pickOption(page, form, 'Detail level', 'Detailed');
  await form.getByPlaceholder('Link label (optional)').fill('  Location scouts  ');
  await form.getByRole('button', { name: 'Create link' }).click();

  const links = page.getByRole('table', { name: 'Schedule links' });
  await links.getByText('Location scouts').waitFor();
  await links.getByText('All days · Detailed').waitFor();
  const [stored] = ok(
    await admin.from('schedule_shares').select('label, detail_level, day_scope, is_active, snapshot').eq('project_id', projectId),
  );
  assert.equal(stored.label, 'Location scouts');
  assert.equal(stored.detail_level, 'detailed');
  assert.equal(stored.day_scope, 'all');
  assert.equal(stored.is_active, true);
  assert.deepEqual(
    stored.snapshot.days.map((day) => day.label),
    ['Harbour wall', 'Night market'],
  );
  const events = ok(await admin.from('share_events').select('action').eq('project_id', projectId).eq('target_type', 'schedule'));
  assert.deepEqual(
    events.map((event) => event.action),
    ['created'],
  );

  await links.getByRole('button', { name: 'Revoke link' }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: 'Revoke link' }).click();
  await page.getByText('0 active · 1 revoked').waitFor();
  await links.getByRole('button', { name: 'Recreate from the Schedule page' }).click();
  await page.waitForURL(`${stack.site.url}/project/${projectId}/schedule`);
  await page.close();
});

test('a schedule link of a project without shoot days says it starts empty, and a revoked gear link says it was revoked', async () => {
  const projectId = await projectWithMembers(stack.backend, owner, 'Empty Quay');
  const page = await dashboardOf(projectId);
  await page.getByRole('group', { name: 'Schedule', exact: true }).getByRole('button', { name: 'Create link' }).click();
  const form = page.getByRole('group', { name: 'New schedule link' });
  await form.getByText('No shoot days yet. The link will show an empty schedule until you update it.').waitFor();
  await form.getByRole('button', { name: 'Create link' }).click();
  const links = page.getByRole('table', { name: 'Schedule links' });
  await links.getByText('Untitled link').waitFor();
  const [stored] = ok(await admin.from('schedule_shares').select('label, detail_level, snapshot').eq('project_id', projectId));
  assert.equal(stored.label, null);
  assert.equal(stored.detail_level, 'compact');
  assert.deepEqual(stored.snapshot.days, []);

  const gear = page.getByRole('region', { name: 'Gear list' });
  await gear.getByRole('button', { name: 'Create link' }).click();
  await gear.getByRole('group', { name: 'New gear list link' }).getByRole('button', { name: 'Create link' }).click();
  const gearLinks = page.getByRole('table', { name: 'Gear list links' });
  await gearLinks.getByText('Active', { exact: true }).waitFor();
  await gearLinks.getByRole('button', { name: 'Revoke link' }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: 'Revoke link' }).click();
  const toasts = await toastShown(page, /^Revoked 1 link$/);
  assert.ok(
    toasts.some((text) => text.includes('Share link revoked')),
    toasts.join(' | '),
  );
  assert.ok(!toasts.some((text) => text.includes('Share link updated')), toasts.join(' | '));
  await page.close();
});

test('the owner exports the cast and crew roster with the chosen people and the days that fit the page', async () => {
  const projectId = await projectWithMembers(stack.backend, owner, 'Salt Flats');
  const days = ok(
    await admin
      .from('shoot_days')
      .insert(Array.from({ length: 10 }, (_, index) => ({ project_id: projectId, date: `2031-04-${String(index + 1).padStart(2, '0')}` })))
      .select('id, date')
      .order('date'),
  );
  const [mara] = ok(
    await admin
      .from('project_cast')
      .insert([
        { project_id: projectId, character_name: 'MARA', actor_name: 'Ines Vale', is_archived: false },
        { project_id: projectId, character_name: 'GHOST', actor_name: 'Old Hand', is_archived: true },
      ])
      .select('id')
      .order('character_name', { ascending: false }),
  );
  ok(await admin.from('project_crew').insert({ project_id: projectId, name: 'Dana Reyes', role: 'Gaffer' }));
  ok(
    await admin
      .from('cast_availability')
      .insert({ project_id: projectId, cast_id: mara.id, shoot_day_id: days[0].id, status: 'available' }),
  );

  const page = await dashboardOf(projectId);
  const sent = pdfRequests(page);
  await page.getByRole('tablist', { name: 'Sharing sections' }).getByRole('tab', { name: 'PDF exports' }).click();
  await page.getByText('Cast and crew roster, with the availability matrix.').waitFor();
  await page.getByRole('button', { name: 'Export Cast and crew PDF' }).click();
  const form = page.getByRole('group', { name: 'Export cast and crew PDF' });
  await form.getByText('The current roster').waitFor();
  assert.equal(await form.getByRole('combobox', { name: 'Orientation' }).textContent(), 'Portrait');
  assert.equal(await form.getByRole('checkbox', { name: 'Include availability summary' }).getAttribute('aria-checked'), 'true');
  await pickOption(page, form, 'Include', 'Cast only');
  await pickOption(page, form, 'Orientation', 'Landscape');
  await pickOption(page, form, 'Page size', 'A4');
  const downloaded = page.waitForEvent('download');
  await form.getByRole('button', { name: 'Export PDF' }).click();
  const download = await downloaded;
  assert.match(download.suggestedFilename(), /^Reelmark_Salt_Flats_People_\d{4}-\d{2}-\d{2}\.pdf$/);

  assert.equal(sent.length, 1);
  const [body] = sent;
  assert.equal(body.templateType, 'peoplelist');
  assert.equal(body.orientation, 'landscape');
  assert.equal(body.pageSize, 'a4');
  assert.equal(body.data.include, 'cast');
  assert.deepEqual(
    body.data.cast.map((person) => person.character_name),
    ['MARA'],
  );
  assert.deepEqual(body.data.crew, []);
  assert.equal(body.data.includeAvailability, true);
  assert.deepEqual(
    body.data.shootDays.map((day) => day.dayNumber),
    [1, 2, 3, 4, 5, 6, 7, 8],
  );
  assert.deepEqual(body.data.availability, [{ entity_id: mara.id, shoot_day_id: days[0].id, status: 'available' }]);

  await page
    .getByRole('table', { name: 'Export history' })
    .getByText(/^Cast and crew( · |$)/)
    .waitFor();
  const history = ok(await admin.from('pdf_exports').select('page_type, orientation, page_size').eq('project_id', projectId));
  assert.deepEqual(history, [{ page_type: 'peoplelist', orientation: 'landscape', page_size: 'a4' }]);

  // Without the summary the roster carries no days at all.
  await page.getByRole('button', { name: 'Export Cast and crew PDF' }).click();
  await form.getByRole('checkbox', { name: 'Include availability summary' }).click();
  const again = page.waitForEvent('download');
  await form.getByRole('button', { name: 'Export PDF' }).click();
  await again;
  assert.equal(sent.length, 2);
  assert.equal(sent[1].data.include, 'both');
  assert.equal(sent[1].data.includeAvailability, false);
  assert.deepEqual(sent[1].data.shootDays, []);
  assert.deepEqual(
    sent[1].data.crew.map((person) => person.name),
    ['Dana Reyes'],
  );
  await page.close();
});

test('a roster export of a project with only archived people says there is nobody to export', async () => {
  const projectId = await projectWithMembers(stack.backend, owner, 'Ghost Town');
  ok(await admin.from('project_cast').insert({ project_id: projectId, character_name: 'GONE', is_archived: true }));
  const page = await dashboardOf(projectId);
  await page.getByRole('tablist', { name: 'Sharing sections' }).getByRole('tab', { name: 'PDF exports' }).click();
  await page.getByRole('button', { name: 'Export Cast and crew PDF' }).click();
  const form = page.getByRole('group', { name: 'Export cast and crew PDF' });
  await form.getByRole('button', { name: 'Export PDF' }).click();
  await form.getByText('No cast or crew yet. Add people first, then export them here.').waitFor();
  await page.close();
});

test('the owner exports the shot list as storyboard cards', async () => {
  const { projectId } = await projectWithShot(stack.backend, owner, 'Lantern Row', {
    scene: { name: 'LANTERN ROW', setting: 'EXT', time_of_day: 'Night' },
    shot: { shot_number: '1A', description: 'Lanterns lift off the water' },
  });
  const page = await dashboardOf(projectId);
  const sent = pdfRequests(page);
  await page.getByRole('tablist', { name: 'Sharing sections' }).getByRole('tab', { name: 'PDF exports' }).click();
  await page.getByText('The active shot list as a table or storyboard cards.').waitFor();
  await page.getByRole('button', { name: 'Export Shot list PDF' }).click();
  const form = page.getByRole('group', { name: 'Export shot list PDF' });
  assert.equal(await form.getByRole('combobox', { name: 'Layout' }).textContent(), 'Table');
  await pickOption(page, form, 'Layout', 'Storyboard cards');
  const downloaded = page.waitForEvent('download');
  await form.getByRole('button', { name: 'Export PDF' }).click();
  assert.equal((await downloaded).suggestedFilename(), 'Lantern-Row-storyboards.pdf');
  assert.equal(sent.length, 1);
  assert.equal(sent[0].templateType, 'storyboard');
  assert.deepEqual(
    sent[0].data.shots.map((shot) => shot.description),
    ['Lanterns lift off the water'],
  );
  await page
    .getByRole('table', { name: 'Export history' })
    .getByText(/^Storyboard( · |$)/)
    .waitFor();
  const history = ok(await admin.from('pdf_exports').select('page_type').eq('project_id', projectId));
  assert.deepEqual(history, [{ page_type: 'storyboard' }]);
  await page.close();
});
