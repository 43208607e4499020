// Signing in with Google and Apple through the page against the real backend, both configured as
// OpenID Connect providers that point at a test provider on a loopback port; and the consent page
// through which an outside application asks for access to an account.
import assert from 'node:assert/strict';
import { createHash, randomBytes } from 'node:crypto';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { providerSettings, startOidcProvider } from '../../backend/tests/support/oidcProvider.mjs';
import { launchChromium } from './support/browser.mjs';
import { signedInPage, signedInUser, startStack } from './support/stack.mjs';

const FAILED_ATTEMPT = 'We could not finish signing you in. Your account is fine, only this sign in attempt failed.';
const VERIFIER_MISSING =
  "We could not finish signing you in, because this browser did not have the record that started it. That happens when the sign in opens in a different browser or inside an app's built in one. Try again here and it will complete.";

// A flow loads the page, its frame and the backend round trips in a real browser.
const FLOW_TIMEOUT = 180_000;

let provider;
let stack;
let settingsDir;

before(async () => {
  provider = await startOidcProvider();
  // The round trip returns to the page, which the test serves on a loopback port of its own.
  settingsDir = await mkdtemp(join(tmpdir(), 'reelmark-oauth-auth-'));
  const file = join(settingsDir, 'auth.json');
  await writeFile(
    file,
    JSON.stringify({ additional_redirect_urls: ['http://127.0.0.1:*', 'http://127.0.0.1:*/**'], providers: providerSettings(provider) }),
  );
  process.env.REELMARK_AUTH_SETTINGS = file;
  stack = await startStack();
});

after(async () => {
  await stack?.stop();
  await provider?.close();
  await rm(settingsDir, { recursive: true, force: true });
});

async function freshPage(browser = stack.browser) {
  const page = await browser.newPage();
  await page.goto(`${stack.site.url}/robots.txt`);
  await page.evaluate(() => {
    localStorage.clear();
    sessionStorage.clear();
  });
  await page.goto(`${stack.site.url}/signin`);
  await page.getByRole('heading', { name: 'Sign in to Reelmark' }).waitFor();
  return page;
}

// The address of the account whose session the page keeps, once it keeps one.
async function signedInAs(page) {
  const handle = await page.waitForFunction(() => {
    const key = Object.keys(localStorage).find((name) => name.startsWith('sb-') && name.endsWith('-auth-token'));
    return key ? JSON.parse(localStorage.getItem(key)).user.email : false;
  });
  return handle.jsonValue();
}

async function userByEmail(email) {
  const { data, error } = await stack.backend.serviceClient().auth.admin.listUsers();
  if (error) throw error;
  return data.users.find((user) => user.email === email) ?? null;
}

test('Continue with Google signs a new account in through the provider', { timeout: FLOW_TIMEOUT }, async () => {
  provider.user = { sub: 'google-sub-1', email: `oauth-${Date.now()}@reelmark.test`, email_verified: true, name: 'Grace Provider' };
  const page = await freshPage();
  try {
    await page.getByRole('button', { name: 'Continue with Google' }).click();
    assert.equal(await signedInAs(page), provider.user.email);
    assert.equal(new URL(page.url()).searchParams.get('code'), null, 'the code leaves the address once exchanged');
    const user = await userByEmail(provider.user.email);
    assert.ok(user, 'the account exists');
    assert.equal(user.app_metadata.provider, 'google');
    assert.ok(user.identities.some((identity) => identity.provider === 'google' && identity.id === 'google-sub-1'));
    assert.ok(
      ['/token', '/jwks', '/userinfo'].every((path) => provider.requests.includes(path)),
      'the ID token was checked against the keys',
    );
  } finally {
    await page.close();
  }
});

test('a provider that refuses the sign-in is reported with its reason and a retry', { timeout: FLOW_TIMEOUT }, async () => {
  provider.refuseNext('access_denied', 'The user cancelled the sign-in');
  const page = await freshPage();
  try {
    await page.getByRole('button', { name: 'Continue with Apple' }).click();
    const notice = page.getByRole('alert').filter({ hasText: FAILED_ATTEMPT });
    await notice.waitFor();
    assert.match(await notice.textContent(), /The user cancelled the sign-in/);
    assert.equal(await page.getByTestId('projects-page').count(), 0);
    assert.equal(new URL(page.url()).searchParams.get('error'), null, 'the error leaves the address');

    // The retry starts Apple again, which now succeeds.
    provider.user = { sub: 'apple-sub-1', email: `apple-${Date.now()}@reelmark.test`, email_verified: true, name: 'Ada Apple' };
    await page.getByRole('button', { name: 'Try Apple again' }).click();
    assert.equal(await signedInAs(page), provider.user.email);
    assert.equal((await userByEmail(provider.user.email))?.app_metadata.provider, 'apple');
  } finally {
    await page.close();
  }
});

test('a round trip that ends in a browser without its verifier says so', { timeout: FLOW_TIMEOUT }, async () => {
  provider.user = { sub: 'google-sub-2', email: `elsewhere-${Date.now()}@reelmark.test`, email_verified: true, name: 'Elsa Where' };
  const starter = await freshPage();
  const elsewhere = await launchChromium();
  try {
    // The provider's page is opened in another browser, as when a link is copied across.
    const providerPage = new Promise((resolve) => {
      void starter.route(`${stack.backend.url}/auth/v1/authorize**`, async (route) => {
        resolve(route.request().url());
        await route.abort();
      });
    });
    await starter.getByRole('button', { name: 'Continue with Google' }).click();
    const page = await elsewhere.newPage();
    await page.goto(await providerPage);
    await page.getByRole('alert').filter({ hasText: VERIFIER_MISSING }).waitFor();
    await page.getByRole('heading', { name: 'Sign in to Reelmark' }).waitFor();
    const stored = await page.evaluate(() =>
      Object.keys(localStorage).filter((key) => key.startsWith('sb-') && key.endsWith('-auth-token')),
    );
    assert.deepEqual(stored, [], 'no session in the browser that lacks the verifier');
  } finally {
    await elsewhere.close();
    await starter.close();
  }
});

