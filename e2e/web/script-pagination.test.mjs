// One pagination for the screenplay, in Chromium against the real backend and PDF service: real
// Fountain scripts opened on the script page break into pages at the same lines as the PDF the
// page exports, page for page, on US Letter and on A4; so do the made-up 120-page script of the
// page-count tests, whose long paragraphs and speeches split across pages, and full pages
// carrying a note or a line with a note inside it, which only the screen shows.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { savedDownload } from './support/downloads.mjs';
import { importFromWeb, webRoot } from './support/webPackages.mjs';
import { ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

const run = promisify(execFile);
const FIXTURES = join(import.meta.dirname, '../../web/src/features/script/model/__tests__/fixtures');
const FIXTURE_SCRIPTS = ['brick_and_steel.fountain', 'birthdayParty.fountain', 'nightShift.fountain'];

// The page-count tests' generated script, read from its TypeScript module.
async function sampleScreenplay() {
  const { transform } = await importFromWeb('rolldown/dist/experimental-index.mjs');
  const path = join(webRoot, 'src/test/sampleScreenplay.ts');
  const { code } = await transform(path, await readFile(path, 'utf8'));
  return (await import(`data:text/javascript,${encodeURIComponent(code)}`)).sampleScreenplay();
}

const SCRIPTS = [
  ...FIXTURE_SCRIPTS.map((name) => ({ name, text: () => readFile(join(FIXTURES, name), 'utf8') })),
  { name: 'the generated 120-page script', text: sampleScreenplay },
  {
    // A note, shown on screen only, above the two lines that fill the page to its last line.
    name: 'a full page with a note on it',
    text: async () =>
      [
        Array.from({ length: 49 }, (_, line) => `Line ${line + 1}.`).join('\n'),
        '[[Keep the hum under it.]]',
        'INT. HALL - DAY',
        'She waits.',
      ].join('\n\n'),
  },
  {
    // A line that fits the printed line only without its note, above the two lines that fill
    // the page to its last line.
    name: 'a full page with a note inside a line',
    text: async () =>
      [
        Array.from({ length: 47 }, (_, line) => `Line ${line + 1}.`).join('\n'),
        'She crosses the hall, slow, [[Keep the hum under it.]] and stops at the door.',
        'INT. HALL - DAY',
        'She waits.',
      ].join('\n\n'),
  },
];

// The page sizes the script's PDF export offers, as the display options name them.
const PAGE_SIZES = [
  { id: 'letter', label: 'US Letter', paper: /^Page size:.*\(letter\)/m },
  { id: 'a4', label: 'A4', paper: /^Page size:.*\(A4\)/m },
];

let stack;
let admin;
let writer;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  writer = await signedInUser(stack.backend, 'paginator');
});

after(async () => {
  await stack?.stop();
});

// A line's words; the parentheses of a parenthetical are drawn by the page's style on screen, so
// they are left out on both sides.
const squeeze = (text) => text.replace(/\s+/g, ' ').trim();
const words = (text) => squeeze(text.replace(/[()]/g, ''));

// The first printed line of every page after the first, as the script page draws its page
// breaks: the first line of a block that starts a page, or the line a fold cuts a block at.
function screenPageStarts() {
  const editor = document.querySelector('.screenplay-editor .ProseMirror');
  // The block's printed characters (not the page's own widgets) with the top of their line.
  const characters = (block) => {
    const walker = document.createTreeWalker(block, NodeFilter.SHOW_TEXT, {
      acceptNode: (node) => (node.parentElement.closest('[contenteditable="false"]') ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT),
    });
    const found = [];
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      for (let i = 0; i < node.data.length; i += 1) {
        const range = document.createRange();
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        const rect = [...range.getClientRects()].find((box) => box.width > 0);
        if (rect) found.push({ character: node.data[i], top: rect.top });
      }
    }
    return found;
  };
  // The block's line at that top, or its first line.
  const lineAt = (block, top) => {
    const found = characters(block);
    const line = top ?? found[0]?.top;
    return found
      .filter((entry) => Math.abs(entry.top - line) < 4)
      .map((entry) => entry.character)
      .join('');
  };
  const starts = [];
  for (const mark of editor.querySelectorAll('.screenplay-page-break-spacer, .screenplay-page-fold')) {
    const page = Number(mark.dataset.pageNumber);
    if (mark.classList.contains('screenplay-page-fold')) {
      starts.push({ page, text: lineAt(mark.parentElement, mark.getBoundingClientRect().top) });
      continue;
    }
    starts.push({ page, text: lineAt(mark, null) });
  }
  return starts.sort((a, b) => a.page - b.page);
}

