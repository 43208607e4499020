// What a signed-in start costs the page: two page builds served side by side for one backend and
// one account with a project, each opened on the dashboard in Debian's Chromium with a cold cache
// (a new browser context per load), rounds alternating between the builds. For each load: the
// script and stylesheet bytes fetched until the dashboard shows the project, the time to first
// contentful paint and the time until the project's card is on screen.
//
//   BEFORE=/tmp/page-before AFTER=web/dist node bench/first-load/run.mjs
//   knobs: ROUNDS (7); REELMARK_BACKEND_BIN (build/backend/reelmark-backend)
import { resolve } from 'node:path';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { launchChromium } from '../../e2e/web/support/browser.mjs';
import { serveDeployment } from '../../e2e/web/support/deployment.mjs';
import { sessionKey, signedInUser } from '../../e2e/web/support/stack.mjs';

const rounds = Number(process.env.ROUNDS ?? 7);
const builds = [
  ['before', process.env.BEFORE],
  ['after', process.env.AFTER ?? 'web/dist'],
].map(([label, dir]) => {
  if (!dir) throw new Error(`set ${label.toUpperCase()} to a page build folder`);
  return { label, dir: resolve(dir) };
});

const PROJECT = 'First Light';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function load(browser, site, backend, user) {
  const context = await browser.newContext({ viewport: { width: 1440, height: 900 } });
  const page = await context.newPage();
  await page.goto(`${site.url}/robots.txt`);
  await page.evaluate(([key, value]) => localStorage.setItem(key, value), [sessionKey(backend), JSON.stringify(user.session)]);
  let bytes = 0;
  let dashboardShown = false;
  page.on('requestfinished', async (request) => {
    if (dashboardShown || !['script', 'stylesheet'].includes(request.resourceType())) return;
    bytes += (await request.sizes()).responseBodySize;
  });
  const started = Date.now();
  await page.goto(`${site.url}/`);
  await page.getByText(PROJECT, { exact: true }).first().waitFor({ timeout: 60_000 });
  const shownMs = Date.now() - started;
  dashboardShown = true;
  const paintMs = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN);
  await context.close();
  return { bytes, paintMs, shownMs };
}

const backend = await startBackend();
const sites = [];
const browser = await launchChromium();
try {
  const user = await signedInUser(backend, 'bench');
  const admin = backend.serviceClient();
  const personal = await admin.from('workspaces').select('id').eq('owner_id', user.userId).eq('type', 'personal').single();
  const made = await admin.from('projects').insert({ user_id: user.userId, workspace_id: personal.data.id, title: PROJECT });
  if (made.error) throw made.error;
  for (const build of builds) {
    sites.push(await serveDeployment({ backendUrl: backend.url, backendAnonKey: backend.anonKey }, { build: build.dir }));
  }
  const results = builds.map(() => []);
  for (let round = 0; round < rounds; round += 1) {
    for (const [index] of builds.entries()) results[index].push(await load(browser, sites[index], backend, user));
  }
  const summary = builds.map((build, index) => ({
    build: build.label,
    dir: build.dir,
    scriptAndStyleKiB: Math.round(median(results[index].map((r) => r.bytes)) / 1024),
    firstPaintMs: Math.round(median(results[index].map((r) => r.paintMs))),
    dashboardShownMs: Math.round(median(results[index].map((r) => r.shownMs))),
  }));
  console.table(summary);
  const [before, after] = summary;
  console.log(
    `after / before: bytes ${(after.scriptAndStyleKiB / before.scriptAndStyleKiB).toFixed(2)}, ` +
      `first paint ${(after.firstPaintMs / before.firstPaintMs).toFixed(2)}, dashboard ${(after.dashboardShownMs / before.dashboardShownMs).toFixed(2)} (medians of ${rounds})`,
  );
} finally {
  await browser.close();
  for (const site of sites) await site.close();
  await backend.stop();
}
