// A screenplay written elsewhere, dropped on the script page in Chromium against the real backend
// and PDF service: a speech that opens with a lyric imports, the file's title page becomes the
// script's title page, and the PDF prints the title page and the script without the sections,
// synopses, notes and boneyard the file carries.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { savedDownload } from './support/downloads.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { dropScriptFile } from './support/scriptDrop.mjs';

const run = promisify(execFile);
const SAMPLE = join(import.meta.dirname, '../../web/src/features/script/model/__tests__/fixtures/birthdayParty.fountain');

let stack;
let admin;
let writer;
let projectId;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  writer = await signedInUser(stack.backend, 'importer');
  projectId = await projectWithMembers(stack.backend, writer, 'Birthday Party');
});

after(async () => {
  await stack?.stop();
});

// The project's stored title page once it has a title, read again every 250 ms for up to a minute.
async function storedTitlePage() {
  const deadline = Date.now() + 60_000;
  for (;;) {
    const { data } = await admin
      .from('layout_blocks')
      .select('content_html')
      .eq('project_id', projectId)
      .eq('page_key', 'script')
      .eq('type', 'title-page');
    const page = data?.length === 1 ? JSON.parse(data[0].content_html) : null;
    if (page?.title) return page;
    if (Date.now() > deadline) assert.fail(`the title page was never stored: ${JSON.stringify(data)}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

test('a Fountain file from elsewhere imports whole, takes its title page along and prints only what prints', async () => {
  const page = await signedInPage(stack, writer);
  const editor = page.locator('.screenplay-editor .ProseMirror');
  await page.goto(`${stack.site.url}/project/${projectId}/script`);
  await editor.waitFor();

  await dropScriptFile(page, 'birthdayParty.fountain', await readFile(SAMPLE, 'utf8'));
  await page.getByText(/^Imported birthdayParty\.fountain: \d+ elements$/).waitFor();
  await editor.getByText('Happy birthday to you!').first().waitFor();
  assert.equal(await page.getByText(/Please submit an issue/).count(), 0);

  const titlePage = await storedTitlePage();
  assert.deepEqual(
    { title: titlePage.title, authors: titlePage.authors, basedOn: titlePage.basedOn, leftContact: titlePage.leftContact },
    {
      title: 'THE BIRTHDAY PARTY',
      authors: ['Ada Quill'],
      basedOn: 'Based on a family story',
      leftContact: 'Quill Pictures\n12 Mill Lane\nada@example.com',
    },
  );

  await page.getByRole('button', { name: 'Share', exact: true }).click();
  await page.getByRole('combobox', { name: 'Export format' }).click();
  await page.getByRole('option', { name: 'PDF' }).click();
  const [download] = await Promise.all([
    page.waitForEvent('download', { timeout: 120_000 }),
    page.getByRole('button', { name: /^Export( PDF)?$/ }).click(),
  ]);
  assert.equal(download.suggestedFilename(), 'THE BIRTHDAY PARTY.pdf');
  const pages = (await run('pdftotext', ['-layout', await savedDownload(download), '-'])).stdout.split('\f');
  assert.match(pages[0], /THE BIRTHDAY PARTY/);
  assert.match(pages[0], /Ada Quill/);
  const script = pages.slice(1).join('\n');
  for (const printed of ['INT. KITCHEN - NIGHT', "HARRY (V.O.) (CONT'D)", 'Happy birthday to you!', 'HAPPY', 'CLOSE ON THE CAKE']) {
    assert.ok(script.includes(printed), `the PDF has no "${printed}": ${script}`);
  }
  for (const unprinted of ['Act One', 'McCabe sings', 'Check the candle count', 'An older beat', 'Title:', '~']) {
    assert.ok(!script.includes(unprinted), `the PDF prints "${unprinted}": ${script}`);
  }
  // A cue stands at the cue's indent, not at the action's left edge.
  assert.match(script, /^ {10,}HARRY \(V\.O\.\) \(CONT'D\)$/m);
  await page.close();
});
