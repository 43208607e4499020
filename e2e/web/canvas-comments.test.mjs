// Comments on a whiteboard in Chromium against the real backend and canvas sync service: one
// member comments with a mention, another sees the thread live and replies, only the author is
// offered (and allowed) to edit a comment, the author's edit reaches everyone, and a read-only
// viewer reads threads without any control that writes.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { closeContexts } from './support/browser.mjs';
import { startCanvasStack } from './support/canvasStack.mjs';
import { eventually, insertedId, ok } from './support/rows.mjs';
import { projectWithMembers, signedInPage, signedInUser } from './support/stack.mjs';
import { waitForCanvasEditor } from './support/canvasEditor.mjs';

let stack;
let browser;
let admin;
let ann;
let bob;
let annName;
let bobName;
let projectId;

before(
  async () => {
    stack = await startCanvasStack();
    const { backend } = stack;
    ({ browser } = stack);
    admin = backend.serviceClient();
    [ann, bob] = [await signedInUser(backend, 'ann'), await signedInUser(backend, 'bob')];
    ok(await admin.from('profiles').update({ username: 'bobby' }).eq('id', bob.userId));
    annName = ok(await admin.from('profiles').select('display_name').eq('id', ann.userId).single()).display_name;
    bobName = ok(await admin.from('profiles').select('display_name').eq('id', bob.userId).single()).display_name;
    projectId = await projectWithMembers(backend, ann, 'Harbour Night', [{ user: bob, role: 'editor' }]);
  },
  { timeout: 180_000 },
);

after(async () => {
  if (browser) await closeContexts(browser);
  await stack?.stop();
});

async function openBoard(user, boardId) {
  const page = await signedInPage(stack, user, {}, await browser.newContext());
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${boardId}`);
  await waitForCanvasEditor(page);
  await page.getByRole('group', { name: 'Pointer' }).getByRole('button', { name: 'Comments', exact: true }).waitFor();
  return page;
}

// The comment records of the board as one client holds them.
const storedComments = (page) =>
  page.evaluate(() =>
    window.__reelmarkCanvasEditor.store
      .allRecords()
      .filter((record) => record.typeName === 'comment')
      .sort((a, b) => a.createdAt - b.createdAt),
  );

const waitForComments = (page, predicate) => eventually(() => storedComments(page), predicate, 'the comments');

const textOf = (comment) =>
  comment.body.content.map((block) => (block.content ?? []).map((node) => node.text ?? `@${node.attrs.label}`).join('')).join('\n');

test('two members comment on one board and only the author edits a comment', { timeout: 240_000 }, async () => {
  const boardId = await insertedId(admin, 'documents', {
    project_id: projectId,
    type: 'whiteboard',
    title: 'Lighting notes',
    created_by: ann.userId,
  });
  const annPage = await openBoard(ann, boardId);
  const bobPage = await openBoard(bob, boardId);

  // Ann starts a thread on the empty board and mentions Bob by his handle.
  await annPage.getByRole('group', { name: 'Pointer' }).getByRole('button', { name: 'Comments', exact: true }).click();
  const canvas = await annPage.locator('.tl-canvas').boundingBox();
  await annPage.mouse.click(canvas.x + canvas.width / 2, canvas.y + canvas.height / 3);
  const draft = annPage.getByRole('dialog', { name: 'New comment' });
  const field = draft.getByLabel('Comment', { exact: true });
  await field.pressSequentially('Warmer key light, @bob');
  await draft.getByRole('listbox', { name: 'People to mention' }).getByRole('option', { name: bobName }).dispatchEvent('pointerdown');
  await field.pressSequentially('please');
  await draft.getByRole('button', { name: 'Post comment' }).click();

  const [posted] = await waitForComments(annPage, (comments) => comments[0]?.meta?.reelmarkAuthor !== undefined);
  assert.equal(posted.authorId, ann.userId);
  assert.equal(posted.meta.reelmarkAuthor.name, annName);
  assert.equal(textOf(posted), `Warmer key light, @${bobName} please`);
  assert.deepEqual(posted.body.content[0].content[1], { type: 'mention', attrs: { id: bob.userId, label: bobName } });

  // Bob sees the pin live, opens the thread, is offered no edit of Ann's comment, and replies.
  await bobPage.getByRole('button', { name: `Comment by ${annName}` }).click();
  const bobThread = bobPage.getByRole('dialog', { name: 'Comment thread' });
  const annCard = bobThread.getByRole('article', { name: `Comment by ${annName}` });
  await annCard.getByText('Warmer key light,').waitFor();
  assert.equal(await annCard.getByRole('button', { name: 'Edit comment' }).count(), 0);
  assert.equal(await annCard.getByRole('button', { name: 'Delete thread' }).count(), 0);
  await bobThread.getByLabel('Reply', { exact: true }).fill('On it');
  await bobThread.getByRole('button', { name: 'Post reply' }).click();
  await bobThread
    .getByRole('article', { name: `Comment by ${bobName}` })
    .getByRole('button', { name: 'Edit comment' })
    .waitFor();
  const [, reply] = await waitForComments(annPage, (comments) => comments.length === 2);
  assert.deepEqual([reply.authorId, textOf(reply), reply.meta.reelmarkAuthor.name], [bob.userId, 'On it', bobName]);

  // A write of Ann's comment forced from Bob's client is refused by the room: his copy goes back.
  await bobPage.evaluate((id) => {
    const editor = window.__reelmarkCanvasEditor;
    const comment = editor.store.get(id);
    const forged = { type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text: 'Forged by Bob' }] }] };
    editor.store.put([{ ...comment, body: forged, editedAt: Date.now() }]);
  }, posted.id);
  await waitForComments(bobPage, (comments) => comments.some((c) => c.id === posted.id && textOf(c).startsWith('Forged')));
  await waitForComments(bobPage, (comments) => comments.some((c) => c.id === posted.id && textOf(c) === textOf(posted)));
  assert.equal(textOf((await storedComments(annPage)).find((c) => c.id === posted.id)), textOf(posted));

  // Ann's thread stayed open after she posted; she, the author, edits her comment, and Bob sees the edit.
  const annThread = annPage.getByRole('dialog', { name: 'Comment thread' });
  await annThread
    .getByRole('article', { name: `Comment by ${annName}` })
    .getByRole('button', { name: 'Edit comment' })
    .click();
  const edit = annThread.getByLabel('Edit comment text');
  assert.equal(await edit.inputValue(), `Warmer key light, @${bobName} please`);
  await edit.fill('Cooler key light');
  await annThread.getByRole('button', { name: 'Save' }).click();
  await annCard.getByText('Cooler key light').waitFor();
  await annCard.getByText('(edited)').waitFor();

  // Read-only, Bob still reads the thread but is offered nothing that writes.
  await bobPage.evaluate(() => window.__reelmarkCanvasEditor.updateInstanceState({ isReadonly: true }));
  for (const control of ['Reply', 'Add reaction', 'Resolve thread', 'Edit comment'])
    await bobThread.getByLabel(control, { exact: true }).first().waitFor({ state: 'detached' });
  await annCard.getByText('Cooler key light').waitFor();
});
