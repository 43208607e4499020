// Camera reports in Chromium against the real backend and PDF service: the camera operator makes a
// report for a shoot day from the list, renames it, adds a shot entry and two takes (the second
// starting from the first's clip and lens), and exports the report as CSV (compared with a fixture:
// a note that a spreadsheet would run as a formula is neutralised, the title is cleaned into the
// file's name) and as PDF, locks and unlocks it; a viewer of the project sees the same report read-only.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { launchChromium } from './support/browser.mjs';
import { savedDownload } from './support/downloads.mjs';
import { eventually, insertedId, ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

const run = promisify(execFile);
const FLAG = { 'ff:camera_reports_page_enabled': 'true' };

let stack;
let admin;
let viewerBrowser;
let operator;
let viewer;
let projectId;
let dayId;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  viewerBrowser = await launchChromium();
  operator = await signedInUser(stack.backend, 'camop');
  viewer = await signedInUser(stack.backend, 'viewer');
  projectId = await projectWithMembers(stack.backend, operator, 'Low Tide', [{ user: viewer, role: 'viewer' }]);
  dayId = await insertedId(admin, 'shoot_days', { project_id: projectId, date: '2031-06-10', label: 'Harbour' });
});

after(async () => {
  await viewerBrowser?.close();
  await stack?.stop();
});

async function downloadOf(page, click) {
  const [download] = await Promise.all([page.waitForEvent('download'), click()]);
  return { path: await savedDownload(download), name: download.suggestedFilename() };
}

async function addTake(page, { title, fill, toggles = [] }) {
  await page.getByRole('button', { name: 'Add Take' }).click();
  const form = page.getByRole('dialog', { name: title });
  await form.waitFor();
  for (const [label, value] of Object.entries(fill)) await form.getByLabel(label, { exact: true }).fill(value);
  for (const name of toggles) await form.getByRole(name === 'Good' || name === 'Best' ? 'switch' : 'button', { name, exact: true }).click();
  await form.getByRole('button', { name: 'Add Take' }).click();
  await form.waitFor({ state: 'detached' });
}

