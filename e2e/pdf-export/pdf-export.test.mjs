// The PDF export through the Share popover's Export panel in Chromium against the real backend:
// the panel's page size reaches the PDF service, the screenplay comes back as a PDF the browser
// saves under the project's file name, the export is in the project's history, and the choice is
// remembered for the next opening.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { launchChromium } from '../web/support/browser.mjs';
import { signedInUser } from '../web/support/stack.mjs';
import { serveFixtureBuild } from '../web/support/fixtureSite.mjs';

const run = promisify(execFile);
const WAIT = { timeout: 60_000 };
let backend, site, browser, outDir, user, projectId;

before(
  async () => {
    backend = await startBackend();
    outDir = await mkdtemp(join(tmpdir(), 'reelmark-pdf-export-'));
    const deployment = { backendUrl: backend.url, backendAnonKey: backend.anonKey };
    site = await serveFixtureBuild(import.meta.dirname, deployment);
    browser = await launchChromium();
    user = await signedInUser(backend, 'exporter');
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
  if (outDir) await rm(outDir, { recursive: true, force: true });
});

async function openExportPanel(page) {
  await page.getByRole('button', { name: 'Share' }).click();
  await page.getByText('EXPORT OPTIONS').waitFor(WAIT);
}

const selectedPageSize = (page) => page.getByRole('tablist', { name: 'Page size' }).locator('[aria-selected=true]').textContent();

test('a screenplay exported from the panel on A4 is saved as its project PDF and remembered', { timeout: 180_000 }, async () => {
  const page = await browser.newPage();
  page.setDefaultTimeout(60_000);
  await page.goto(`${site.url}/?project=${projectId}`);
  await page.waitForFunction(() => 'pdfExport' in window, null, WAIT);
  await page.evaluate((session) => window.pdfExport.signIn(session), user.session);

  await openExportPanel(page);
  assert.equal(await selectedPageSize(page), 'US Letter');
  await page.getByRole('tab', { name: 'A4' }).click();
  const downloaded = page.waitForEvent('download', WAIT);
  await page.getByRole('button', { name: 'Export PDF' }).click();
  const download = await downloaded;
  assert.equal(download.suggestedFilename(), 'Night-Ferry-Draft-2-script.pdf');
  const file = join(outDir, download.suggestedFilename());
  await download.saveAs(file);
  await page.getByText('PDF exported').waitFor(WAIT);

  const info = (await run('pdfinfo', [file])).stdout;
  assert.equal(Number(/^Pages:\s+(\d+)/m.exec(info)[1]), 4, 'a title page and a page per scene');
  assert.match(info, /^Page size:.*\(A4\)/m);

  const admin = backend.serviceClient();
  const history = await admin.from('pdf_exports').select('page_type, page_size, page_count, created_by').eq('project_id', projectId);
  assert.equal(history.error, null);
  assert.deepEqual(history.data, [{ page_type: 'script', page_size: 'a4', page_count: 4, created_by: user.userId }]);
  const settings = await admin.from('user_settings').select('shotlist_toolbar_config').eq('user_id', user.userId).single();
  assert.equal(settings.error, null);
  assert.deepEqual(settings.data.shotlist_toolbar_config.pdfExportPrefs, {
    script: { format: 'pdf', includeTitlePage: true },
    lastPageSize: 'a4',
    pageSizeByProject: { [projectId]: 'a4' },
  });

  // The popover closed after the export; opened again, it starts from the remembered page size.
  await page.getByText('EXPORT OPTIONS').waitFor({ state: 'detached', ...WAIT });
  await openExportPanel(page);
  assert.equal(await selectedPageSize(page), 'A4');
  await page.close();
});
