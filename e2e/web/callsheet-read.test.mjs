// A call sheet read by a viewer of its project, in Chromium against the real backend and PDF
// service: while nothing is published the viewer sees the one-page preview of the draft (its
// masthead, timed schedule, cast and crew); after the editor publishes, the viewer reads
// published version 1; and the export dialog's "Schedule only" PDF carries the schedule alone.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { savedDownload } from './support/downloads.mjs';
import { insertedId, ok } from './support/rows.mjs';
import { clientOf, projectWithShot, signedInPage, signedInUser, startStack } from './support/stack.mjs';

const run = promisify(execFile);

let stack;
let admin;
let editor;
let editorClient;
let viewer;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  [editor, viewer] = await Promise.all([signedInUser(stack.backend, 'sheet-editor'), signedInUser(stack.backend, 'sheet-viewer')]);
  editorClient = await clientOf(stack.backend, editor);
});

after(async () => {
  await stack?.stop();
});

const notesWith = (meta) => `<RK_CALLSHEET_V5>${JSON.stringify(meta)}</RK_CALLSHEET_V5>`;

// GALLEY (one 45-minute shot) then lunch, called at 06:30; MARA on the sheet, a gaffer on the crew.
async function draftedSheet() {
  const { projectId, sceneId: galleyId } = await projectWithShot(stack.backend, editor, 'Low Tide', {
    members: [{ user: viewer, role: 'viewer' }],
    scene: { name: 'GALLEY', setting: 'INT', time_of_day: 'Day' },
    shot: { shot_number: '1A', description: 'Kettle boils over', duration: '0:45:00' },
  });
  const maraId = await insertedId(admin, 'project_cast', { project_id: projectId, character_name: 'Mara', actor_name: 'Ada Stone' });
  ok(await admin.from('project_crew').insert({ project_id: projectId, name: 'Ben Grey', role: 'Gaffer' }));
  const meta = {
    dayNumber: 2,
    totalDays: 5,
    announcements: 'Tide tables at the gate',
    schedule: [
      { id: 'i1', type: 'scene', sceneId: galleyId, label: 'GALLEY', durationMinutes: 30, sceneNumberDisplay: '4A' },
      { id: 'i2', type: 'lunch', label: 'Lunch', durationMinutes: 30 },
    ],
    talentCalls: [{ castId: maraId, callTime: '07:15', pickupTime: '', hmuTime: '', status: 'W' }],
  };
  const sheetId = await insertedId(admin, 'callsheets', {
    project_id: projectId,
    title: 'Harbour Day',
    general_call_time: '06:30',
    location_name: 'Pier 4',
    notes: notesWith(meta),
  });
  return { projectId, callsheetId: sheetId };
}

async function textsShow(locator, texts) {
  for (const text of texts) await locator.getByText(text, { exact: false }).first().waitFor();
}

test('a viewer reads the draft as a preview, then the published version, and exports the schedule alone', async () => {
  const { projectId, callsheetId } = await draftedSheet();
  const page = await signedInPage(stack, viewer);
  await page.goto(`${stack.site.url}/project/${projectId}/callsheets/${callsheetId}`);

  // Never published: the preview of the draft, never the editor.
  const preview = page.getByTestId('callsheet-preview-sheet');
  await preview.waitFor();
  assert.equal(await page.locator('.callsheet-document[data-render-mode="editor"]').count(), 0);
  await textsShow(preview, [
    'Harbour Day',
    'Day 2 of 5',
    'Tide tables at the gate',
    'Pier 4',
    'GALLEY',
    'Meal Break',
    'Ada Stone',
    '"Mara"',
    'Ben Grey',
  ]);
  const milestone = (label) => preview.locator(`[data-milestone="${label}"] dd`).innerText();
  // GALLEY lasts its shot's 45 minutes from the 06:30 call; lunch follows and ends the day.
  assert.match(await milestone('Crew Call'), /6:30/);
  assert.match(await milestone('Talent Call'), /7:15/);
  assert.match(await milestone('Shooting Call'), /6:30/);
  assert.match(await milestone('Lunch'), /7:15/);
  assert.match(await milestone('Est. Wrap'), /7:45/);

  // The editor publishes; the viewer now reads version 1.
  const snapshot = {
    snapshot_format: 'rk-callsheet-v6-native@1',
    title: 'Harbour Day',
    general_call_time: '06:30',
    location_name: 'Pier 4',
    meta: { schedule: [], locations: [] },
    crew: [],
    talent: [],
    shots: [],
    scenes: [],
  };
  const published = ok(await editorClient.rpc('publish_callsheet_version', { p_callsheet_id: callsheetId, p_snapshot: snapshot }));
  assert.equal(published.version_number, 1);
  await page.reload();
  await page.getByText('Viewing published version 1').waitFor();
  await page.locator('[data-rk-shared-callsheet]').getByText('Harbour Day').first().waitFor();
  assert.equal(await preview.count(), 0);

  // Export: the top bar's Export PDF opens the dialog; the schedule alone, simple.
  await page.getByRole('banner').getByRole('button', { name: 'Share', exact: true }).click();
  await page.getByRole('tab', { name: 'Export' }).click();
  await page.getByText('Click Export PDF to open the full callsheet export options.').waitFor();
  await page.getByRole('button', { name: 'Export PDF' }).last().click();
  const dialog = page.getByRole('dialog', { name: 'Export callsheet' });
  await dialog.getByText('Select sections to include in the PDF export for "Harbour Day".').waitFor();
  const exportButton = dialog.getByRole('button', { name: 'Export PDF' });
  await dialog.getByRole('checkbox', { name: 'Full callsheet' }).click();
  assert.equal(await exportButton.isDisabled(), true);
  assert.equal(await dialog.getByTestId('schedule-pdf-level').count(), 0);
  await dialog.getByRole('checkbox', { name: 'Schedule only' }).click();
  const level = dialog.getByTestId('schedule-pdf-level');
  await level.waitFor();
  // The level belongs to the schedule alone: the full sheet hides it.
  await dialog.getByRole('checkbox', { name: 'Full callsheet' }).click();
  await level.waitFor({ state: 'detached' });
  await dialog.getByRole('checkbox', { name: 'Full callsheet' }).click();
  assert.equal(
    await dialog.getByRole('radio', { name: 'Detailed: shots listed under each scene in order' }).getAttribute('aria-checked'),
    'true',
  );
  await dialog.getByRole('radio', { name: 'Simple: scene blocks and total time only' }).click();
  const [download] = await Promise.all([page.waitForEvent('download'), exportButton.click()]);
  const path = await savedDownload(download);
  assert.match(download.suggestedFilename(), /^Low-Tide-callsheet\.pdf$/);
  await dialog.waitFor({ state: 'hidden' });

  const text = (await run('pdftotext', [path, '-'])).stdout;
  for (const expected of ['Harbour Day', 'Day 2 of 5', 'GALLEY', '4A', 'Lunch', 'TOTAL', '1h 15m']) {
    assert.ok(text.includes(expected), `the PDF has no "${expected}": ${text}`);
  }
  // The schedule alone: no shots, talent, crew or announcements.
  for (const absent of ['Kettle boils over', 'Ada Stone', 'Ben Grey', 'Tide tables']) {
    assert.ok(!text.includes(absent), `the PDF shows "${absent}": ${text}`);
  }
});
