// Analytics requests leave the page only after the user has agreed (cookie reelmark_consent_v1),
// and stop again when consent is withdrawn. The analytics host is a local stub server.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { listenLoopback, openServicesPage, startAnalyticsStub } from './servicesPage.mjs';

let stub;
let page;
let analyticsRequests = [];

before(async () => {
  stub = await startAnalyticsStub();
  page = await openServicesPage({
    VITE_ANALYTICS_KEY: 'phc_reelmarkLocalTestKey0000000000000000000000',
    VITE_ANALYTICS_HOST: stub.origin,
  });
  page.context.on('request', (request) => {
    if (request.url().startsWith(stub.origin)) analyticsRequests.push(request.url());
  });
});

after(async () => {
  await page?.close();
  await stub?.close();
});

// Gives a booted page time to send whatever it would send.
async function settle(tab) {
  await tab.evaluate(() => window.services.trackEvent('sign_in', { method: 'email' }));
  await tab.waitForTimeout(1500);
}

async function setConsent(value) {
  await page.context.addCookies([{ name: 'reelmark_consent_v1', value, url: page.origin }]);
}

test('nothing reaches the analytics host without consent or with essential only', async () => {
  const tab = await page.context.newPage();
  await tab.goto(page.origin);
  await settle(tab);
  await setConsent('essential');
  await tab.reload();
  await settle(tab);
  assert.deepEqual(analyticsRequests, []);
  assert.equal(await tab.evaluate(() => window.services.flagsStatus()), 'loading');
  await tab.evaluate(() => window.services.watchFlags());
  assert.equal(await tab.evaluate(() => window.services.flagsStatus()), 'refused');
  await tab.close();
});

async function receivedEvent(name, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (stub.received.some((body) => body.includes(`"${name}"`))) return true;
    await sleep(200);
  }
  return false;
}

test('events are sent once consent is given and stop when it is withdrawn', async () => {
  await setConsent('analytics');
  const tab = await page.context.newPage();
  await tab.goto(page.origin);
  await tab.evaluate(() => window.services.trackEvent('sign_in', { method: 'email' }));
  assert.ok(await receivedEvent('sign_in', 15000), 'no event reached the analytics host after consent');
  assert.ok(
    analyticsRequests.some((url) => url.includes('/flags/')),
    'no flag request after consent',
  );

  await setConsent('essential');
  await tab.evaluate(() => window.services.trackEvent('tour_started', { version: 1 }));
  assert.equal(await receivedEvent('tour_started', 5000), false, 'an event left the page after withdrawal');
  const stored = await tab.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('ph_')));
  assert.deepEqual(stored, []);
  await tab.close();
});

test('remote flags settle instead of loading for ever when the analytics host does not answer', async () => {
  const closed = await listenLoopback(() => undefined);
  await new Promise((ok) => closed.server.close(ok));
  const unreachable = await openServicesPage({
    VITE_ANALYTICS_KEY: 'phc_reelmarkLocalTestKey0000000000000000000000',
    VITE_ANALYTICS_HOST: closed.origin,
  });
  try {
    await unreachable.context.addCookies([{ name: 'reelmark_consent_v1', value: 'analytics', url: unreachable.origin }]);
    const tab = await unreachable.context.newPage();
    await tab.goto(unreachable.origin);
    await tab.evaluate(() => window.services.watchFlags());
    await tab.waitForFunction(() => window.services.flagsStatus() !== 'loading', null, { timeout: 15000 });
    assert.equal(await tab.evaluate(() => window.services.flagState('set_view_page_enabled')), 'off');
  } finally {
    await unreachable.close();
  }
});
