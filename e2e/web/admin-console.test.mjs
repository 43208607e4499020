// The administration console in Chromium against the real backend: an administrator opens the
// console's overview with the platform's figures, opens a newest sign-up's detail from it, scrolls
// to its actions and sends a password reset; a signed-in user who is no administrator is sent to
// the root page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let administrator;
let member;

before(async () => {
  stack = await startStack();
  administrator = await signedInUser(stack.backend, 'console-admin');
  member = await signedInUser(stack.backend, 'console-member');
  const granted = await stack.backend.serviceClient().from('app_administrators').insert({ user_id: administrator.userId });
  assert.equal(granted.error, null);
});

after(async () => {
  await stack?.stop();
});

// The figure of a tile, found by its overline label.
const tileValue = (page, label) =>
  page.locator('section', { has: page.getByText(label, { exact: true }) }).locator('div[style*="tabular-nums"]');

test('an administrator opens the overview with figures and a newest sign-up from it', async () => {
  const page = await signedInPage(stack, administrator);
  await page.goto(`${stack.site.url}/_cx-panel`);
  await page.waitForURL(/\/_cx-panel\/overview$/);
  await page.getByRole('heading', { name: 'Overview' }).waitFor();
  await page.getByRole('navigation', { name: 'Admin console' }).getByRole('link', { name: 'Users' }).waitFor();

  const total = tileValue(page, 'Total users');
  await total.waitFor();
  assert.ok(Number((await total.textContent()).replace(/\D/g, '')) >= 2, 'both accounts of this file are counted');
  await page.getByText('Updated', { exact: false }).waitFor();

  const newest = page.getByRole('button', { name: new RegExp(member.displayName) });
  await newest.click();
  await page.waitForURL(new RegExp(`/_cx-panel/users\\?user=${member.userId}$`));
  await page.locator(`#admin-detail-email-${member.userId}`).filter({ hasText: member.email }).waitFor();
  await page.getByRole('switch', { name: 'Exclude from metrics' }).waitFor();

  // The page itself never scrolls: the console's main area must, down to the account's actions.
  const reset = page.getByRole('button', { name: 'Send password reset' });
  await reset.waitFor();
  await page.locator('main').hover();
  await page.mouse.wheel(0, 4000);
  await page.waitForFunction(() => {
    const button = [...document.querySelectorAll('button')].find((b) => b.textContent?.includes('Send password reset'));
    return button && button.getBoundingClientRect().bottom <= window.innerHeight;
  });
  await reset.click();
  await page.getByText('Password reset email sent').waitFor();
});

test('a signed-in user who is no administrator lands on the root page', async () => {
  const page = await signedInPage(stack, member);
  await page.goto(`${stack.site.url}/_cx-panel`);
  await page.waitForURL((url) => url.pathname === '/');
  assert.equal(await page.getByRole('heading', { name: 'Overview' }).count(), 0);
});