// The first line of each PDF page after the first that is the script's own: not the page
// number, not a speaker's "(CONT'D)" line, with the scene numbers in the margins taken off.
function pdfPageStarts(pages) {
  return pages.slice(1).map((text, index) => {
    const lines = text
      .split('\n')
      .map((line) => squeeze(line))
      .filter((line) => line !== '' && !/^\d+\.$/.test(line) && !/\(CONT'D\)$/.test(line));
    return { page: index + 2, text: words((lines[0] ?? '').replace(/^(\S+) (.*) \1$/, '$2')) };
  });
}

for (const size of PAGE_SIZES) {
  for (const { name, text: scriptText } of SCRIPTS) {
    test(`${name} breaks into the same ${size.label} pages on screen and in its PDF`, { timeout: 240_000 }, async (t) => {
      const projectId = await projectWithMembers(stack.backend, writer, `${name} (${size.label})`);
      const text = await scriptText();
      ok(await admin.from('scripts').insert({ project_id: projectId, title: name, raw_content: text, created_by: writer.userId }));
      const page = await signedInPage(stack, writer);
      await page.setViewportSize({ width: 1600, height: 1000 });
      await page.goto(`${stack.site.url}/project/${projectId}/script`);
      await page.locator('.screenplay-editor .ProseMirror').waitFor();
      const status = page.getByText(/^\d+ pages?$/);
      await status.waitFor();
      await page.evaluate(() => document.fonts.ready);
      await page.getByRole('button', { name: 'Display options' }).click();
      const pageSize = page.getByRole('combobox', { name: 'Page size' });
      if ((await pageSize.inputValue()) !== size.id) await pageSize.selectOption(size.id);
      await page.keyboard.press('Escape');

      await page.getByRole('button', { name: 'Share', exact: true }).click();
      await page.getByRole('combobox', { name: 'Export format' }).click();
      await page.getByRole('option', { name: 'PDF' }).click();
      await page.getByRole('tablist', { name: 'Page size' }).getByRole('tab', { name: size.label, exact: true }).click();
      const [download] = await Promise.all([
        page.waitForEvent('download', { timeout: 120_000 }),
        page.getByRole('button', { name: /^Export( PDF)?$/ }).click(),
      ]);
      const file = await savedDownload(download);
      assert.match((await run('pdfinfo', [file])).stdout, size.paper);
      const printed = (await run('pdftotext', ['-layout', file, '-'])).stdout.split('\f').filter((sheet) => sheet.trim());
      const pdf = pdfPageStarts(printed);

      // The page count settles once the engine has measured the loaded fonts.
      const deadline = Date.now() + 60_000;
      let screen = await page.evaluate(screenPageStarts);
      while (screen.length !== pdf.length && Date.now() < deadline) {
        await new Promise((resolve) => setTimeout(resolve, 250));
        screen = await page.evaluate(screenPageStarts);
      }
      assert.equal(await status.textContent(), `${printed.length} page${printed.length === 1 ? '' : 's'}`);
      assert.deepEqual(
        screen.map((start) => ({ page: start.page, text: words(start.text) })),
        pdf,
      );
      t.diagnostic(`${printed.length} ${size.label} page${printed.length === 1 ? '' : 's'} on screen and in the PDF`);
      await page.close();
    });
  }
}