// An outside application registered with the backend, its redirect answered by the test.
async function registerApplication(redirectUri) {
  const { data, error } = await stack.backend.serviceClient().auth.admin.oauth.createClient({
    client_name: 'Storyboard Sync',
    redirect_uris: [redirectUri],
    token_endpoint_auth_method: 'client_secret_post',
  });
  if (error) throw error;
  return data;
}

async function startAuthorization(app, redirectUri) {
  const verifier = randomBytes(32).toString('base64url');
  const query = new URLSearchParams({
    response_type: 'code',
    client_id: app.client_id,
    redirect_uri: redirectUri,
    state: 'app-state',
    scope: 'openid email',
    code_challenge: createHash('sha256').update(verifier).digest('base64url'),
    code_challenge_method: 'S256',
  });
  const answer = await fetch(`${stack.backend.url}/auth/v1/oauth/authorize?${query}`, { redirect: 'manual' });
  assert.equal(answer.status, 302);
  const consent = new URL(answer.headers.get('location'));
  return { verifier, path: `/oauth/consent?authorization_id=${encodeURIComponent(consent.searchParams.get('authorization_id'))}` };
}

test('a signed-out user approves an application on the consent page after signing in', { timeout: FLOW_TIMEOUT }, async () => {
  const redirectUri = 'http://127.0.0.1:9/storyboard/callback';
  const app = await registerApplication(redirectUri);
  const request = await startAuthorization(app, redirectUri);
  const user = await signedInUser(stack.backend, 'consent');
  const page = await freshPage();
  try {
    const back = new Promise((resolve) => {
      void page.route(`${redirectUri}**`, async (route) => {
        resolve(new URL(route.request().url()));
        await route.fulfill({ status: 200, contentType: 'text/plain', body: 'application' });
      });
    });
    await page.goto(`${stack.site.url}${request.path}`);
    await page.getByRole('heading', { name: 'Sign in to Reelmark' }).waitFor();
    await page.getByLabel('Email').fill(user.email);
    await page.getByLabel('Password', { exact: true }).fill(user.password);
    await page.getByRole('button', { name: 'Sign in', exact: true }).click();

    await page.getByRole('heading', { name: 'Approve this connection?' }).waitFor();
    assert.equal(`${new URL(page.url()).pathname}${new URL(page.url()).search}`, request.path);
    await page.getByText('\u201CStoryboard Sync\u201D').waitFor();
    await page.getByText('127.0.0.1:9', { exact: true }).waitFor();
    await page.getByRole('button', { name: 'Approve' }).click();

    const landed = await back;
    assert.equal(landed.searchParams.get('state'), 'app-state');
    const tokens = await fetch(`${stack.backend.url}/auth/v1/oauth/token`, {
      method: 'POST',
      headers: { 'content-type': 'application/x-www-form-urlencoded' },
      body: new URLSearchParams({
        grant_type: 'authorization_code',
        code: landed.searchParams.get('code'),
        redirect_uri: redirectUri,
        code_verifier: request.verifier,
        client_id: app.client_id,
        client_secret: app.client_secret,
      }),
    });
    assert.equal(tokens.status, 200);
    const me = await fetch(`${stack.backend.url}/auth/v1/user`, {
      headers: { apikey: stack.backend.anonKey, authorization: `Bearer ${(await tokens.json()).access_token}` },
    });
    assert.equal((await me.json()).id, user.userId);
  } finally {
    // A route handler still bound to the page holds its closing.
    await page.unrouteAll({ behavior: 'ignoreErrors' });
    await page.close();
  }
});

test('the consent card names where an approval sends the data, an application scheme in full', { timeout: FLOW_TIMEOUT }, async () => {
  const user = await signedInUser(stack.backend, 'destination');
  for (const [redirectUri, shown] of [
    ['myapp://cb', 'myapp://cb'],
    ['com.example.notes:/oauth', 'com.example.notes:/oauth'],
    ['https://notes.example:8443/oauth/back', 'notes.example:8443'],
  ]) {
    const request = await startAuthorization(await registerApplication(redirectUri), redirectUri);
    const page = await signedInPage(stack, user);
    try {
      await page.goto(`${stack.site.url}${request.path}`);
      await page.getByRole('heading', { name: 'Approve this connection?' }).waitFor();
      const destination = page.getByText('Your data will be sent to', { exact: true }).locator('xpath=following-sibling::*[1]');
      assert.equal(await destination.textContent(), shown, redirectUri);
    } finally {
      await page.close();
    }
  }
});

test('an application cannot register a script or data address to be sent back to', async () => {
  for (const [address, message] of [
    ['javascript:alert(document.cookie)', 'redirect_uris may not use the javascript: scheme'],
    ['data:text/html,<script>alert(1)</script>', 'redirect_uris may not use the data: scheme'],
  ]) {
    const { error } = await stack.backend.serviceClient().auth.admin.oauth.createClient({ client_name: 'Sly', redirect_uris: [address] });
    assert.equal(error?.status, 400, address);
    assert.equal(error?.message, message);
  }
});
