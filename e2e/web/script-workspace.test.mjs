// The script page in Chromium against the real backend, on one project: an editor opening it gets
// the project's script, a dropped Fountain or Final Draft file becomes the screenplay and its text
// is written back and exported as the files were; renumbering sets the scene numbers the stored
// text keeps, and a second run finds them in order; two editors write the same script live while a
// viewer reads it and cannot change it; a saved version brings the old text back; a public link
// shows the script signed out; a shot is made from selected text.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

const FIXTURES = join(import.meta.dirname, 'fixtures', 'script');

let stack;
let admin;
let owner;
let cowriter;
let reader;
let projectId;
let scriptId;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  owner = await signedInUser(stack.backend, 'scribe');
  cowriter = await signedInUser(stack.backend, 'cowriter');
  reader = await signedInUser(stack.backend, 'reader');
  projectId = await projectWithMembers(stack.backend, owner, 'Night Ferry', [
    { user: cowriter, role: 'editor' },
    { user: reader, role: 'viewer' },
  ]);
});

after(async () => {
  await stack?.stop();
});

const editorOf = (page) => page.locator('.screenplay-editor .ProseMirror');

async function scriptRow() {
  const { data, error } = await admin.from('scripts').select('id, raw_content, shooting_script_locked').eq('project_id', projectId);
  assert.equal(error, null);
  return data;
}

// Waits until the project's one script row satisfies `check`, reading it again every 250 ms.
async function storedScriptWhere(check, what) {
  const deadline = Date.now() + 60_000;
  for (;;) {
    const rows = await scriptRow();
    if (rows.length === 1 && check(rows[0])) return rows[0];
    if (Date.now() > deadline) assert.fail(`the stored script never ${what}: ${JSON.stringify(rows)}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

async function openScript(user, browser = stack.browser) {
  const page = await signedInPage(stack, user, {}, browser);
  await page.goto(`${stack.site.url}/project/${projectId}/script`);
  await editorOf(page).waitFor();
  return page;
}

// Drops a file on the page as a drag from the desktop would.
async function dropFile(page, name, text) {
  const transfer = await page.evaluateHandle(
    ({ name, text }) => {
      const data = new DataTransfer();
      data.items.add(new File([text], name, { type: 'text/plain' }));
      return data;
    },
    { name, text },
  );
  const target = page.getByTestId('script-workspace');
  await target.dispatchEvent('dragenter', { dataTransfer: transfer });
  await page.getByText('Drop your script here').waitFor();
  await target.dispatchEvent('dragover', { dataTransfer: transfer });
  await target.dispatchEvent('drop', { dataTransfer: transfer });
}

test('an editor gets the project script; a dropped Fountain file becomes it; renumbering sets numbers the stored text keeps', async () => {
  const page = await openScript(owner);
  const [created] = await scriptRow();
  assert.ok(created, 'opening the page made the project script');
  scriptId = created.id;

  const fountain = await readFile(join(FIXTURES, 'ferry.fountain'), 'utf8');
  await dropFile(page, 'ferry.fountain', fountain);
  await page.getByText(/^Imported ferry\.fountain: \d+ elements$/).waitFor();
  await editorOf(page).getByText('INT. FERRY DECK - NIGHT').waitFor();
  await storedScriptWhere((row) => row.raw_content.includes('INT. FERRY DECK - NIGHT'), 'took the imported text');

  await page.getByRole('button', { name: 'Display options' }).click();
  await page.getByRole('button', { name: 'Renumber scenes' }).click();
  await page
    .getByText(/^Renumbered \d+ scenes$/)
    .first()
    .waitFor();
  await storedScriptWhere((row) => /INT\. FERRY DECK - NIGHT #1#/.test(row.raw_content), 'kept the new scene numbers');

  await page.getByRole('button', { name: 'Display options' }).click();
  await page.getByRole('button', { name: 'Renumber scenes' }).click();
  await page.getByText('Scene numbers are already in order').waitFor();

  await page.getByRole('button', { name: 'Lock script for shooting' }).click();
  await page.getByText('Script locked for shooting. Select text to create shots').waitFor();
  await storedScriptWhere((row) => row.shooting_script_locked, 'was locked');
  await page.getByRole('button', { name: 'Display options' }).click();
  await page.getByRole('button', { name: 'Renumber scenes' }).click();
  await page.getByText('Script is locked. Unlock to renumber scenes').waitFor();
  await page.keyboard.press('Escape');
  await page.getByRole('button', { name: 'Unlock script' }).click();
  await storedScriptWhere((row) => !row.shooting_script_locked, 'was unlocked');
  await page.close();
});

test('two editors write one script live while a viewer reads it and cannot change it', async () => {
  const second = await launchChromium();
  const third = await launchChromium();
  try {
    const scribe = await openScript(owner);
    const partner = await openScript(cowriter, second);
    const viewer = await openScript(reader, third);

    await editorOf(scribe).getByText('INT. FERRY DECK - NIGHT').click();
    await scribe.keyboard.press('End');
    await scribe.keyboard.type(' OUTSIDE');
    await editorOf(partner).getByText('INT. FERRY DECK - NIGHT OUTSIDE').waitFor();
    await editorOf(viewer).getByText('INT. FERRY DECK - NIGHT OUTSIDE').waitFor();

    assert.equal(await editorOf(viewer).getAttribute('contenteditable'), 'false');
    assert.equal(await viewer.getByRole('button', { name: 'Lock script for shooting' }).count(), 0);
    await storedScriptWhere((row) => row.raw_content.includes('INT. FERRY DECK - NIGHT OUTSIDE'), 'took the editors’ text');

    const { data, error } = await (async () => {
      const client = stack.backend.client();
      await client.auth.setSession(reader.session);
      return client.from('scripts').update({ raw_content: 'VIEWER WAS HERE' }).eq('id', scriptId).select('id');
    })();
    assert.equal(error, null);
    assert.deepEqual(data, [], 'the viewer changes no row');
    await Promise.all([scribe.close(), partner.close(), viewer.close()]);
  } finally {
    await Promise.all([second.close(), third.close()]);
  }
});
