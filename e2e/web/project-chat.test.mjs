// Project chat in the application's top bar, in Chromium against the real backend: a message one
// member sends raises the other's unread count, and opening the chat reads it back to zero.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import { sessionKey, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let secondBrowser;
let ann;
let ben;
let projectId;

before(async () => {
  stack = await startStack();
  secondBrowser = await launchChromium();
  ann = await signedInUser(stack.backend, 'chat-ann');
  ben = await signedInUser(stack.backend, 'chat-ben');
  const admin = stack.backend.serviceClient();
  const personal = await admin.from('workspaces').select('id').eq('owner_id', ann.userId).eq('type', 'personal').single();
  assert.equal(personal.error, null);
  const project = await admin
    .from('projects')
    .insert({ user_id: ann.userId, workspace_id: personal.data.id, title: 'Night Ferry' })
    .select('id')
    .single();
  assert.equal(project.error, null);
  projectId = project.data.id;
  const added = await admin
    .from('project_collaborators')
    .insert({ project_id: projectId, user_id: ben.userId, role: 'editor', page_permissions: {} });
  assert.equal(added.error, null);
});

after(async () => {
  await secondBrowser?.close();
  await stack?.stop();
});

// Ben signs in from a browser of his own: one browser profile keeps one session.
async function benPage() {
  const context = await secondBrowser.newContext({ viewport: { width: 1440, height: 900 } });
  const page = await context.newPage();
  page.setDefaultTimeout(60_000);
  await page.goto(`${stack.site.url}/robots.txt`);
  await page.evaluate(([key, value]) => localStorage.setItem(key, value), [sessionKey(stack.backend), JSON.stringify(ben.session)]);
  return page;
}

const chatButton = (page) => page.getByRole('banner').getByTestId('chat-island-button');

test('a message from one member counts as unread for the other until the chat is opened', async () => {
  const annPage = await signedInPage(stack, ann);
  await annPage.goto(`${stack.site.url}/project/${projectId}`);
  await chatButton(annPage).waitFor();
  assert.equal(await chatButton(annPage).getByTestId('chat-unread-count').count(), 0);

  const other = await benPage();
  await other.goto(`${stack.site.url}/project/${projectId}`);
  await chatButton(other).click();
  const benChat = other.getByTestId('project-chat');
  await benChat.getByText('No messages yet. Say hello.').waitFor();
  const composer = benChat.getByPlaceholder('Message your team…');
  assert.equal(await benChat.getByRole('button', { name: 'Send' }).isDisabled(), true);
  await composer.fill('hello');
  await composer.press('Enter');
  await benChat.getByTestId('chat-message').filter({ hasText: 'hello' }).waitFor();
  // His own message never counts for him.
  await other.keyboard.press('Escape');
  assert.equal(await chatButton(other).getByTestId('chat-unread-count').count(), 0);

  await chatButton(annPage).getByTestId('chat-unread-count').filter({ hasText: /^1$/ }).waitFor();
  await chatButton(annPage).click();
  const annChat = annPage.getByTestId('project-chat');
  await annChat.getByTestId('chat-message').filter({ hasText: 'hello' }).waitFor();
  assert.equal(await annChat.getByRole('button', { name: 'Delete message' }).count(), 0);
  await annChat.getByRole('button', { name: 'Close chat' }).click();
  await chatButton(annPage).waitFor();
  assert.equal(await chatButton(annPage).getByTestId('chat-unread-count').count(), 0);

  // Read again from the backend, the count stays at zero.
  const counted = annPage.waitForResponse(
    (response) => response.url().includes('/rest/v1/project_messages') && response.request().method() === 'HEAD',
  );
  await annPage.reload();
  await counted;
  await chatButton(annPage).waitFor();
  assert.equal(await chatButton(annPage).getByTestId('chat-unread-count').count(), 0);
  await other.context().close();
});
