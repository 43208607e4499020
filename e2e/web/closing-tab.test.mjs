// A member's last edit survives their tab going away right after typing, while another member has
// the same document open, in Debian's Chromium against the real backend; each member in a browser
// context of their own. The closing tab is hidden first, as the browser reports when the user
// switches away or closes it, and then ends without running anything more, as a tab the browser
// discards or kills does (the headless shell closes a page so). The edit must reach the stored
// room state, and be there when the member opens the document again.
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import { eventually, ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { importFromWeb } from './support/webPackages.mjs';

// The page's own CRDT library, to read the stored rows as the page does.
const Y = await importFromWeb('yjs/dist/yjs.mjs');

let stack;
let browser;
let admin;
let owner;
let writer;
let projectId;

before(async () => {
  [stack, browser] = await Promise.all([startStack({ withBrowser: false }), launchChromium()]);
  admin = stack.backend.serviceClient();
  [owner, writer] = await Promise.all(['close-owner', 'close-writer'].map((name) => signedInUser(stack.backend, name)));
  projectId = await projectWithMembers(stack.backend, owner, 'Harbour Lights', [{ user: writer, role: 'editor' }]);
});

after(async () => {
  await browser?.close();
  await stack?.stop();
});

async function newDocument(type, title, content = null) {
  const row = await admin
    .from('documents')
    .insert({ project_id: projectId, type, title, created_by: owner.userId, content })
    .select('id')
    .single();
  return ok(row).id;
}

async function openDocument(user, documentId) {
  const page = await signedInPage(stack, user, {}, browser);
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${documentId}`);
  return page;
}

/** The page is hidden, as on switching away or closing, and then ends without another chance to run. */
async function hideAndEnd(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.close();
}

/** Waits until the merge of the room's stored rows satisfies `check`. */
function storedRoomMatches(documentId, read, check, what) {
  return eventually(
    async () => {
      const rows = ok(await admin.from('document_yjs_states').select('state').eq('room', `richdoc:${documentId}`).order('seq'));
      const doc = new Y.Doc();
      for (const row of rows) Y.applyUpdate(doc, Buffer.from(row.state, 'base64'));
      return read(doc);
    },
    check,
    what,
  );
}

const editorOf = (page) => page.getByTestId('rich-document-editor').locator('.bn-editor');
const text = (value) => [{ type: 'text', text: value, styles: {} }];

test('a rich document keeps the last edit of a member whose tab goes right after typing', async () => {
  const documentId = await newDocument('richdoc', 'Treatment', {
    blocknote: { version: 1, blocks: [{ id: 'intro', type: 'paragraph', props: {}, content: text('Opening line'), children: [] }] },
  });
  const [ownerPage, writerPage] = await Promise.all([openDocument(owner, documentId), openDocument(writer, documentId)]);
  for (const page of [ownerPage, writerPage]) {
    await editorOf(page).getByText('Opening line').waitFor();
    await page.getByRole('button', { name: '2 people in this document' }).waitFor();
  }

  await editorOf(writerPage).getByText('Opening line').click();
  await writerPage.keyboard.press('End');
  await writerPage.keyboard.type(' and the last words');
  await hideAndEnd(writerPage);

  await storedRoomMatches(
    documentId,
    (doc) => doc.getXmlFragment('document-store').toString(),
    (stored) => stored.includes('Opening line and the last words'),
    'the stored room state holding the last edit',
  );
  await eventually(
    async () => JSON.stringify(ok(await admin.from('documents').select('content').eq('id', documentId).single()).content),
    (stored) => stored.includes('Opening line and the last words'),
    "the document's stored blocks holding the last edit",
  );
  const reopened = await openDocument(writer, documentId);
  await editorOf(reopened).getByText('Opening line and the last words').waitFor();
  await Promise.all([ownerPage.close(), reopened.close()]);
});

test('a member alone in a rich document keeps the last edit when the tab goes right after typing', async () => {
  const documentId = await newDocument('richdoc', 'Notes', {
    blocknote: { version: 1, blocks: [{ id: 'note', type: 'paragraph', props: {}, content: text('Call time'), children: [] }] },
  });
  const page = await openDocument(writer, documentId);
  await editorOf(page).getByText('Call time').click();
  // Stored once, so what goes on leaving is only the change since.
  await storedRoomMatches(
    documentId,
    (doc) => doc.getXmlFragment('document-store').toString(),
    (stored) => stored.includes('Call time'),
    'the seeded room state',
  );
  await page.keyboard.press('End');
  await page.keyboard.type(' is six sharp');
  await hideAndEnd(page);

  await storedRoomMatches(
    documentId,
    (doc) => doc.getXmlFragment('document-store').toString(),
    (stored) => stored.includes('Call time is six sharp'),
    'the stored room state holding the last edit',
  );
  const reopened = await openDocument(writer, documentId);
  await editorOf(reopened).getByText('Call time is six sharp').waitFor();
  await reopened.close();
});

test('a beat board keeps the last edit of a member whose tab goes right after typing', async () => {
  const board = await newDocument('beatboard', 'Beats');
  const title = (page) => page.locator('input[data-yjs-bound-text="title"]').first();
  const [ownerPage, writerPage] = await Promise.all([openDocument(owner, board), openDocument(writer, board)]);
  await title(ownerPage).fill('Cold open');
  await writerPage.waitForFunction(() => document.querySelector('input[data-yjs-bound-text="title"]')?.value === 'Cold open');

  await title(writerPage).click();
  await writerPage.keyboard.press('End');
  await writerPage.keyboard.type(' on the pier');
  await hideAndEnd(writerPage);

  await storedRoomMatches(
    board,
    (doc) => JSON.stringify(doc.getMap('beats').toJSON()),
    (stored) => stored.includes('Cold open on the pier'),
    'the stored room state holding the last edit',
  );
  const reopened = await openDocument(writer, board);
  await reopened.waitForFunction(() => document.querySelector('input[data-yjs-bound-text="title"]')?.value === 'Cold open on the pier');
  await Promise.all([ownerPage.close(), reopened.close()]);
});
