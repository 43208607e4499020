// Signing in through the page against the real backend: password and "Remember me", the way back
// to a page opened while signed out, the display-name prompt for an account without a name, and
// the signed-out screen once the session has ended elsewhere, by a refused refresh or, after
// another device logged out of all sessions, at the next request or reload.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import { personalWorkspaceId, startStack } from './support/stack.mjs';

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

// A project of the account's own, in its personal workspace; its title.
async function projectOf(user, title) {
  const admin = stack.backend.serviceClient();
  const workspaceId = await personalWorkspaceId(stack.backend, user);
  const created = await admin.from('projects').insert({ user_id: user.userId, workspace_id: workspaceId, title });
  if (created.error) throw created.error;
  return title;
}

async function freshPage(path = '/signin', context = stack.browser) {
  const page = await context.newPage();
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

test(
  'after "Log out of all active sessions" on one device, the other shows the logged-out screen at its next request or reload',
  { timeout: 300_000 },
  async () => {
    // Two devices, each a context of its own browser (the file's browser runs on a held clock).
    const browser = await launchChromium();
    try {
      for (const [name, nextRequest] of [
        ['opening a project', (page, title) => page.getByRole('button', { name: `Open project ${title}` }).click()],
        ['a reload', (page) => page.reload()],
      ]) {
        const user = await account(`everywhere-${name.replace(/\W/g, '')}`, { full_name: 'Everywhere Tester' });
        const title = await projectOf(user, `Night Shoot ${name}`);
        const device = await freshPage('/signin', await browser.newContext());
        const other = await freshPage('/settings?tab=profile', await browser.newContext());
        try {
          await submitSignIn(device, user.email, PASSWORD);
          await device.getByRole('button', { name: `Open project ${title}` }).waitFor();
          await submitSignIn(other, user.email, PASSWORD);
          const row = other.getByRole('listitem').filter({ hasText: 'Log out of all active sessions' });
          await row.getByRole('button', { name: 'Log out' }).click();
          await other.getByRole('alertdialog').getByRole('button', { name: 'Log out everywhere' }).click();
          await other.getByRole('heading', { name: 'Signed out' }).waitFor();

          // The device's access token is still far from expiring, so only the server's refusal
          // of it can tell the page that its session is over.
          await nextRequest(device, title);
          await device.getByRole('heading', { name: "You've been logged out" }).waitFor({ timeout: 30_000 });
          await device.getByText('Your session expired. Please sign in again to pick up where you left off.').waitFor();
          assert.equal(await signedIn(device).count(), 0, name);
        } finally {
          await device.context().close();
          await other.context().close();
        }
      }
    } finally {
      await browser.close();
    }
  },
);
