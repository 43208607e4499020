// A call sheet drawn in the editor's mode in Chromium, edited in place and exported through the
// real PDF service: the PDF holds the typed edits and the print layout (a new sheet per layout
// page, A4 landscape as asked, 12-hour times with their am/pm), and none of the hidden blocks,
// editor controls or the picture of a private address.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { launchChromium } from '../web/support/browser.mjs';
import { savedDownload } from '../web/support/downloads.mjs';
import { serveFixtureBuild } from '../web/support/fixtureSite.mjs';
import { signedInUser } from '../web/support/stack.mjs';

const run = promisify(execFile);
const WAIT = { timeout: 60_000 };
let backend, site, browser, user, projectId;

before(
  async () => {
    backend = await startBackend();
    site = await serveFixtureBuild(import.meta.dirname, { backendUrl: backend.url, backendAnonKey: backend.anonKey });
    browser = await launchChromium();
    user = await signedInUser(backend, 'callsheeter');
    const admin = backend.serviceClient();
    const workspace = await admin.from('workspaces').select('id').eq('owner_id', user.userId).eq('type', 'personal').single();
    assert.equal(workspace.error, null);
    const project = await admin
      .from('projects')
      .insert({ title: 'Night Ferry', user_id: user.userId, workspace_id: workspace.data.id })
      .select('id')
      .single();
    assert.equal(project.error, null);
    projectId = project.data.id;
  },
  { timeout: 300_000 },
);

after(async () => {
  await browser?.close();
  await site?.close();
  await backend?.stop();
});

test('a call sheet edited in place prints its edits and its print layout, without what is hidden', { timeout: 240_000 }, async () => {
  const page = await browser.newPage();
  page.setDefaultTimeout(60_000);
  await page.goto(`${site.url}/?project=${projectId}&view=callsheet`);
  await page.waitForFunction(() => 'pdfExport' in window, null, WAIT);
  await page.evaluate((session) => window.pdfExport.signIn(session), user.session);

  const sheet = page.locator('.callsheet-document');
  await sheet.waitFor(WAIT);
  assert.equal(await sheet.getAttribute('data-render-mode'), 'editor');
  assert.equal(await page.locator('[data-block-id="walkie"]').getAttribute('data-block-hidden'), 'true');

  await page.getByLabel('Production title').fill('Night Ferry: Day 1');
  await page.getByRole('button', { name: 'Add vehicle' }).click();
  await page.getByPlaceholder('Vehicle').fill('Unit van');
  const pickup = page.locator('.cs-transport-table').getByLabel('Pickup time');
  await pickup.fill('615a');
  await page.getByPlaceholder('Driver').click();
  await page.waitForFunction(
    () => document.querySelector('.cs-transport-table [aria-label="Pickup time"]')?.value === '6:15 am',
    null,
    WAIT,
  );
  await page.getByRole('button', { name: 'Add department' }).click();
  await page.getByPlaceholder('Notes for this department…').last().fill('Wet weather gear');
  await page.getByRole('button', { name: 'Export call sheet' }).focus();

  const downloaded = page.waitForEvent('download', WAIT);
  await page.getByRole('button', { name: 'Export call sheet' }).click();
  const download = await downloaded;
  assert.equal(download.suggestedFilename(), 'Night_Ferry_Day_1.pdf');
  const file = await savedDownload(download);
  await page.getByText('Call sheet exported').waitFor(WAIT);

  const info = (await run('pdfinfo', [file])).stdout;
  assert.match(info, /^Page size:\s+841\.\d+ x 595\.\d+ pts/m, 'A4 landscape');
  assert.equal(Number(/^Pages:\s+(\d+)/m.exec(info)[1]), 2, 'each layout page starts a new sheet');

  const text = (await run('pdftotext', ['-layout', file, '-'])).stdout;
  for (const shown of [
    'Night Ferry: Day 1',
    'Harbour Films',
    'GENERAL CALL TIME',
    '7:00 am',
    'Kitchen breakfast',
    'MEAL BREAK',
    '7:00 am to 8:30 am',
    'Ana Ruiz',
    'Unit van',
    '6:15 am',
    'Bring the long lens',
    'Wet weather gear',
    'Pier 4',
    'Closed set. No visitors.',
    'Unit base map',
  ]) {
    assert.ok(text.includes(shown), `the PDF shows ${shown}:\n${text}`);
  }
  for (const left of ['Secret walkie', 'Walkie Channels', 'Drop blocks here', 'Live data', 'Add vehicle', 'Remove', 'Grid settings']) {
    assert.ok(!text.includes(left), `the PDF leaves out ${left}`);
  }
  assert.equal(text.split('Unit base map').length, 2, 'the caption once, and no alternative text for the dropped picture');
  const [first, second] = text.split('\f');
  assert.ok(first.includes('Ana Ruiz') && !first.includes('Unit van'), 'the crew page starts a new sheet');
  assert.ok(second.includes('Unit van'));

  const admin = backend.serviceClient();
  const history = await admin.from('pdf_exports').select('page_type, page_size').eq('project_id', projectId);
  assert.equal(history.error, null);
  assert.deepEqual(history.data, [{ page_type: 'visual-callsheet', page_size: 'a4' }]);
  await page.close();
});
