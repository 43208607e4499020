// The PDF export through the Share popover's Export panel in Chromium against the real backend:
// the panel's page size reaches the PDF service, the screenplay comes back as a PDF the browser
// saves under the project's file name, the export is in the project's history, and the choice is
// remembered for the next opening; the combined export finds the project's screenplay and saves it
// through the same request, under the combined file's name.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { launchChromium } from '../web/support/browser.mjs';
import { importFromWeb } from '../web/support/webPackages.mjs';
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

// Three scenes of a heading and 51 action lines, as Fountain: a few pages behind the title page.
const SCREENPLAY = ['INT. KITCHEN - DAY', 'EXT. HARBOUR - NIGHT', 'INT. FERRY - NIGHT']
  .map((heading) => `${heading}\n\n${Array.from({ length: 51 }, (_, i) => `Line ${i + 1}.`).join('\n')}\n`)
  .join('\n');

test('the combined export of a project whose one document is its screenplay saves the script alone', { timeout: 180_000 }, async () => {
  const admin = backend.serviceClient();
  const workspace = await admin.from('workspaces').select('id').eq('owner_id', user.userId).eq('type', 'personal').single();
  const project = await admin
    .from('projects')
    .insert({ title: 'Low Tide', user_id: user.userId, workspace_id: workspace.data.id })
    .select('id')
    .single();
  assert.equal(project.error, null);
  const combinedProject = project.data.id;
  const script = await admin.from('scripts').insert({ project_id: combinedProject, raw_content: SCREENPLAY, created_by: user.userId });
  assert.equal(script.error, null);
  const titlePage = { title: 'Low Tide', subtitle: '', authors: ['Ada Lind'], basedOn: '', leftContact: '', rightContact: '', image: '' };
  const block = await admin
    .from('layout_blocks')
    .insert({ project_id: combinedProject, page_key: 'script', type: 'title-page', content_html: JSON.stringify(titlePage) });
  assert.equal(block.error, null);

  const page = await browser.newPage();
  page.setDefaultTimeout(60_000);
  await page.goto(`${site.url}/?project=${combinedProject}`);
  await page.waitForFunction(() => 'pdfExport' in window, null, WAIT);
  await page.evaluate((session) => window.pdfExport.signIn(session), user.session);
  await openExportPanel(page);
  await page.getByRole('button', { name: 'Combine with other documents…' }).click();
  // The page's own document comes checked; the project has nothing else to join.
  const scriptItem = page.getByRole('button', { name: 'Script', exact: true });
  await scriptItem.waitFor(WAIT);
  assert.equal(await scriptItem.getAttribute('aria-pressed'), 'true');
  await page.getByText('Portrait only: the script is portrait-only.').waitFor(WAIT);

  const downloaded = page.waitForEvent('download', WAIT);
  await page.getByRole('button', { name: 'Download PDF' }).click();
  const download = await downloaded;
  assert.equal(download.suggestedFilename(), 'Low-Tide-combined.pdf');
  const file = join(outDir, download.suggestedFilename());
  await download.saveAs(file);
  await page.getByText('PDF exported').waitFor(WAIT);

  // One part is saved as it is: the script's own PDF, title page first, no contents page in front.
  const history = await admin.from('pdf_exports').select('page_type, page_count').eq('project_id', combinedProject);
  assert.equal(history.error, null);
  assert.equal(history.data.length, 1);
  assert.equal(history.data[0].page_type, 'script');
  const { PDFDocument } = await importFromWeb('pdf-lib/cjs/index.js');
  const pdf = await PDFDocument.load(await readFile(file));
  assert.equal(pdf.getPageCount(), history.data[0].page_count);
  assert.ok(pdf.getPageCount() > 3, 'a title page and the scenes');
  const text = (await run('pdftotext', ['-layout', file, '-'])).stdout;
  const [firstPage, ...scriptPages] = text.split('\f');
  assert.match(firstPage, /LOW TIDE/i);
  assert.match(firstPage, /Ada Lind/);
  assert.doesNotMatch(firstPage, /Contents/i);
  assert.doesNotMatch(firstPage, /INT\. KITCHEN/);
  const body = scriptPages.join('\n');
  for (const heading of ['INT. KITCHEN - DAY', 'EXT. HARBOUR - NIGHT', 'INT. FERRY - NIGHT'])
    assert.match(body, new RegExp(heading.replace('.', '\\.')));
  await page.close();
});
