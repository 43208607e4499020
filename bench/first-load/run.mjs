// What a start costs the page: two page builds served side by side for one backend and one account
// with a project, each opened in Debian's Chromium with a cold cache (a new browser context per
// load), rounds alternating between the builds. Each round opens each build twice: signed in, on
// the dashboard, and signed out, on the sign-in form. For each load: the script and stylesheet
// bytes fetched until the screen is there (the project's card, or the form's enabled e-mail
// field), the time to first contentful paint and the time until that screen is shown.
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

// The screen each start waits for.
const screens = {
  dashboard: (page) => page.getByText(PROJECT, { exact: true }).first(),
  'sign-in': (page) => page.locator('input[type=email]:not([disabled])'),
};

async function load(browser, site, backend, user, screen) {
  const context = await browser.newContext({ viewport: { width: 1440, height: 900 } });
  const page = await context.newPage();
  if (screen === 'dashboard') {
    await page.goto(`${site.url}/robots.txt`);
    await page.evaluate(([key, value]) => localStorage.setItem(key, value), [sessionKey(backend), JSON.stringify(user.session)]);
  }
  let bytes = 0;
  let shown = false;
  page.on('requestfinished', async (request) => {
    if (shown || !['script', 'stylesheet'].includes(request.resourceType())) return;
    bytes += (await request.sizes()).responseBodySize;
  });
  const started = Date.now();
  await page.goto(`${site.url}/`);
  await screens[screen](page).waitFor({ timeout: 60_000 });
  const shownMs = Date.now() - started;
  shown = true;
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
  for (const screen of Object.keys(screens)) {
    const results = builds.map(() => []);
    for (let round = 0; round < rounds; round += 1) {
      for (const [index] of builds.entries()) results[index].push(await load(browser, sites[index], backend, user, screen));
    }
    const summary = builds.map((build, index) => ({
      build: build.label,
      screen,
      scriptAndStyleKiB: Math.round(median(results[index].map((r) => r.bytes)) / 1024),
      firstPaintMs: Math.round(median(results[index].map((r) => r.paintMs))),
      shownMs: Math.round(median(results[index].map((r) => r.shownMs))),
    }));
    console.table(summary);
    const [before, after] = summary;
    console.log(
      `${screen}, after / before: bytes ${(after.scriptAndStyleKiB / before.scriptAndStyleKiB).toFixed(2)}, ` +
        `first paint ${(after.firstPaintMs / before.firstPaintMs).toFixed(2)}, shown ${(after.shownMs / before.shownMs).toFixed(2)} (medians of ${rounds})`,
    );
  }
} finally {
  await browser.close();
  for (const site of sites) await site.close();
  await backend.stop();
}
