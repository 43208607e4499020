// Share-link guests and the pictures of a rich document, in Debian's Chromium against the real
// backend: a guest on an edit link sees the member's stored picture, uploads one of their own
// into an empty image block, and the member sees it; a guest on a view link sees both.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

// One red pixel.
const PIXEL = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==', 'base64');

let stack;
let browser;
let admin;
let owner;
let projectId;

before(async () => {
  [stack, browser] = await Promise.all([startStack({ withBrowser: false }), launchChromium()]);
  admin = stack.backend.serviceClient();
  owner = await signedInUser(stack.backend, 'guest-doc-owner');
  projectId = await projectWithMembers(stack.backend, owner, 'Salt Flats', []);
});

after(async () => {
  await browser?.close();
  await stack?.stop();
});

const editorOf = (page) => page.getByTestId('rich-document-editor').locator('.bn-editor');

/** How many pictures of the editor have loaded from a signed storage address. */
const loadedPictures = (page) =>
  page.evaluate(
    () =>
      [...document.querySelectorAll('[data-testid="rich-document-editor"] .bn-editor img')].filter(
        (img) => img.complete && img.naturalWidth > 0 && img.src.includes('/storage/v1/object/sign/'),
      ).length,
  );

async function waitForPictures(page, count) {
  await page.waitForFunction(
    (expected) =>
      [...document.querySelectorAll('[data-testid="rich-document-editor"] .bn-editor img')].filter(
        (img) => img.complete && img.naturalWidth > 0,
      ).length === expected,
    count,
    { polling: 250 },
  );
}

async function joinAsGuest(context, token, name) {
  const page = await context.newPage();
  page.setDefaultTimeout(60_000);
  await page.goto(`${stack.site.url}/share/doc/${token}`);
  const join = page.getByRole('button', { name: 'Join Document →' });
  await join.click();
  await page.getByLabel('Your name').fill(name);
  await join.click();
  await editorOf(page).waitFor();
  return page;
}

test('guests see the stored pictures of a shared document, and an edit guest uploads one', async () => {
  const made = await admin
    .from('documents')
    .insert({ project_id: projectId, type: 'richdoc', title: 'Location notes', created_by: owner.userId })
    .select('id')
    .single();
  assert.equal(made.error, null);
  const documentId = made.data.id;
  const stored = `project/${projectId}/documents/${documentId}/uploads/1-member-still.png`;
  const put = await admin.storage.from('reelmark-assets').upload(stored, PIXEL, { contentType: 'image/png' });
  assert.equal(put.error, null);
  const image = (id, storagePath) => ({ id, type: 'reelmark-image', props: { storagePath, alt: id }, children: [] });
  const content = { blocknote: { version: 1, blocks: [image('member-still', stored), image('empty-slot', '')] } };
  assert.equal((await admin.from('documents').update({ content }).eq('id', documentId)).error, null);

  const tokens = {};
  for (const permission of ['edit', 'view']) {
    const link = await admin
      .from('document_share_links')
      .insert({ document_id: documentId, project_id: projectId, created_by: owner.userId, permission })
      .select('token')
      .single();
    assert.equal(link.error, null);
    tokens[permission] = link.data.token;
  }

  // The member's first open seeds the room from the stored blocks.
  const member = await signedInPage(stack, owner, {}, browser);
  await member.goto(`${stack.site.url}/project/${projectId}/documents/${documentId}`);
  await waitForPictures(member, 1);

  // Each guest in a context of their own, with nothing stored.
  const editor = await joinAsGuest(await browser.newContext(), tokens.edit, 'Visiting gaffer');
  await waitForPictures(editor, 1);
  assert.equal(await loadedPictures(editor), 1, 'the guest signs the member picture through the share link');

  await editorOf(editor).locator('input[type="file"]').setInputFiles({ name: 'gaffer-still.png', mimeType: 'image/png', buffer: PIXEL });
  await waitForPictures(editor, 2);
  await waitForPictures(member, 2);

  const viewer = await joinAsGuest(await browser.newContext(), tokens.view, 'Location scout');
  await waitForPictures(viewer, 2);
  assert.equal(await editorOf(viewer).getByText('Click to upload').count(), 0);

  await Promise.all([member.close(), editor.context().close(), viewer.context().close()]);
});
