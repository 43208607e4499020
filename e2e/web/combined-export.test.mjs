// The combined export of the real app page against a real backend: from the script page's Export
// panel the owner joins the project's shot list and screenplay into one PDF, and the file holds
// the contents page naming where each part starts, then the parts' own pages in list order. From
// the gear page a project's published call sheet, shooting schedule and gear list join the same way;
// a call sheet that was never published is listed but cannot be chosen.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { nativeSnapshot } from './support/callsheetSnapshot.mjs';
import { savedDownload } from './support/downloads.mjs';
import { insertedId, ok } from './support/rows.mjs';
import { clientOf, projectWithMembers, projectWithScenes, signedInPage, signedInUser, startStack } from './support/stack.mjs';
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
  const project = await projectWithScenes(stack.backend, owner, 'Night Ferry', [
    {
      name: 'Ferry deck',
      setting: 'INT',
      time_of_day: 'Night',
      location_name: 'Ferry',
      shots: [{ shot_number: '1A', description: 'Rail at night' }],
    },
    {
      name: 'Pier',
      setting: 'EXT',
      time_of_day: 'Dawn',
      location_name: 'Harbour',
      shots: [{ shot_number: '2A', description: 'Ropes thrown' }],
    },
  ]);
  projectId = project.projectId;
  const shots = project.shotIds;
  const insert = async (table, rows) => {
    const { data, error } = await admin.from(table).insert(rows).select('id');
    assert.ifError(error);
    return data.map((row) => row.id);
  };
  await insert('scripts', { project_id: projectId, raw_content: SCREENPLAY, created_by: owner.userId });
  const [castId] = await insert('project_cast', { project_id: projectId, character_name: 'Mara', actor_name: 'Ida Voss' });
  await insert('shot_cast_links', { project_id: projectId, shot_id: shots[0], cast_id: castId });
  const [fieldId] = await insert('shot_custom_fields', { project_id: projectId, key: 'weather_1', label: 'Weather', position: 1 });
  await insert('shot_custom_field_values', { project_id: projectId, shot_id: shots[1], field_id: fieldId, value_text: 'Sea fog' });
});

after(async () => {
  await stack?.stop();
});

