// The script page in Chromium against the real backend, on one project: an editor opening it gets
// the project's script; a dropped Fountain or Final Draft file becomes the screenplay and exports
// as the fixtures expect; renumbering sets scene numbers the stored text keeps, and a second run
// finds them in order; a saved version brings its text back; a public link shows the script
// signed out; two editors write the script live while a viewer reads it and cannot change it; the
// script's cues join the cast, and a shot made from selected text is linked to its speaker.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import { savedDownload } from './support/downloads.mjs';
import { assertApart } from './support/layout.mjs';
import { projectWithScenes, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { dropScriptFile } from './support/scriptDrop.mjs';

const FIXTURES = join(import.meta.dirname, 'fixtures', 'script');
const fixture = (name) => readFile(join(FIXTURES, name), 'utf8');

let stack;
// The second and third users' browser: a context of its own for each of them.
let others;
let admin;
let owner;
let cowriter;
let reader;
let projectId;

before(async () => {
  [stack, others] = await Promise.all([startStack(), launchChromium()]);
  admin = stack.backend.serviceClient();
  [owner, cowriter, reader] = await Promise.all(['scribe', 'cowriter', 'reader'].map((name) => signedInUser(stack.backend, name)));
  const members = [
    { user: cowriter, role: 'editor' },
    { user: reader, role: 'viewer' },
  ];
  ({ projectId } = await projectWithScenes(stack.backend, owner, 'Harbour Watch', [{ name: 'LIGHTHOUSE STAIRS' }], { members }));
});

after(async () => {
  await others?.close();
  await stack?.stop();
});

const editorOf = (page) => page.locator('.screenplay-editor .ProseMirror');

async function projectScript() {
  const { data, error } = await admin.from('scripts').select('id, raw_content, shooting_script_locked').eq('project_id', projectId);
  assert.equal(error, null);
  assert.equal(data.length, 1, 'the project has one script');
  return data[0];
}

// The project's script once `check` holds for it, read again every 250 ms for up to a minute.
async function storedScriptWhere(check, what) {
  const deadline = Date.now() + 60_000;
  for (;;) {
    const { data } = await admin.from('scripts').select('id, raw_content, shooting_script_locked').eq('project_id', projectId);
    if (data?.length === 1 && check(data[0])) return data[0];
    if (Date.now() > deadline) assert.fail(`the stored script never ${what}: ${JSON.stringify(data)}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

async function openScript(user, browser = stack.browser) {
  const page = await signedInPage(stack, user, {}, browser);
  await page.goto(`${stack.site.url}/project/${projectId}/script`);
  await editorOf(page).waitFor();
  return page;
}

// The file the top bar's Export panel saves in the given format.
async function exported(page, format) {
  await page.getByRole('button', { name: 'Share', exact: true }).click();
  await page.getByRole('combobox', { name: 'Export format' }).click();
  await page.getByRole('option', { name: format }).click();
  const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: /^Export( PDF)?$/ }).click()]);
  await page.keyboard.press('Escape');
  return readFile(await savedDownload(download), 'utf8');
}

async function renumber(page) {
  await page.getByRole('button', { name: 'Display options' }).click();
  await page.getByRole('button', { name: 'Renumber scenes' }).click();
}

test('a dropped Fountain file becomes the script and exports as it came; renumbering keeps its numbers; the lock holds', async () => {
  const page = await openScript(owner);
  await projectScript();

  await dropScriptFile(page, 'harbour-watch.fountain', await fixture('harbour-watch.fountain'));
  await page.getByText(/^Imported harbour-watch\.fountain: \d+ elements$/).waitFor();
  await editorOf(page).getByText('INT. HARBOUR OFFICE - NIGHT').waitFor();
  // The word and page count stays clear of the script's lines: outside the editor's scrolled view.
  const status = page.getByTestId('script-status-bar');
  await status.getByText(/^\d+ words$/).waitFor();
  await assertApart(status, page.locator('div:has(> .screenplay-editor)'), "the status bar and the script's view");
  assert.equal(await exported(page, 'Fountain (.fountain)'), await fixture('expected/fountain-import.fountain'));
  assert.equal(await exported(page, 'Final Draft (.fdx)'), await fixture('expected/fountain-import.fdx'));

  await renumber(page);
  await page.getByText('Renumbered 2 scenes').first().waitFor();
  const stored = await storedScriptWhere((row) => row.raw_content.includes('EXT. PIER - CONTINUOUS #2#'), 'kept the new scene numbers');
  assert.match(stored.raw_content, /INT\. HARBOUR OFFICE - NIGHT #1#/);
  await renumber(page);
  await page.getByText('Scene numbers are already in order').first().waitFor();

  await page.getByRole('button', { name: 'Lock script for shooting' }).click();
  await page.getByText('Script locked for shooting. Select text to create shots').waitFor();
  await storedScriptWhere((row) => row.shooting_script_locked, 'was locked');
  assert.equal(await editorOf(page).getAttribute('contenteditable'), 'false');
  await renumber(page);
  await page.getByText('Script is locked. Unlock to renumber scenes').first().waitFor();
  await page.keyboard.press('Escape');
  await page.getByRole('button', { name: 'Unlock script' }).click();
  await storedScriptWhere((row) => !row.shooting_script_locked, 'was unlocked');
  await page.close();
});

test('a dropped Final Draft file replaces the script, keeps the old text as a version and exports as it came', async () => {
  const page = await openScript(owner);
  await editorOf(page).getByText('INT. HARBOUR OFFICE - NIGHT').waitFor();
  await dropScriptFile(page, 'harbour-watch.fdx', await fixture('harbour-watch.fdx'));
  await page.getByText(/^Imported harbour-watch\.fdx: \d+ elements$/).waitFor();
  await editorOf(page).getByText('INT. LIGHTHOUSE STAIRS - DAWN').waitFor();
  assert.equal(await exported(page, 'Final Draft (.fdx)'), await fixture('expected/fdx-import.fdx'));
  assert.equal(await exported(page, 'Fountain (.fountain)'), await fixture('expected/fdx-import.fountain'));

  const { id } = await projectScript();
  const kept = await admin.from('script_snapshots').select('name, content').eq('script_id', id).eq('origin', 'import');
  assert.equal(kept.error, null);
  assert.ok(
    kept.data.some((row) => row.content.includes('INT. HARBOUR OFFICE - NIGHT')),
    'the text before the import is a version',
  );
  await storedScriptWhere((row) => row.raw_content.includes('INT. LIGHTHOUSE STAIRS - DAWN'), 'took the imported text');
  await page.close();
});

test('a saved version brings its text back', async () => {
  const page = await openScript(owner);
  await page.getByRole('tab', { name: 'Drafts' }).click();
  await page.getByRole('button', { name: 'Save version' }).click();
  await page.getByLabel('Version name').fill('Lighthouse draft');
  await page.getByLabel('Version name').press('Enter');
  await page.getByText('Version saved').waitFor();

  await editorOf(page).getByText('Fog swallows the light.').click();
  await page.keyboard.press('End');
  await page.keyboard.type(' A gull screams.');
  await storedScriptWhere((row) => row.raw_content.includes('A gull screams.'), 'took the new line');

  await page.getByRole('button', { name: 'Preview Lighthouse draft' }).click();
  await page.getByRole('button', { name: 'Restore this version' }).click();
  await page.getByText('Version restored').waitFor();
  await editorOf(page).getByText('swallows the light.', { exact: false }).waitFor();
  assert.equal(await editorOf(page).getByText('A gull screams.').count(), 0);
  await storedScriptWhere((row) => !row.raw_content.includes('A gull screams.'), 'went back to the version');
  await page.close();
});

test('a public link shows the script to a reader who is not signed in', async () => {
  const page = await openScript(owner);
  await page.getByRole('button', { name: 'Manage team' }).click();
  await page.getByRole('tab', { name: 'Share Links' }).click();
  await page.getByTitle('Public script link').click();
  const { id } = await projectScript();
  // The page makes the link, then freezes the script into it; the link shows nothing before that.
  let token = null;
  for (const deadline = Date.now() + 60_000; !token;) {
    const links = await admin.from('script_shares').select('token').eq('script_id', id).eq('is_active', true).not('shared_at', 'is', null);
    token = links.data?.[0]?.token ?? null;
    if (!token && Date.now() > deadline) assert.fail('no link was made');
    if (!token) await new Promise((resolve) => setTimeout(resolve, 250));
  }
  await page.close();

  const signedOut = await others.newContext();
  const outsider = await signedOut.newPage();
  outsider.setDefaultTimeout(60_000);
  await outsider.goto(`${stack.site.url}/share/script/${token}`);
  await outsider.getByText('INT. LIGHTHOUSE STAIRS - DAWN').waitFor();
  await outsider.getByText('The lamp & the horn, both.').waitFor();
  await signedOut.close();
});

test('two editors write one script live while a viewer reads it and cannot change it', async () => {
  const [second, third] = await Promise.all([others.newContext(), others.newContext()]);
  try {
    const scribe = await openScript(owner);
    const partner = await openScript(cowriter, second);
    const viewer = await openScript(reader, third);
    await editorOf(viewer).getByText('INT. LIGHTHOUSE STAIRS - DAWN').waitFor();

    await editorOf(scribe).getByText('EXT. LIGHTHOUSE GALLERY - DAWN').click();
    await scribe.keyboard.press('End');
    await scribe.keyboard.type(' LATER');
    await editorOf(partner).getByText('EXT. LIGHTHOUSE GALLERY - DAWN LATER').waitFor();
    await editorOf(viewer).getByText('EXT. LIGHTHOUSE GALLERY - DAWN LATER').waitFor();
    await editorOf(partner).getByText('swallows the light.', { exact: false }).click();
    await partner.keyboard.press('End');
    await partner.keyboard.type(' Gulls wheel.');
    await editorOf(scribe).getByText('swallows the light. Gulls wheel.', { exact: false }).waitFor();

    assert.equal(await editorOf(viewer).getAttribute('contenteditable'), 'false');
    assert.equal(await viewer.getByRole('button', { name: 'Lock script for shooting' }).count(), 0);
    const stored = await storedScriptWhere(
      (row) => row.raw_content.includes('DAWN LATER') && row.raw_content.includes('Gulls wheel.'),
      'took both editors’ text',
    );

    const client = stack.backend.client();
    await client.auth.setSession(reader.session);
    const attempt = await client.from('scripts').update({ raw_content: 'VIEWER WAS HERE' }).eq('id', stored.id).select('id');
    assert.deepEqual(attempt.data ?? [], [], 'the viewer changes no row');
    assert.equal((await projectScript()).raw_content, stored.raw_content);
    await Promise.all([scribe.close(), partner.close(), viewer.close()]);
  } finally {
    await Promise.all([second.close(), third.close()]);
  }
});

test('the cast follows the script’s cues, and a shot made from selected text is linked to its speaker', async () => {
  const page = await openScript(owner);
  const castNames = async () => {
    const { data, error } = await admin.from('project_cast').select('id, character_name').eq('project_id', projectId);
    assert.equal(error, null);
    return data;
  };
  let cast = [];
  for (const deadline = Date.now() + 60_000; !cast.some((row) => row.character_name === 'TOMAS');) {
    if (Date.now() > deadline) assert.fail(`the cue never joined the cast: ${JSON.stringify(cast)}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
    cast = await castNames();
  }

  const line = editorOf(page).getByText('The lamp & the horn, both.');
  await line.click({ clickCount: 3 });
  await page.getByRole('button', { name: 'Create Shot from selection' }).click();
  const dialog = page.getByRole('dialog', { name: 'Create Shot from Script' });
  await dialog.getByText('TOMAS', { exact: true }).waitFor();
  await dialog.getByLabel('Description').fill('Tomas calls up the stairs');
  await dialog.getByRole('combobox', { name: 'Scene' }).click();
  await page.getByRole('option', { name: 'LIGHTHOUSE STAIRS' }).click();
  await dialog.getByRole('button', { name: 'Create Shot' }).click();
  await dialog.waitFor({ state: 'hidden' });

  const shots = await admin.from('shots').select('id, description').eq('project_id', projectId);
  assert.equal(shots.error, null);
  assert.deepEqual(
    shots.data.map((shot) => shot.description),
    ['Tomas calls up the stairs'],
  );
  const tomas = cast.find((row) => row.character_name === 'TOMAS');
  for (const deadline = Date.now() + 60_000; ;) {
    const linked = await admin.from('shot_cast_links').select('cast_id').eq('shot_id', shots.data[0].id);
    if (linked.data?.some((row) => row.cast_id === tomas.id)) break;
    if (Date.now() > deadline) assert.fail('the shot was never linked to its speaker');
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  await page.close();
});
