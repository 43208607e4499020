// Rich documents in Debian's Chromium against the real backend: two members of one project open a
// never-edited document at the same moment, each in a browser context of its own, and get its
// stored blocks once; each sees the other's typing and presence; a table cell computes
// =SUM(A1:A3) for both; an embed and an equation are inserted from the slash menu; the document
// exports as Word and as PDF, and both files read back with the document's text.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import JSZip from 'jszip';

import { launchChromium } from './support/browser.mjs';
import { exportedFromSharePanel } from './support/downloads.mjs';
import { eventually, ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

const run = promisify(execFile);

let stack;
let browser;
let admin;
let owner;
let writer;
let projectId;

const text = (value) => [{ type: 'text', text: value, styles: {} }];
const STORED = {
  blocknote: {
    version: 1,
    snapshotAt: '2026-12-01T10:00:00.000Z',
    blocks: [
      { id: 'intro', type: 'paragraph', props: {}, content: text('Opening line of the treatment'), children: [] },
      {
        id: 'budget',
        type: 'table',
        props: {},
        content: {
          type: 'tableContent',
          rows: [{ cells: [text('1')] }, { cells: [text('2')] }, { cells: [text('3')] }, { cells: [text('total')] }],
        },
        children: [],
      },
    ],
  },
};

before(async () => {
  [stack, browser] = await Promise.all([startStack({ withBrowser: false }), launchChromium()]);
  admin = stack.backend.serviceClient();
  [owner, writer] = await Promise.all(['doc-owner', 'doc-writer'].map((name) => signedInUser(stack.backend, name)));
  projectId = await projectWithMembers(stack.backend, owner, 'Harbour Lights', [{ user: writer, role: 'editor' }]);
});

after(async () => {
  await browser?.close();
  await stack?.stop();
});

async function open(user, documentId) {
  const page = await signedInPage(stack, user, {}, browser);
  // The embed's frame and favicon point at public sites; this machine reaches none of them.
  await page.route(
    (url) => !['127.0.0.1', 'localhost'].includes(url.hostname),
    (route) => route.abort(),
  );
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${documentId}`);
  await editorOf(page).waitFor();
  return page;
}

const editorOf = (page) => page.getByTestId('rich-document-editor').locator('.bn-editor');

/** Types in a new paragraph after the one holding `anchor`. */
async function typeAfter(page, anchor, keys) {
  await editorOf(page).getByText(anchor).click();
  await page.keyboard.press('End');
  await page.keyboard.press('Enter');
  await page.keyboard.type(keys);
}

// A toolbar popover is drawn whole over the page: nothing (the bar, the sheet) covers its control.
async function assertTopmost(locator, what) {
  const hit = await locator.evaluate((element) => {
    const box = element.getBoundingClientRect();
    const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return top === element || element.contains(top) ? null : (top?.outerHTML.slice(0, 120) ?? 'nothing');
  });
  assert.equal(hit, null, `${what} is covered at its centre by ${hit}`);
}

async function exported(page, format) {
  const { path } = await exportedFromSharePanel(page, async () => {
    await page.getByRole('combobox', { name: 'Format' }).click();
    await page.getByRole('option', { name: format }).click();
  });
  return path;
}

test('two members edit one document together: seeded once, live edits and presence, a formula, an embed, an equation and its exports', async () => {
  const row = await admin
    .from('documents')
    .insert({ project_id: projectId, type: 'richdoc', title: 'Treatment', created_by: owner.userId, content: STORED })
    .select('id')
    .single();
  if (row.error) throw row.error;
  const documentId = row.data.id;

  const [ownerPage, writerPage] = await Promise.all([open(owner, documentId), open(writer, documentId)]);
  for (const page of [ownerPage, writerPage]) {
    await editorOf(page).getByText('Opening line of the treatment').waitFor();
    await page.getByRole('button', { name: '2 people in this document' }).waitFor();
  }
  const { count } = await admin
    .from('document_yjs_states')
    .select('seq', { count: 'exact', head: true })
    .eq('room', `richdoc:${documentId}`);
  assert.ok(count >= 1, 'the room was seeded');
  // Both opened a never-edited document at once; its blocks arrive once for each.
  for (const page of [ownerPage, writerPage]) assert.equal(await editorOf(page).getByText('Opening line of the treatment').count(), 1);
  assert.equal(await editorOf(ownerPage).locator('table').count(), 1);

  await typeAfter(ownerPage, 'Opening line of the treatment', 'Scene two happens at dawn');
  await editorOf(writerPage).getByText('Scene two happens at dawn').waitFor();
  await typeAfter(writerPage, 'Scene two happens at dawn', 'Writer adds the pier');
  await editorOf(ownerPage).getByText('Writer adds the pier').waitFor();

  // The total cell gets its formula from the selection toolbar; both see the result.
  await editorOf(ownerPage).locator('td').getByText('total').dblclick();
  await ownerPage.getByRole('button', { name: 'Formula for A4' }).click();
  const field = ownerPage.getByRole('textbox', { name: 'Formula in A4' });
  await field.fill('=SUM(A1:A3)');
  await assertTopmost(ownerPage.getByRole('button', { name: 'Calculate' }), "the formula form's Calculate button");
  await ownerPage.getByRole('button', { name: 'Calculate' }).click();
  for (const page of [ownerPage, writerPage]) await editorOf(page).getByLabel('Formula equals 6').waitFor();
  // The right-click menu offers the formula of the cell under the pointer.
  await editorOf(ownerPage).locator('td').first().click({ button: 'right' });
  await ownerPage.getByRole('menuitem', { name: 'Calculate A1' }).waitFor();
  await ownerPage.keyboard.press('Escape');

  // The slash list: grouped entries, the paragraph the cursor is in checked, aliases searched.
  await typeAfter(ownerPage, 'Writer adds the pier', '/');
  const commands = ownerPage.getByRole('listbox', { name: 'Insert block' });
  await commands.getByRole('group', { name: 'Basic Blocks' }).getByRole('option', { name: 'Paragraph Current block' }).waitFor();
  const highlighted = await editorOf(ownerPage).getAttribute('aria-activedescendant');
  assert.equal(await commands.locator(`[id="${highlighted}"]`).getAttribute('aria-selected'), 'true');
  await ownerPage.keyboard.type('img');
  await commands.getByRole('option', { name: 'Image' }).waitFor();
  assert.equal(await commands.getByRole('option').count(), 1);
  await ownerPage.keyboard.type('zz');
  await commands.getByText('No commands found').waitFor();
  for (let i = 0; i < 5; i += 1) await ownerPage.keyboard.press('Backspace');

  await ownerPage.keyboard.type('embed');
  await commands.getByRole('option', { name: 'Embed' }).click();
  await ownerPage.getByRole('textbox', { name: 'Embed URL' }).fill('youtu.be/dQw4w9WgXcQ');
  await ownerPage.keyboard.press('Enter');
  const frame = ownerPage.getByTestId('embed-frame').locator('iframe');
  await frame.waitFor();
  assert.equal(await frame.getAttribute('src'), 'https://www.youtube.com/embed/dQw4w9WgXcQ');
  await writerPage.getByTestId('embed-frame').waitFor();

  await typeAfter(ownerPage, 'Writer adds the pier', '/equation');
  await ownerPage.getByRole('option', { name: 'Equation' }).click();
  await ownerPage.getByRole('textbox', { name: 'LaTeX' }).fill('E = mc^2');
  await ownerPage.keyboard.press('Escape');
  await editorOf(ownerPage).locator('.katex').first().waitFor();
  await editorOf(writerPage).locator('.katex').first().waitFor();

  const docx = await JSZip.loadAsync(await readFile(await exported(ownerPage, 'Export as Word (.docx)')));
  const words = (await docx.file('word/document.xml').async('string')).replace(/<[^>]+>/g, '');
  for (const part of ['Opening line of the treatment', 'Scene two happens at dawn', 'Writer adds the pier', 'E = mc^2'])
    assert.ok(words.includes(part), part);
  assert.ok(words.includes('6'), 'the formula result');

  const pdfPath = await exported(ownerPage, 'Export as PDF');
  const { stdout } = await run('pdftotext', ['-layout', pdfPath, '-']);
  for (const part of ['Opening line of the treatment', 'Writer adds the pier', 'Treatment', 'youtu.be'])
    assert.ok(stdout.includes(part), part);

  await Promise.all([ownerPage.close(), writerPage.close()]);
});

// One red pixel.
const PIXEL = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==', 'base64');

test('a stored picture is cropped, resized by its handle and reset; dot points show one bullet per line', async () => {
  const row = await admin
    .from('documents')
    .insert({ project_id: projectId, type: 'richdoc', title: 'Stills', created_by: owner.userId })
    .select('id')
    .single();
  if (row.error) throw row.error;
  const documentId = row.data.id;
  const path = `project/${projectId}/documents/${documentId}/uploads/1-still.png`;
  assert.equal((await admin.storage.from('reelmark-assets').upload(path, PIXEL, { contentType: 'image/png' })).error, null);
  const dotted = (value, extra = {}) => ({ type: 'text', text: value, styles: { bulletedLines: true, ...extra } });
  const content = {
    blocknote: {
      version: 1,
      blocks: [
        { id: 'still', type: 'reelmark-image', props: { storagePath: path, alt: 'still', widthPct: 40 }, children: [] },
        // Two lines, the first cut into a plain and a bold run: two bullets, not three.
        {
          id: 'points',
          type: 'paragraph',
          props: {},
          content: [dotted('Wide '), dotted('shot\nClose', { bold: true }), dotted(' up')],
          children: [],
        },
      ],
    },
  };
  assert.equal((await admin.from('documents').update({ content }).eq('id', documentId)).error, null);
  const page = await open(owner, documentId);

  const bullets = editorOf(page).locator('.rk-bulleted-line');
  await page.waitForFunction(() => document.querySelectorAll('.bn-editor .rk-bulleted-line').length === 2);
  assert.deepEqual(await bullets.allTextContents(), ['•\u00a0', '•\u00a0']);

  const frame = editorOf(page).getByTestId('reelmark-image-frame');
  await page.waitForFunction(() => document.querySelector('[data-testid="reelmark-image-frame"] img')?.complete);
  const before = await frame.boundingBox();
  const fit = () => frame.locator('img').evaluate((img) => getComputedStyle(img).objectFit);

  await frame.hover();
  await frame.getByRole('button', { name: 'Crop image to frame' }).click();
  await frame.getByRole('button', { name: 'Show full image', pressed: true }).waitFor();
  assert.equal(await fit(), 'cover');

  const handle = frame.getByRole('button', { name: 'Resize image freely' });
  const grip = await handle.boundingBox();
  await page.mouse.move(grip.x + grip.width / 2, grip.y + grip.height / 2);
  await page.mouse.down();
  await page.mouse.move(grip.x - 4000, grip.y - 60, { steps: 4 });
  await page.mouse.up();
  const editorWidth = (await editorOf(page).locator('[data-content-type="reelmark-image"]').boundingBox()).width;
  await page.waitForFunction(
    ({ width }) => {
      const box = document.querySelector('[data-testid="reelmark-image-frame"]').getBoundingClientRect();
      return Math.abs(box.width - width * 0.2) < 2;
    },
    { width: editorWidth },
  );
  const dragged = await frame.boundingBox();
  assert.ok(dragged.height < before.height - 50, `the frame follows the vertical movement: ${before.height} to ${dragged.height}`);

  await handle.focus();
  await page.keyboard.press('ArrowDown');
  await page.waitForFunction(
    (height) => document.querySelector('[data-testid="reelmark-image-frame"]').getBoundingClientRect().height > height + 1,
    dragged.height,
  );

  await frame.hover();
  await frame.getByRole('button', { name: 'Reset image aspect ratio' }).click();
  await frame.getByRole('button', { name: 'Crop image to frame', pressed: false }).waitFor();
  assert.equal(await frame.getByRole('button', { name: 'Reset image aspect ratio' }).count(), 0);
  await page.close();
});

test('offline, the banner says whether the document could be kept on this device', async () => {
  const row = await admin
    .from('documents')
    .insert({ project_id: projectId, type: 'richdoc', title: 'Offline notes', created_by: owner.userId })
    .select('id')
    .single();
  if (row.error) throw row.error;
  for (const [blocked, banner] of [
    [false, 'Editing offline. Changes will sync when you reconnect.'],
    [true, 'Editing offline. Keep this tab open until you reconnect: no backup could be saved on this device.'],
  ]) {
    const page = await signedInPage(stack, owner, {}, browser);
    if (blocked) {
      // The browser refuses the document's database, as a full or locked profile does.
      await page.addInitScript(() => {
        const open = IDBFactory.prototype.open;
        IDBFactory.prototype.open = function (name, version) {
          if (String(name).startsWith('richdoc:')) throw new DOMException('The database is not available', 'UnknownError');
          return open.call(this, name, version);
        };
      });
    }
    await page.goto(`${stack.site.url}/project/${projectId}/documents/${row.data.id}`);
    await editorOf(page).waitFor();
    await page.context().setOffline(true);
    await page.getByText(banner).waitFor();
    await page.context().setOffline(false);
    await page.close();
  }
});

test('a store the backend cannot take while its database fails over keeps the editor, and the next store holds the typing', async () => {
  const row = await admin
    .from('documents')
    .insert({ project_id: projectId, type: 'richdoc', title: 'Failover notes', created_by: owner.userId })
    .select('id')
    .single();
  if (row.error) throw row.error;
  const page = await open(owner, row.data.id);
  // What the backend answers while no database server takes writes, and nginx while no backend answers.
  for (const [status, body] of [
    [503, { code: '08001', details: null, hint: null, message: 'could not connect to the database: connection refused' }],
    [502, { message: 'Bad Gateway' }],
  ]) {
    let refused = 0;
    await page.route('**/rest/v1/rpc/store_yjs_state', (route) => {
      refused += 1;
      return route.fulfill({ status, contentType: 'application/json', body: JSON.stringify(body) });
    });
    await editorOf(page).click();
    await page.keyboard.type(`Typed through a ${status}. `);
    await eventually(
      () => refused,
      (count) => count > 0,
      `a store answered ${status}`,
    );
    await page.unroute('**/rest/v1/rpc/store_yjs_state');
  }
  await page.keyboard.type('Stored once it answers.');
  const room = `richdoc:${row.data.id}`;
  await eventually(
    async () => {
      const rows = ok(await admin.from('document_yjs_states').select('state').eq('room', room));
      return Buffer.concat(rows.map((r) => Buffer.from(r.state, 'base64'))).toString('latin1');
    },
    // The stored update holds a paragraph's first keystroke apart from the rest of its run.
    (stored) => ['through a 503.', 'through a 502.', 'once it answers.'].every((t) => stored.includes(t)),
    'the typing stored',
  );
  assert.equal(await page.getByText('Could not load collaborative document').count(), 0);
  await page.close();
});

test('the selection toolbar: mixed styles and block types, a link given https://, the arrow keys among its buttons', async () => {
  const piece = (value, styles = {}) => ({ type: 'text', text: value, styles });
  const content = {
    blocknote: {
      version: 1,
      blocks: [
        { id: 'title', type: 'heading', props: { level: 1 }, content: [piece('Call sheet notes')], children: [] },
        { id: 'line', type: 'paragraph', props: {}, content: [piece('Half ', { bold: true }), piece('bold line')], children: [] },
        { id: 'item', type: 'bulletListItem', props: {}, content: [piece('Bullet item')], children: [] },
      ],
    },
  };
  const row = await admin
    .from('documents')
    .insert({ project_id: projectId, type: 'richdoc', title: 'Toolbar', created_by: owner.userId, content })
    .select('id')
    .single();
  if (row.error) throw row.error;
  const page = await open(owner, row.data.id);
  const toolbar = page.getByRole('toolbar', { name: 'Formatting' });

  await editorOf(page).getByText('bold line').click({ clickCount: 3 });
  await toolbar.getByRole('button', { name: 'Text block type: Paragraph' }).waitFor();
  const bold = toolbar.getByRole('button', { name: 'Bold' });
  assert.match(await bold.getAttribute('class'), /rk-mixed/);
  await bold.click();
  await toolbar.getByRole('button', { name: 'Bold', pressed: true }).waitFor();
  assert.equal((await editorOf(page).locator('strong').allTextContents()).join(''), 'Half bold line');

  await bold.focus();
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Italic');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Text block type: Paragraph');

  // The block type menu opens below the bar, whole.
  const blockType = toolbar.getByRole('button', { name: 'Text block type: Paragraph' });
  await blockType.click();
  await assertTopmost(page.getByRole('menuitem', { name: 'Quote', exact: true }), 'the block type menu');
  await blockType.click();
  await page.getByRole('menuitem', { name: 'Quote', exact: true }).waitFor({ state: 'detached' });

  // Home, End and Escape inside the menu (on the menu just opened, and on its items) are the
  // menu's own: the bar neither moves its focus nor hides, and Escape gives the focus back to the
  // menu's button.
  const focusedLabel = () =>
    page.evaluate(() => document.activeElement?.getAttribute('aria-label') || document.activeElement?.textContent?.trim());
  await blockType.focus();
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.activeElement?.closest('[role="menu"]'));
  const inMenu = () => page.evaluate(() => Boolean(document.activeElement?.closest('[role="menu"]')));
  await page.keyboard.press('End');
  assert.ok(await inMenu(), 'End on the opened menu moved the focus out of it');
  await page.keyboard.press('ArrowDown');
  await page.waitForFunction(() => document.activeElement?.getAttribute('role') === 'menuitem');
  await page.keyboard.press('End');
  assert.equal(await focusedLabel(), 'Toggle Heading 3');
  await page.keyboard.press('Home');
  assert.equal(await focusedLabel(), 'Paragraph');
  await page.keyboard.press('Escape');
  await page.getByRole('menuitem', { name: 'Quote', exact: true }).waitFor({ state: 'detached' });
  await toolbar.waitFor();
  assert.equal(await focusedLabel(), 'Text block type: Paragraph');

  await toolbar.getByRole('button', { name: 'Create link' }).click();
  await page.getByRole('textbox', { name: 'Link URL' }).fill('example.com/call-sheet');
  const createLink = page.getByRole('form', { name: 'Link editor' }).getByRole('button', { name: 'Create link' });
  await assertTopmost(createLink, "the link editor's Create link button");
  await createLink.click();
  await editorOf(page).locator('a').waitFor();
  assert.equal(await editorOf(page).locator('a').getAttribute('href'), 'https://example.com/call-sheet');

  // The side menu is centred on the first line of the block under the pointer.
  await editorOf(page).getByText('Call sheet notes').hover();
  const menu = page.locator('.bn-side-menu');
  await menu.waitFor();
  const centres = () =>
    page.evaluate(() => {
      const side = document.querySelector('.bn-side-menu').getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(document.querySelector('[data-id="title"] .bn-inline-content'));
      const line = range.getClientRects()[0];
      return { menu: side.top + side.height / 2, line: line.top + line.height / 2, side: side.toJSON(), lineBox: line.toJSON() };
    });
  await page.waitForFunction(() => document.querySelector('.bn-side-menu')?.getBoundingClientRect().height > 0);
  const placed = await centres();
  assert.ok(Math.abs(placed.menu - placed.line) < 2, JSON.stringify(placed));

  await editorOf(page).getByText('Bullet item').click();
  await page.keyboard.press('ControlOrMeta+a');
  await toolbar.getByRole('button', { name: 'Text block type: Mixed' }).waitFor();
  await page.close();
});

test('the outline rail shows a hovered heading in its bubble and moves its marker to it', async () => {
  const heading = (id, value) => ({
    id,
    type: 'heading',
    props: { level: 2 },
    content: [{ type: 'text', text: value, styles: {} }],
    children: [],
  });
  const content = {
    blocknote: {
      version: 1,
      blocks: [heading('one', 'Act one'), heading('two', 'Act two: the long night at the harbour'), heading('three', 'Act three')],
    },
  };
  const row = await admin
    .from('documents')
    .insert({ project_id: projectId, type: 'richdoc', title: 'Outline', created_by: owner.userId, content })
    .select('id')
    .single();
  if (row.error) throw row.error;
  const page = await open(owner, row.data.id);
  const rail = page.getByRole('navigation', { name: 'Table of contents' });
  const entry = rail.getByRole('button', { name: 'Act two: the long night at the harbour' });
  await entry.waitFor();
  await entry.hover();
  await page.getByRole('tooltip').getByText('Act two: the long night at the harbour').waitFor();
  await page.waitForFunction(() => {
    const marker = document.querySelector('[data-testid="outline-marker"]')?.getBoundingClientRect();
    const target = document.querySelector('[aria-label="Act two: the long night at the harbour"]')?.getBoundingClientRect();
    return marker && target && Math.abs(marker.top + marker.height / 2 - (target.top + target.height / 2)) < 1.5 && marker.width === 33;
  });
  await page.mouse.move(10, 10);
  await page.getByRole('tooltip').waitFor({ state: 'detached' });
  await page.close();
});
