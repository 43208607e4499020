// The combined export of the real app page against a real backend: from the script page's Export
// panel the owner joins the project's shot list and screenplay into one PDF, and the file holds
// the contents page naming where each part starts, then the parts' own pages in list order.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { savedDownload } from './support/downloads.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { importFromWeb } from './support/webPackages.mjs';

const run = promisify(execFile);

// Three scenes of a heading and 51 action lines: a few pages behind the title page.
const SCREENPLAY = ['INT. FERRY DECK - NIGHT', 'EXT. PIER - DAWN', 'INT. CABIN - DAY']
  .map((heading) => `${heading}\n\n${Array.from({ length: 51 }, (_, i) => `Beat ${i + 1}.`).join('\n')}\n`)
  .join('\n');

let stack;
let admin;
let owner;
let projectId;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  owner = await signedInUser(stack.backend, 'bundler');
  projectId = await projectWithMembers(stack.backend, owner, 'Night Ferry');
  const insert = async (table, rows) => {
    const { data, error } = await admin.from(table).insert(rows).select('id');
    assert.ifError(error);
    return data.map((row) => row.id);
  };
  await insert('scripts', { project_id: projectId, raw_content: SCREENPLAY, created_by: owner.userId });
  const [versionId] = await insert('shotlist_versions', { project_id: projectId, label: 'Main', is_active: true });
  const [deck, pier] = await insert('scenes', [
    { project_id: projectId, name: 'Ferry deck', setting: 'INT', time_of_day: 'Night', location_name: 'Ferry', position: 1 },
    { project_id: projectId, name: 'Pier', setting: 'EXT', time_of_day: 'Dawn', location_name: 'Harbour', position: 2 },
  ]);
  const shots = await insert('shots', [
    { project_id: projectId, version_id: versionId, shotlist_scene_id: deck, shot_number: '1A', description: 'Rail at night', position: 1 },
    { project_id: projectId, version_id: versionId, shotlist_scene_id: pier, shot_number: '2A', description: 'Ropes thrown', position: 2 },
  ]);
  const [castId] = await insert('project_cast', { project_id: projectId, character_name: 'Mara', actor_name: 'Ida Voss' });
  await insert('shot_cast_links', { project_id: projectId, shot_id: shots[0], cast_id: castId });
  const [fieldId] = await insert('shot_custom_fields', { project_id: projectId, key: 'weather_1', label: 'Weather', position: 1 });
  await insert('shot_custom_field_values', { project_id: projectId, shot_id: shots[1], field_id: fieldId, value_text: 'Sea fog' });
});

after(async () => {
  await stack?.stop();
});

async function exportHistory() {
  const { data, error } = await admin.from('pdf_exports').select('page_type, page_count').eq('project_id', projectId);
  assert.ifError(error);
  return Object.fromEntries(data.map((row) => [row.page_type, row.page_count]));
}

test('the shot list and the screenplay join behind a contents page that names their start pages', { timeout: 180_000 }, async () => {
  const page = await signedInPage(stack, owner);
  await page.goto(`${stack.site.url}/project/${projectId}/script`);
  await page.locator('.screenplay-editor .ProseMirror').waitFor();
  await page.getByRole('button', { name: 'Share', exact: true }).click();
  await page.getByRole('button', { name: 'Combine with other documents…' }).click();

  // The page's own document comes checked, the shot list is offered beside it.
  const shotlist = page.getByRole('button', { name: 'Shot list', exact: true });
  const script = page.getByRole('button', { name: 'Script', exact: true });
  await shotlist.waitFor();
  assert.equal(await shotlist.getAttribute('aria-pressed'), 'false');
  assert.equal(await script.getAttribute('aria-pressed'), 'true');
  await shotlist.click();

  const downloaded = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Download combined PDF (2)' }).click();
  const download = await downloaded;
  assert.equal(download.suggestedFilename(), 'Night-Ferry-combined.pdf');
  const file = await savedDownload(download);
  await page.getByText('Combined PDF exported', { exact: true }).waitFor();

  const parts = await exportHistory();
  assert.ok(parts.shotlist >= 1 && parts.script > 3, JSON.stringify(parts));
  assert.equal(parts['bundle-cover'], 1);
  const { PDFDocument } = await importFromWeb('pdf-lib/cjs/index.js');
  const pdf = await PDFDocument.load(await readFile(file));
  assert.equal(pdf.getPageCount(), 1 + parts.shotlist + parts.script);

  const pages = (await run('pdftotext', ['-layout', file, '-'])).stdout.split('\f');
  const [contents] = pages;
  assert.match(contents, /Contents/);
  assert.match(contents, /Night Ferry/);
  assert.match(contents, new RegExp(`${1 + parts.shotlist + parts.script} pages`));
  assert.match(contents, /Shot List\s+2\b/);
  assert.match(contents, /Storyboard cards, 2 shots/);
  assert.match(contents, new RegExp(`Script\\s+${2 + parts.shotlist}\\b`));

  // The shot list's pages come first, with the cast and custom fields the project holds (read in
  // reading order, as its narrow columns wrap).
  const flowing = (await run('pdftotext', [file, '-'])).stdout.split('\f');
  const shotPages = flowing.slice(1, 1 + parts.shotlist).join('\n');
  assert.match(shotPages, /INT\. Ferry deck · Night · Ferry/);
  assert.match(shotPages, /Mara\s+\(Ida\s+Voss\)/);
  assert.match(shotPages, /Weather/);
  assert.match(shotPages, /Sea\s+fog/);
  // The script starts on the page the contents name, with its first scene.
  assert.doesNotMatch(pages[parts.shotlist], /INT\. FERRY DECK - NIGHT/);
  assert.match(pages[1 + parts.shotlist], /INT\. FERRY DECK - NIGHT/);
});
