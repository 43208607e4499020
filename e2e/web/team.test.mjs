// The project's team in the application's top bar, in Chromium against the real backend: with two
// members in the project each sees the other online in the team stack, the one who leaves turns
// offline, and the stack opens the share popover on its collaborators tab.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let secondBrowser;
let owner;
let colleague;
let projectId;

before(async () => {
  stack = await startStack();
  secondBrowser = await launchChromium();
  owner = await signedInUser(stack.backend, 'owner');
  colleague = await signedInUser(stack.backend, 'colleague');
  projectId = await projectWithMembers(stack.backend, owner, 'Harbour Lights', [{ user: colleague, role: 'editor' }]);
});

after(async () => {
  await secondBrowser?.close();
  await stack?.stop();
});

const colleaguePage = () => signedInPage(stack, colleague, {}, secondBrowser);

const dotOf = (page, userId) => page.getByRole('banner').locator(`[data-member-id="${userId}"] [data-presence]`);

test('members see each other in the team stack, and it opens the collaborators tab', async () => {
  const ownerPage = await signedInPage(stack, owner);
  await ownerPage.goto(`${stack.site.url}/project/${projectId}`);
  const other = await colleaguePage();
  await other.goto(`${stack.site.url}/project/${projectId}`);

  await dotOf(ownerPage, colleague.userId).and(ownerPage.locator('[data-presence="online"]')).waitFor();
  await dotOf(other, owner.userId).and(other.locator('[data-presence="online"]')).waitFor();
  assert.equal(await dotOf(ownerPage, owner.userId).getAttribute('data-presence'), 'online');

  await other.context().close();
  await dotOf(ownerPage, colleague.userId).and(ownerPage.locator('[data-presence="offline"]')).waitFor();

  await ownerPage.getByRole('banner').getByRole('button', { name: 'Manage team' }).click();
  const popover = ownerPage.getByRole('dialog');
  assert.equal(await popover.getByRole('tab', { name: 'Collaborators' }).getAttribute('aria-selected'), 'true');
  await popover.getByText(colleague.displayName).first().waitFor();
  await popover.getByRole('button', { name: 'Close' }).click();
  await popover.waitFor({ state: 'detached' });
});
