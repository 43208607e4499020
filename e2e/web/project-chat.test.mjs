// Project chat in the application's top bar, in Chromium against the real backend: a message one
// member sends raises the other's unread count, and opening the chat reads it back to zero.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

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
  projectId = await projectWithMembers(stack.backend, ann, 'Night Ferry', [{ user: ben, role: 'editor' }]);
});

after(async () => {
  await secondBrowser?.close();
  await stack?.stop();
});

const benPage = () => signedInPage(stack, ben, {}, secondBrowser);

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