async function exportHistory(project = projectId) {
  const { data, error } = await admin.from('pdf_exports').select('page_type, page_count').eq('project_id', project);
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
  // Each scene's beats are one action paragraph: at least a page a scene.
  assert.ok(parts.shotlist >= 1 && parts.script >= 3, JSON.stringify(parts));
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

test('a published call sheet, the shooting schedule and the gear list join from the gear page', { timeout: 180_000 }, async () => {
  const harbour = await projectWithMembers(stack.backend, owner, 'Harbour Lights');
  const [pier] = ok(
    await admin
      .from('scenes')
      .insert({ project_id: harbour, name: 'Quay wall', setting: 'EXT', time_of_day: 'Dawn', location_name: 'Harbour', position: 1 })
      .select('id'),
  ).map((row) => row.id);
  const dayId = await insertedId(admin, 'shoot_days', {
    project_id: harbour,
    date: '2031-03-04',
    label: 'Quay day',
    general_call_time: '06:00',
  });
  ok(await admin.from('shoot_day_scenes').insert({ project_id: harbour, shoot_day_id: dayId, scene_id: pier, order_index: 0 }));
  ok(
    await admin
      .from('shoot_day_events')
      .insert({ project_id: harbour, shoot_day_id: dayId, kind: 'lunch', label: 'Harbour lunch', duration_minutes: 30, order_index: 1 }),
  );
  ok(
    await admin.from('project_equipment').insert([
      { project_id: harbour, name: 'SkyPanel S60', category: 'lighting', quantity: 2 },
      { project_id: harbour, name: 'ARRI Alexa Mini LF', category: 'camera', quantity: 1 },
    ]),
  );
  const sheetId = await insertedId(admin, 'callsheets', { project_id: harbour, title: 'Harbour Day' });

  const page = await signedInPage(stack, owner);
  await page.goto(`${stack.site.url}/project/${harbour}/gear`);
  await page.getByText('SkyPanel S60').waitFor();
  await page.getByRole('banner').getByRole('button', { name: 'Share', exact: true }).click();
  const list = page.getByRole('list', { name: 'Documents to combine' });
  const item = (name) => list.getByRole('button', { name, exact: true });
  const openCombine = async () => {
    await page.getByRole('button', { name: 'Combine with other documents…' }).click();
    await item('Gear list').waitFor();
  };

  // Never published: the call sheet is listed with what to do, and cannot be chosen.
  await openCombine();
  await list.getByText('Publish the callsheet first to include it').waitFor();
  assert.equal(await item('Callsheet').isDisabled(), true);
  assert.equal(await item('Gear list').getAttribute('aria-pressed'), 'true');
  assert.equal(await item('Shooting schedule').getAttribute('aria-pressed'), 'false');
  // Without a shot list or a script those parts are not offered at all.
  assert.equal(await item('Shot list').count(), 0);
  assert.equal(await item('Script').count(), 0);

  const ownerClient = await clientOf(stack.backend, owner);
  ok(await ownerClient.rpc('publish_callsheet_version', { p_callsheet_id: sheetId, p_snapshot: nativeSnapshot('Harbour Day') }));
  await page.getByRole('button', { name: 'Cancel', exact: true }).click();
  await openCombine();
  await item('Callsheet').click();
  await item('Shooting schedule').click();

  const downloaded = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Download combined PDF (3)' }).click();
  const file = await savedDownload(await downloaded);
  await page.getByText('Combined PDF exported', { exact: true }).waitFor();

  const parts = await exportHistory(harbour);
  assert.ok(parts['visual-callsheet'] >= 1 && parts.schedule >= 1 && parts.gearlist >= 1, JSON.stringify(parts));
  const total = 1 + parts['visual-callsheet'] + parts.schedule + parts.gearlist;
  const { PDFDocument } = await importFromWeb('pdf-lib/cjs/index.js');
  assert.equal((await PDFDocument.load(await readFile(file))).getPageCount(), total);

  const pages = (await run('pdftotext', ['-layout', file, '-'])).stdout.split('\f');
  const [contents] = pages;
  const scheduleStart = 2 + parts['visual-callsheet'];
  const gearStart = scheduleStart + parts.schedule;
  assert.match(contents, /Harbour Lights/);
  assert.match(contents, new RegExp(`${total} pages`));
  assert.match(contents, /Call Sheet\s+2\b/);
  assert.match(contents, /Roster, schedule, locations/);
  assert.match(contents, new RegExp(`Schedule\\s+${scheduleStart}\\b`));
  assert.match(contents, /Compact, 1 day\b/);
  assert.match(contents, new RegExp(`Gear List\\s+${gearStart}\\b`));
  assert.match(contents, /2 items by category/);

  // Each part's pages where the contents say, in list order: the sheet, the day, the gear.
  const partPages = (start, count) => pages.slice(start - 1, start - 1 + count).join('\n');
  assert.match(partPages(2, parts['visual-callsheet']), /Harbour Day/i);
  const schedulePages = partPages(scheduleStart, parts.schedule);
  assert.match(schedulePages, /Shooting schedule · 1 day/);
  // The project never chose a time format: the schedule prints the app's 24-hour default, and
  // names the day once, with its date as dd/MM/yyyy.
  assert.match(schedulePages, /Day 1 · 04\/03\/2031 · Quay day · Call 06:00/);
  assert.match(schedulePages, /EXT\. Quay wall/);
  assert.match(schedulePages, /Harbour lunch/);
  const gearPages = partPages(gearStart, parts.gearlist);
  assert.ok(
    gearPages.indexOf('ARRI Alexa Mini LF') >= 0 && gearPages.indexOf('ARRI Alexa Mini LF') < gearPages.indexOf('SkyPanel S60'),
    gearPages,
  );
});
