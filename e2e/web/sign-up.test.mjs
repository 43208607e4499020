// Sign-up and password reset in the page against the real backend, with the mail read from the
// backend's outbox and its links opened in the browser.
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { mailTo } from './support/outbox.mjs';
import { eventually } from './support/rows.mjs';
import { signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let settingsDir;

before(async () => {
  // The mail links return to the page, which the test serves on a loopback port of its own.
  settingsDir = await mkdtemp(join(tmpdir(), 'reelmark-signup-auth-'));
  const file = join(settingsDir, 'auth.json');
  await writeFile(file, JSON.stringify({ additional_redirect_urls: ['http://127.0.0.1:*/**'] }));
  process.env.REELMARK_AUTH_SETTINGS = file;
  stack = await startStack();
});

after(async () => {
  await stack?.stop();
  await rm(settingsDir, { recursive: true, force: true });
});

async function freshPage() {
  const page = await stack.browser.newPage();
  await page.goto(`${stack.site.url}/signin`);
  await page.evaluate(() => {
    localStorage.clear();
    sessionStorage.clear();
  });
  return page;
}

// Pastes into the first box of the code, as a user pasting from the mail would.
async function pasteCode(page, text) {
  await page.getByLabel('Digit 1').focus();
  await page.evaluate((pasted) => {
    const data = new DataTransfer();
    data.setData('text', pasted);
    document.activeElement.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  }, text);
}

async function signIn(page, email, password) {
  await page.goto(`${stack.site.url}/signin`);
  await page.getByLabel('Email').fill(email);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: 'Sign in', exact: true }).click();
}

async function signedInAs(page) {
  return page.evaluate(() => {
    const key = Object.keys(localStorage).find((name) => name.startsWith('sb-') && name.endsWith('-auth-token'));
    return key ? JSON.parse(localStorage.getItem(key)).user.email : null;
  });
}

const waitForSignedIn = (page, email) =>
  eventually(
    () => signedInAs(page),
    (seen) => seen === email,
    `the page to sign in as ${email}`,
  );

test('a new account is confirmed through the mailed link and then signs in with its password', async () => {
  const email = `newcomer-${Date.now()}@reelmark.test`;
  const password = 'Clapper9board';
  const page = await freshPage();
  await page.goto(`${stack.site.url}/signup`);
  await page.getByLabel('First name').fill('Ada');
  await page.getByLabel('Last name').fill('Lovelace');
  await page.getByLabel('Email').fill(email);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByLabel('Repeat password').fill(password);
  await page.getByRole('button', { name: 'Create Account' }).click();
  await page.getByRole('heading', { name: 'Check your inbox' }).waitFor();
  assert.ok(await page.getByText(`Enter the code we just sent to ${email}.`).isVisible());

  const mail = await mailTo(stack.backend, email);
  const linkPage = await stack.browser.newPage();
  await linkPage.goto(mail.link);
  await waitForSignedIn(linkPage, email);
  await linkPage.getByRole('heading', { name: 'Set up your account' }).waitFor();
  await linkPage.getByText('available', { exact: true }).waitFor();
  assert.equal(await linkPage.getByLabel('Username').inputValue(), 'ada_lovelace');
  await linkPage.close();

  const admin = stack.backend.serviceClient();
  const { data } = await admin.auth.admin.listUsers();
  const created = data.users.find((user) => user.email === email);
  assert.ok(created.email_confirmed_at, 'the link confirmed the address');
  assert.equal(created.user_metadata.display_name, 'Ada Lovelace');

  await page.evaluate(() => localStorage.clear());
  await signIn(page, email, password);
  await waitForSignedIn(page, email);
  await page.close();
});

test('the code step sits inside its panel, takes the focus and verifies a complete code by itself', async () => {
  const email = `coder-${Date.now()}@reelmark.test`;
  const page = await freshPage();
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.goto(`${stack.site.url}/signup`);
  await page.getByLabel('Email').fill(email);
  await page.getByLabel('Password', { exact: true }).fill('Clapper9board');
  await page.getByLabel('Repeat password').fill('Clapper9board');
  await page.getByRole('button', { name: 'Create Account' }).click();
  await page.getByRole('heading', { name: 'Check your inbox' }).waitFor();
  await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label') === 'Digit 1');

  // The content keeps clear of the panel's edges, its button no wider than the content column.
  const panel = await page.locator('[data-rk-onboarding-panel]').boundingBox();
  const button = await page.getByRole('button', { name: 'Verify & continue' }).boundingBox();
  assert.ok(
    button.x >= panel.x + 28 && button.x + button.width <= panel.x + panel.width - 28,
    `button ${JSON.stringify(button)} in ${JSON.stringify(panel)}`,
  );
  assert.ok(button.width <= 444, `button ${button.width} px wide`);

  // Typed digit by digit from the focused first box, a code goes off with its last digit, and
  // typed again over the refused one, again.
  const mail = await mailTo(stack.backend, email);
  const wrong = mail.code === '111111' ? '222222' : '111111';
  await page.keyboard.type(wrong, { delay: 20 });
  await page.getByText('That code did not work.').waitFor();
  await page.getByLabel('Digit 1').click();
  await page.keyboard.type(mail.code, { delay: 20 });
  await waitForSignedIn(page, email);
  await page.getByRole('heading', { name: 'Set up your account' }).waitFor();
  await page.close();
});

