// The application page itself, served with its analytics host pointed at a local stub: nothing
// goes there before the consent cookie grants analytics, requests follow once it does.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { startAnalyticsStub } from './servicesPage.mjs';
import { startStack } from './support/stack.mjs';

let stub;
let stack;
const seen = [];

before(async () => {
  stub = await startAnalyticsStub();
  stack = await startStack({
    deployment: { analyticsKey: 'phc_reelmarkLocalTestKey0000000000000000000000', analyticsHost: stub.origin },
  });
  stack.browser.on('request', (request) => {
    if (request.url().startsWith(stub.origin)) seen.push(request.url());
  });
});

after(async () => {
  await stack?.stop();
  await stub?.close();
});

test('the page sends nothing to analytics before consent and starts once it is granted', async () => {
  const page = await stack.browser.newPage();
  await page.goto(`${stack.site.url}/`);
  await page.waitForTimeout(3000);
  assert.deepEqual(seen, []);

  await stack.browser.addCookies([{ name: 'reelmark_consent_v1', value: 'analytics', url: stack.site.url }]);
  const first = page.waitForRequest((request) => request.url().startsWith(stub.origin), { timeout: 15000 });
  await page.reload();
  await first;
  assert.ok(seen.length > 0);
  await page.close();
});
