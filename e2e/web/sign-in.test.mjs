// Signing in through the page against the real backend: password and "Remember me", the way back
// to a page opened while signed out, the display-name prompt for an account without a name, and
// the signed-out screen once the session has ended elsewhere.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { startStack } from './support/stack.mjs';

const PASSWORD = 'correct horse battery staple';
let stack;

before(async () => {
  stack = await startStack();
});

after(async () => {
  await stack?.stop();
});

async function account(name, metadata) {
  const email = `${name}-${Date.now()}@reelmark.test`;
  const created = await stack.backend
    .serviceClient()
    .auth.admin.createUser({ email, password: PASSWORD, email_confirm: true, user_metadata: metadata });
  if (created.error) throw created.error;
  return { email, userId: created.data.user.id };
}

async function freshPage(path = '/signin') {
  const page = await stack.browser.newPage();
  await page.goto(`${stack.site.url}/robots.txt`);
  await page.evaluate(() => {
    localStorage.clear();
    sessionStorage.clear();
  });
  await page.goto(`${stack.site.url}${path}`);
  return page;
}

async function submitSignIn(page, email, password, { remember = true } = {}) {
  await page.getByRole('heading', { name: 'Sign in to Reelmark' }).waitFor();
  await page.getByLabel('Email').fill(email);
  await page.getByLabel('Password', { exact: true }).fill(password);
  if (!remember) await page.getByLabel('Remember me').uncheck({ force: true });
  await page.getByRole('button', { name: 'Sign in', exact: true }).click();
}

function address(page) {
  const url = new URL(page.url());
  return `${url.pathname}${url.search}${url.hash}`;
}

// The page behind the guard names the signed-in account.
// Signed in: the projects page, where sign-in leads by default, or the settings page.
const signedIn = (page) => page.getByTestId('projects-page').or(page.getByTestId('settings-page'));

test("a wrong password shows the backend's message and keeps the typed address", { timeout: 120_000 }, async () => {
  const user = await account('wrong', { full_name: 'Wrong Tester' });
  const page = await freshPage();
  try {
    await submitSignIn(page, user.email, 'not the password');
    await page.getByRole('alert').filter({ hasText: 'Invalid login credentials' }).waitFor();
    assert.equal(await page.getByLabel('Email').inputValue(), user.email);
  } finally {
    await page.close();
  }
});

test('with "Remember me" kept the session survives a reload; cleared, a reload ends it', { timeout: 120_000 }, async () => {
  const user = await account('remember', { full_name: 'Remember Tester' });
  const page = await freshPage();
  try {
    await submitSignIn(page, user.email, PASSWORD);
    await signedIn(page).waitFor();
    await page.reload();
    await signedIn(page).waitFor();

    await page.evaluate(() => {
      localStorage.clear();
      sessionStorage.clear();
    });
    await page.goto(`${stack.site.url}/signin`);
    await submitSignIn(page, user.email, PASSWORD, { remember: false });
    await signedIn(page).waitFor();
    await page.reload();
    await page.getByRole('heading', { name: 'Sign in to Reelmark' }).waitFor();
  } finally {
    await page.close();
  }
});

test('a page opened while signed out is where sign-in leads back to', { timeout: 120_000 }, async () => {
  const user = await account('deeplink', { full_name: 'Deep Tester' });
  const page = await freshPage('/settings?tab=profile#name');
  try {
    await submitSignIn(page, user.email, PASSWORD);
    await page.waitForURL((url) => url.pathname === '/settings');
    assert.equal(address(page), '/settings?tab=profile#name');
    await signedIn(page).waitFor();
  } finally {
    await page.close();
  }
});

test('an account without a display name is held at the name prompt until it gives one', { timeout: 120_000 }, async () => {
  const user = await account('noname', {});
  const page = await freshPage();
  try {
    await submitSignIn(page, user.email, PASSWORD);
    await page.getByRole('heading', { name: 'What should we call you?' }).waitFor();
    assert.equal(await page.getByTestId('projects-page').count(), 0, 'the page behind the prompt is not shown');
    const name = page.getByLabel('Your name');
    await name.fill('   ');
    assert.equal(await page.getByRole('button', { name: 'Continue' }).isDisabled(), true);
    await name.fill('  Nora   Nameless ');
    await page.getByRole('button', { name: 'Continue' }).click();
    await signedIn(page).waitFor();
    const { data } = await stack.backend.serviceClient().from('profiles').select('display_name').eq('id', user.userId).single();
    assert.equal(data.display_name, 'Nora Nameless');
  } finally {
    await page.close();
  }
});

test(
  'a background refresh refused because the session ended elsewhere shows the signed-out screen at once',
  { timeout: 120_000 },
  async () => {
    const user = await account('ended', { full_name: 'Ended Tester' });
    const page = await stack.browser.newPage();
    try {
      // The page's timers run on a clock this test holds.
      await page.clock.install();
      await page.goto(`${stack.site.url}/robots.txt`);
      await page.evaluate(() => localStorage.clear());
      await page.goto(`${stack.site.url}/signin`);
      await submitSignIn(page, user.email, PASSWORD);
      await signedIn(page).waitFor();

      // Another device signs out everywhere, which ends this page's session on the server.
      const device = stack.backend.client();
      assert.equal((await device.auth.signInWithPassword({ email: user.email, password: PASSWORD })).error, null);
      assert.equal((await device.auth.signOut({ scope: 'global' })).error, null);

      // To a moment when the access token is close to expiring but still valid: the client's next
      // tick refreshes it in the background. Time then stands still, so nothing but the refused
      // refresh can end the session.
      const expiresAt = await page.evaluate(() => {
        const key = Object.keys(localStorage).find((name) => name.startsWith('sb-') && name.endsWith('-auth-token'));
        return JSON.parse(localStorage.getItem(key)).expires_at;
      });
      await page.clock.pauseAt((expiresAt - 100) * 1000);
      await page.getByRole('heading', { name: "You've been logged out" }).waitFor({ timeout: 20_000 });
    } finally {
      await page.close();
    }
  },
);