test('after confirmation the profile step refuses a taken username, and the remaining steps lead into the application', async () => {
  const holder = await signedInUser(stack.backend, 'holder');
  const admin = stack.backend.serviceClient();
  const takenHandle = `taken_${Date.now()}`;
  assert.equal((await admin.from('profiles').update({ username: takenHandle }).eq('id', holder.userId)).error, null);

  const email = `director-${Date.now()}@reelmark.test`;
  const page = await freshPage();
  await page.goto(`${stack.site.url}/signup`);
  await page.getByLabel('First name').fill('Mira');
  await page.getByLabel('Last name').fill('Nair');
  await page.getByLabel('Email').fill(email);
  await page.getByLabel('Password', { exact: true }).fill('Clapper9board');
  await page.getByLabel('Repeat password').fill('Clapper9board');
  await page.getByRole('button', { name: 'Create Account' }).click();
  await page.getByRole('heading', { name: 'Check your inbox' }).waitFor();
  await pasteCode(page, (await mailTo(stack.backend, email)).code);

  await page.getByRole('heading', { name: 'Set up your account' }).waitFor();
  await page.getByText('available', { exact: true }).waitFor();
  assert.equal(await page.getByLabel('Your name').inputValue(), 'Mira Nair');
  assert.equal(await page.getByLabel('Username').inputValue(), 'mira_nair');
  const next = page.getByRole('button', { name: 'Continue' });
  await page.getByLabel('Username').fill(takenHandle);
  await page.getByText('taken', { exact: true }).waitFor();
  assert.equal(await next.isDisabled(), true, 'a taken username cannot be kept');
  const handle = `mira_${Date.now()}`;
  await page.getByLabel('Username').fill(handle);
  await page.getByText('available', { exact: true }).waitFor();
  await next.click();

  await page.getByRole('heading', { name: 'Choose a look' }).waitFor();
  await next.click();
  await page.getByRole('heading', { name: 'What will you create?' }).waitFor();
  // A reload part-way resumes at the step reached.
  await page.reload();
  await page.getByRole('heading', { name: 'What will you create?' }).waitFor();
  await next.click();
  await page.getByRole('heading', { name: 'What brings you here?' }).waitFor();
  await next.click();
  await page.getByRole('heading', { name: 'Who do you usually collaborate with?' }).waitFor();
  await next.click();
  await page.getByText('Where would you like to start?').waitFor();
  await page.getByRole('button', { name: "I'll explore on my own" }).click();
  await page.waitForURL(`${stack.site.url}/`);

  const { data: users } = await admin.auth.admin.listUsers();
  const userId = users.users.find((user) => user.email === email).id;
  const { data: profile } = await admin
    .from('profiles')
    .select('display_name, username, role, onboarding_step, onboarding_completed')
    .eq('id', userId)
    .single();
  assert.deepEqual(profile, {
    display_name: 'Mira Nair',
    username: handle,
    role: 'Director',
    onboarding_step: 7,
    onboarding_completed: true,
  });
  await page.close();
});

test('a profile step resumed after a reload fills the username with the free suggestion', async () => {
  const user = await signedInUser(stack.backend, 'resumer');
  const admin = stack.backend.serviceClient();
  const base = `rs_${Date.now()}`;
  const taken = await signedInUser(stack.backend, 'resumertaken');
  const seeded = [
    admin.from('profiles').update({ display_name: base, onboarding_step: 3, onboarding_completed: false }).eq('id', user.userId),
    admin.from('profiles').update({ username: base }).eq('id', taken.userId),
  ];
  for (const { error } of await Promise.all(seeded)) assert.equal(error, null);

  const page = await signedInPage(stack, user);
  await page.goto(`${stack.site.url}/signup`);
  await page.getByRole('heading', { name: 'Set up your account' }).waitFor();
  await page.getByText('available', { exact: true }).waitFor();
  assert.equal(await page.getByLabel('Username').inputValue(), `${base}2`);
  await page.reload();
  await page.getByRole('heading', { name: 'Set up your account' }).waitFor();
  await page.getByText('available', { exact: true }).waitFor();
  assert.equal(await page.getByLabel('Username').inputValue(), `${base}2`);
  assert.equal(await page.getByRole('button', { name: 'Continue' }).isEnabled(), true);
  await page.close();
});

test('an address that already has an account is offered sign-in instead', async () => {
  const { email } = await signedInUser(stack.backend, 'taken');
  const page = await freshPage();
  await page.goto(`${stack.site.url}/signup`);
  await page.getByLabel('Email').fill(email);
  await page.getByLabel('Password', { exact: true }).fill('Clapper9board');
  await page.getByLabel('Repeat password').fill('Clapper9board');
  await page.getByRole('button', { name: 'Create Account' }).click();
  await page.getByText("We couldn't start a new account with that email.").waitFor();
  await page.getByRole('button', { name: 'Reset password' }).click();
  await page.waitForURL(`${stack.site.url}/forgot-password`);
  await page.close();
});

test('a forgotten password is reset through the mailed link and the new one signs in', async () => {
  const { email, password } = await signedInUser(stack.backend, 'forgetful');
  const page = await freshPage();
  await page.goto(`${stack.site.url}/forgot-password`);
  await page.getByLabel('Email').fill(email);
  await page.getByRole('button', { name: 'Send reset code' }).click();
  await page.getByRole('heading', { name: 'Enter your reset code' }).waitFor();

  const mail = await mailTo(stack.backend, email);
  await page.goto(mail.link);
  await page.getByRole('heading', { name: 'Set a new password' }).waitFor();
  await page.getByLabel('New password', { exact: true }).fill('Dolly7track');
  await page.getByLabel('Repeat new password').fill('Dolly7track');
  await page.getByRole('button', { name: 'Save & sign in' }).click();
  await page.waitForURL(`${stack.site.url}/signin`);
  assert.equal(await signedInAs(page), null, 'every session ended, this one too');

  const old = await stack.backend.client().auth.signInWithPassword({ email, password });
  assert.ok(old.error, 'the old password no longer signs in');
  await signIn(page, email, 'Dolly7track');
  await waitForSignedIn(page, email);
  await page.close();
});