test('a report made from the list takes an entry and numbered takes and exports as CSV and PDF; a viewer reads it', async () => {
  const page = await signedInPage(stack, operator, FLAG);
  await page.goto(`${stack.site.url}/project/${projectId}/camera-reports`);
  await page.getByTestId('camera-reports-page').getByText('No camera reports yet').waitFor();
  await page.getByLabel('Shoot day').selectOption(dayId);
  await page.getByRole('button', { name: 'New Report' }).click();
  await page.waitForURL(/\/camera-reports\/[0-9a-f-]{36}$/);
  const reportId = page.url().split('/').at(-1);

  const card = page.getByTestId('camera-report-card');
  await card.getByText('Report #1 · Harbour').waitFor();
  await card.getByRole('button', { name: 'Camera Report #1' }).click();
  await card.getByLabel('Report title').fill('Unit B: Day 1');
  await card.getByLabel('Report title').press('Enter');
  await eventually(
    async () => ok(await admin.from('camera_reports').select('title').eq('id', reportId).single()).title,
    (title) => title === 'Unit B: Day 1',
    'the renamed title',
  );

  await page.getByRole('button', { name: 'Add Shot' }).click();
  const metadata = page.getByRole('dialog', { name: 'Shot Metadata' });
  for (const [label, value] of [
    ['Scene', '12'],
    ['Shot', '2A'],
    ['Lens', '35mm'],
    ['Stop', 'T2.8'],
    ['FPS', '24'],
  ])
    await metadata.getByLabel(label, { exact: true }).fill(value);
  await metadata.getByRole('button', { name: 'Save' }).click();
  await metadata.waitFor({ state: 'detached' });
  const entry = page.getByTestId('camera-report-entry');
  await entry.getByText('Shot 2A').waitFor();

  await addTake(page, { title: 'Take 1', fill: { 'Clip #': 'A001C001', Notes: 'Soft, "rack" late', Lens: '35mm' }, toggles: ['Good'] });
  await entry.getByTestId('camera-report-take').first().waitFor();

  // The second take starts from the first: the next clip number and the same lens.
  await page.getByRole('button', { name: 'Add Take' }).click();
  const second = page.getByRole('dialog', { name: 'Take 2' });
  await second.getByText('(carried from previous take)').waitFor();
  assert.equal(await second.getByLabel('Clip #').inputValue(), 'A001C002');
  assert.equal(await second.getByLabel('Lens', { exact: true }).inputValue(), '35mm');
  await second.getByRole('button', { name: 'Cancel' }).click();
  await addTake(page, { title: 'Take 2', fill: { Notes: '=1+1 pickup', Lens: '50mm' }, toggles: ['Best', 'Lens Flare'] });
  await page.getByTestId('camera-report-take').nth(1).waitFor();

  const takes = ok(
    await admin.from('camera_report_takes').select('take_number, clip_number').eq('project_id', projectId).order('take_number'),
  );
  assert.deepEqual(takes, [
    { take_number: 1, clip_number: 'A001C001' },
    { take_number: 2, clip_number: 'A001C002' },
  ]);

  const csv = await downloadOf(page, () => page.getByRole('button', { name: 'Export CSV' }).click());
  assert.equal(csv.name, 'Unit-B-Day-1.csv');
  assert.equal(await readFile(csv.path, 'utf8'), await readFile(new URL('./fixtures/camera-reports/unit-b.csv', import.meta.url), 'utf8'));

  await page.getByRole('button', { name: 'Export PDF' }).click();
  const dialog = page.getByRole('dialog', { name: 'Export PDF' });
  await dialog.getByRole('radio', { name: 'Landscape' }).click();
  const pdf = await downloadOf(page, () => dialog.getByRole('button', { name: 'Export PDF' }).click());
  assert.match(pdf.name, /^Low-Tide-camera-report-1-\d{4}-\d{2}-\d{2}\.pdf$/);
  assert.equal((await readFile(pdf.path)).subarray(0, 5).toString(), '%PDF-');
  const text = (await run('pdftotext', ['-layout', pdf.path, '-'])).stdout;
  for (const expected of [
    'Unit B: Day 1',
    'Low Tide',
    'Harbour',
    'Scene 12',
    'Shot 2A',
    'A001C001',
    'A001C002',
    '50mm',
    'Lens Flare',
    'Soft, "rack" late',
  ]) {
    assert.ok(text.includes(expected), `the PDF has no "${expected}": ${text}`);
  }

  // A locked report takes no edits until its status changes again; the status stays changeable.
  await page.getByRole('button', { name: 'Status: Draft' }).click();
  await page.getByRole('menuitem', { name: 'Locked' }).click();
  await page.getByText('This report is locked. Change status to make edits.').waitFor();
  for (const name of ['Add Take', 'Add Shot', 'From Project'])
    assert.equal(await page.getByRole('button', { name, exact: true }).count(), 0, `a locked report has no "${name}"`);
  assert.equal(await page.getByRole('button', { name: 'Good take 1' }).isDisabled(), true);
  await page.getByRole('button', { name: 'Status: Locked' }).click();
  await page.getByRole('menuitem', { name: 'Draft' }).click();
  await page.getByRole('button', { name: 'Add Take' }).waitFor();
  await page.close();

  const viewerPage = await signedInPage(stack, viewer, FLAG, viewerBrowser);
  await viewerPage.goto(`${stack.site.url}/project/${projectId}/camera-reports/${reportId}`);
  await viewerPage.getByTestId('camera-report-take').nth(1).waitFor();
  await viewerPage.getByRole('heading', { name: 'Unit B: Day 1' }).first().waitFor();
  for (const name of ['Add Take', 'Add Shot', 'From Project', 'Duplicate report'])
    assert.equal(await viewerPage.getByRole('button', { name, exact: true }).count(), 0, `a viewer has no "${name}"`);
  assert.equal(await viewerPage.getByRole('button', { name: 'Status: Draft' }).isDisabled(), true);
  assert.equal(await viewerPage.getByRole('button', { name: 'Good take 1' }).isDisabled(), true);
  await viewerPage.getByText('Report Details').click();
  assert.equal(await viewerPage.getByLabel('Director').isDisabled(), true);
  await viewerPage.getByRole('button', { name: 'Export CSV' }).waitFor();
  await viewerPage.close();
});
