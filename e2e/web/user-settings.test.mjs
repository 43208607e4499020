// Settings saves are optimistic: the appearance caches change at once, the row follows, and a
// save the database refuses rolls the cached row back and says so. Real backend, real browser.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { openServicesPage } from './servicesPage.mjs';

const PASSWORD = 'correct-horse-battery-1';
const email = `settings-${Date.now()}@example.com`;

let backend;
let page;
let tab;

before(async () => {
  backend = await startBackend();
  const created = await backend.serviceClient().auth.admin.createUser({ email, password: PASSWORD, email_confirm: true });
  assert.ifError(created.error);
  page = await openServicesPage({ VITE_BACKEND_URL: backend.url, VITE_BACKEND_ANON_KEY: backend.anonKey });
  tab = await page.context.newPage();
  await tab.goto(page.origin);
  await tab.evaluate(([address, password]) => window.services.signIn(address, password), [email, PASSWORD]);
  await tab.evaluate(() => window.services.mountSettings());
});

after(async () => {
  await page?.close();
  await backend?.stop();
});

const shown = async () => JSON.parse(await tab.locator('#settings').textContent());
const local = (key) => tab.evaluate((name) => localStorage.getItem(name), key);

test('a user without a settings row gets the reduced-motion cache "allow" and no density cache', async () => {
  await tab.locator('#settings', { hasText: 'null' }).waitFor();
  assert.equal(await local('reelmark-reduced-motion'), 'allow');
  assert.equal(await local('reelmark-density'), null);
});

test('a saved change reaches the row and the caches', async () => {
  await tab.evaluate(() => window.updateSettings({ compact_density: true, reduced_motion: true }));
  await tab.locator('#toast', { hasText: 'Settings saved' }).waitFor();
  assert.equal(await local('reelmark-density'), 'compact');
  assert.equal(await tab.evaluate(() => document.documentElement.getAttribute('data-rk-density')), 'compact');
  await tab.waitForFunction(() => document.querySelector('#settings')?.textContent?.includes('"compact_density":true'));
  assert.equal((await shown()).reduced_motion, true);
});

test('a refused save rolls the row back and says so', async () => {
  await tab.evaluate(() => window.updateSettings({ reduced_motion: false, theme: 'neon' }));
  await tab.locator('#toast', { hasText: 'Failed to save settings' }).waitFor();
  const row = await shown();
  assert.equal(row.theme, 'system');
  assert.equal(row.reduced_motion, true);
  assert.equal(await local('reelmark-reduced-motion'), 'reduce');
});
