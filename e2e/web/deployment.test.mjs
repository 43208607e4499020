// One page build serves two deployments at once: each host hands the page its own backend in
// "/deployment.js" and a policy naming only that backend, and a sign-in on each page reaches its
// own backend, where only that deployment's account exists.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { launchChromium } from './support/browser.mjs';
import { serveDeployment } from './support/deployment.mjs';

const PASSWORD = 'correct horse battery staple';
const deployments = [];
let browser;

before(async () => {
  for (const name of ['first', 'second']) {
    const backend = await startBackend();
    const site = await serveDeployment({ backendUrl: backend.url, backendAnonKey: backend.anonKey });
    const email = `${name}-deployment-${Date.now()}@reelmark.test`;
    const created = await backend.serviceClient().auth.admin.createUser({
      email,
      password: PASSWORD,
      email_confirm: true,
      user_metadata: { full_name: `${name} deployment` },
    });
    if (created.error) throw created.error;
    deployments.push({ name, backend, site, email });
  }
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  for (const { backend, site } of deployments) {
    await site.close();
    await backend.stop();
  }
});

test('each deployment of the one build names and reaches only its own backend', async () => {
  const [first, second] = deployments;
  for (const [own, other] of [
    [first, second],
    [second, first],
  ]) {
    const response = await fetch(`${own.site.url}/signin`);
    const policy = response.headers.get('content-security-policy');
    assert.ok(policy.includes(`connect-src 'self' ${own.backend.url} ${own.backend.url.replace('http', 'ws')}`), policy);
    assert.ok(!policy.includes(other.backend.url), policy);
    assert.ok((await response.text()).includes(own.backend.url), 'the page policy names the backend too');

    const context = await browser.newContext();
    const page = await context.newPage();
    const contacted = new Set();
    page.on('request', (request) => contacted.add(new URL(request.url()).origin));
    await page.goto(`${own.site.url}/signin`);
    await page.getByRole('heading', { name: 'Sign in to Reelmark' }).waitFor();
    // The other deployment's account is unknown here; this deployment's own signs in.
    for (const email of [other.email, own.email]) {
      await page.getByLabel('Email').fill(email);
      await page.getByLabel('Password', { exact: true }).fill(PASSWORD);
      await page.getByRole('button', { name: 'Sign in', exact: true }).click();
      if (email === other.email)
        await page
          .getByText(/invalid/i)
          .first()
          .waitFor();
    }
    await page.waitForURL((url) => url.pathname !== '/signin');
    assert.ok(contacted.has(new URL(own.backend.url).origin), [...contacted].join(' '));
    assert.ok(!contacted.has(new URL(other.backend.url).origin), [...contacted].join(' '));
    await context.close();
  }
});
