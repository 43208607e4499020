// The table pages on a feature film's project (bench/fixtures): the shot list (1,200 shots), the
// stripboard (60 days of 15 strips), cast and crew (150), gear (600) and documents (100), each
// opened in Debian's Chromium from another page of the project with a click in the sidebar, as a
// user moves between them, beside the baseline: a windowed plain list of the same rows read from
// the same backend (page/main.tsx), opened cold. Reported per page: the time to the first rows
// on screen, the frame times while scrolling (p50, p95), and for the edits each page offers, the
// time from the click to the frame that shows the change (the baseline flips a row at once).
// Rounds take turns between the page and its baseline; figures are medians over the rounds.
//
//   node bench/pages/run.mjs    # knobs: ROUNDS (3) EDITS (5) SCROLL_FRAMES (180) PAGES (all) REELMARK_BACKEND_BIN
//   FIXTURE (JSON over the fixture's options, e.g. '{"shots":100}' to see how a figure grows)
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { launchChromium } from '../../e2e/web/support/browser.mjs';
import { serveDeployment } from '../../e2e/web/support/deployment.mjs';
import { serveStatic } from '../../e2e/web/support/staticHost.mjs';
import { sessionKey } from '../../e2e/web/support/stack.mjs';
import { loadFeatureFilm } from '../fixtures/feature-film.mjs';
import { buildBenchPage, median, percentile, scrollInPage } from '../support/benchPage.mjs';

const rounds = Number(process.env.ROUNDS ?? 3);
const edits = Number(process.env.EDITS ?? 5);
const scrollFrames = Number(process.env.SCROLL_FRAMES ?? 180);
const VIEWPORT = { width: 1440, height: 900 };

// Runs in the page: arms a timer that starts at the next `startOn` event (a pointer press unless
// told) and stops at the first frame showing `until`, its result in window.benchTimed. until:
// { selector, text } present, or { selector, more } more of them than now, or { selector, changed }
// the first one's attribute `changed` different from now.
function armInPage({ startOn = 'pointerdown', ...until }) {
  const matching = () => [...document.querySelectorAll(until.selector)].filter((el) => until.text === undefined || el.textContent.trim() === until.text);
  const attribute = () => matching()[0]?.getAttribute(until.changed);
  const before = until.more ? matching().length : until.changed ? attribute() : null;
  const done = () => (until.more ? matching().length > before : until.changed ? attribute() !== before : matching().length > 0);
  window.benchTimed = new Promise((resolve, reject) => {
    window.addEventListener(
      startOn,
      () => {
        const started = performance.now();
        const tick = () => {
          if (done()) return resolve(performance.now() - started);
          if (performance.now() - started > 60_000) return reject(new Error(`never saw ${JSON.stringify(until)}`));
          requestAnimationFrame(tick);
        };
        tick();
      },
      { capture: true, once: true },
    );
  });
}

// Clicks `locator` and gives the time from the press to the frame that shows `until`.
async function timedClick(page, locator, until) {
  await locator.waitFor({ timeout: 60_000 });
  return timed(page, until, () => locator.click());
}

// Gives the time from the `until.startOn` event that `act` causes to the frame that shows `until`.
async function timed(page, until, act) {
  await page.evaluate(armInPage, until);
  await act();
  return page.evaluate(() => window.benchTimed);
}

// Runs in the page: names the scroller around the first element matching `selector`.
function markScroller(selector) {
  for (let el = document.querySelector(selector); el; el = el.parentElement) {
    const style = getComputedStyle(el);
    if (/(auto|scroll)/.test(style.overflowY) && el.scrollHeight > el.clientHeight) return el.setAttribute('data-bench-scroller', '');
  }
  throw new Error(`no scroller around ${selector}`);
}

// The status ring of a shot's row, named by the status it shows.
const SHOT_STATUS = ':is(button[aria-label="Not started"], button[aria-label="In progress"], button[aria-label="Completed"])';

const SHOT_ROW = '[data-shot-id]';
const SHOT_ID = `${SHOT_ROW} button[aria-label^="Shot: "]`;
const DOCK = '[aria-label="Selected shots"]';

// "Add shot" of the first scene: from the press to its new row. Counted in that scene only, as
// sections further down may still be coming in.
async function addShot(page) {
  const button = page.locator('[data-tour="shotlist-add-shot"]').first();
  await button.waitFor({ timeout: 60_000 });
  const scene = await button.evaluate((element) => element.closest('[data-scene-id]').getAttribute('data-scene-id'));
  return timedClick(page, button, { selector: `[data-scene-id="${scene}"] [data-shot-id]`, more: true });
}

// The second shot of the first scene dropped onto the first: from the drop to the new order.
async function dragShot(page) {
  const rows = page.locator(SHOT_ROW);
  const from = await rows.nth(1).getByRole('button', { name: 'Drag to move shot' }).boundingBox();
  const to = await rows.nth(0).boundingBox();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
  await page.mouse.down();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2 - 12, { steps: 3 });
  await page.mouse.move(to.x + 40, to.y + to.height / 2, { steps: 8 });
  return timed(page, { startOn: 'pointerup', selector: SHOT_ROW, changed: 'data-shot-id' }, () => page.mouse.up());
}

// Cmd/Ctrl+A with nothing selected: from the key to the selection's dock. The selection the
// run before left is cleared first (Escape), else every run after the first waited for a dock
// that nothing took away.
async function selectAll(page) {
  await page.evaluate(() => document.activeElement?.blur());
  await page.keyboard.press('Escape');
  await page.locator(DOCK).waitFor({ state: 'detached', timeout: 180_000 });
  return timed(page, { startOn: 'keydown', selector: DOCK }, () => page.keyboard.press('ControlOrMeta+A'));
}

// Every shot selected and set to a status the first one does not have: from the press to the
// first row showing it; the selection clears once every shot is written.
async function bulkStatus(page) {
  await selectAll(page);
  const shown = await page.locator(SHOT_STATUS).first().getAttribute('aria-label');
  const target = shown === 'Completed' ? 'In progress' : 'Completed';
  const button = page.locator(DOCK).getByRole('button', { name: target, exact: true });
  const time = await timedClick(page, button, { selector: SHOT_STATUS, changed: 'aria-label' });
  await page.locator(DOCK).waitFor({ state: 'detached', timeout: 180_000 });
  return time;
}

// Another shot ID style renumbers every shot: from the press to the first shot's new ID.
async function renumber(page) {
  const shown = await page.locator(SHOT_ID).first().getAttribute('aria-label');
  await page.getByTitle('Display options').click();
  // The panel keeps its open section from the run before; a click on it would close it.
  const style = page.getByRole('button', { name: 'Shot ID Style' });
  if ((await style.getAttribute('aria-expanded')) !== 'true') await style.click();
  const target = /^Shot: \d+$/.test(shown) ? /^USA/ : /^UK/;
  const time = await timedClick(page, page.getByRole('radio', { name: target }), { selector: SHOT_ID, changed: 'aria-label' });
  await page.keyboard.press('Escape');
  return time;
}

// Each page: its route and sidebar link, the rows that show it is there, the rows to scroll by
// and its edits; `table` is the baseline's table.
const PAGES = [
  {
    name: 'shot list',
    route: 'shotlist',
    link: 'Shot List',
    table: 'shots',
    ready: { selector: '[data-shot-id]' },
    edits: [
      ['add shot', { run: addShot }],
      ['status', { act: SHOT_STATUS, until: { selector: SHOT_STATUS, changed: 'aria-label' } }],
      ['drag', { run: dragShot }],
      ['select all', { run: selectAll }],
      ['bulk status', { run: bulkStatus }],
      ['renumber', { run: renumber }],
    ],
  },
  { name: 'stripboard', route: 'schedule', link: 'Schedule', table: 'strips', ready: { selector: '[data-testid="schedule-rail-day"]' }, edits: [] },
  { name: 'cast and crew', route: 'people', link: 'Cast and Crew', table: 'people', ready: { selector: 'td' }, edits: [] },
  {
    name: 'gear',
    route: 'gear',
    link: 'Gear',
    table: 'gear',
    ready: { selector: 'button[aria-label^="Status: "]' },
    edits: [['status', { act: 'button[aria-label^="Status: "]', until: { selector: 'button[aria-label^="Status: "]', changed: 'aria-label' } }]],
  },
  { name: 'documents', route: 'documents', link: 'Documents', table: 'documents', ready: { selector: '[data-document_folder-id]' }, edits: [] },
].filter((page) => !process.env.PAGES || process.env.PAGES.split(',').includes(page.route));

const BASELINE_EDITS = [
  ['add shot', { act: '[data-bench-add]', until: { selector: '[data-bench-new]', more: true } }],
  ['status', { act: '[data-bench-toggle]', until: { selector: '[data-bench-toggle]', changed: 'data-bench-toggle' } }],
];

async function signedIn(browser, stack, film) {
  const context = await browser.newContext({ viewport: VIEWPORT });
  const page = await context.newPage();
  await page.goto(`${stack.site.url}/robots.txt`);
  await page.evaluate(([key, value]) => localStorage.setItem(key, value), [sessionKey(stack.backend), JSON.stringify(film.owner.session)]);
  return { context, page };
}

async function scrolled(page, selector) {
  await page.evaluate(markScroller, selector);
  const frames = await page.evaluate(scrollInPage, { frames: scrollFrames, step: 80 });
  return { scrollP50: median(frames), scrollP95: percentile(frames, 0.95) };
}

async function editTimes(page, list) {
  const out = {};
  for (const [name, edit] of list) {
    const times = [];
    // An edit that never shows within the timer's minute counts as never, and the rest go on.
    for (let n = 0; n < edits && times.at(-1) !== Infinity; n += 1) {
      const time = edit.run ? edit.run(page) : timedClick(page, page.locator(edit.act).first(), edit.until);
      times.push(await time.catch(() => Infinity));
    }
    out[name] = median(times);
  }
  return out;
}

// The page itself: opened from the call sheets page of the project by its sidebar link.
async function measurePage(browser, stack, film, spec) {
  const { context, page } = await signedIn(browser, stack, film);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${stack.site.url}/project/${film.projectId}/callsheets`);
  const link = page.getByText(spec.link, { exact: true }).first();
  await link.waitFor({ timeout: 60_000 });
  await page.getByText(`Day 1 of ${film.dayIds.length}`, { exact: false }).first().waitFor({ timeout: 60_000 });
  const firstRows = await timedClick(page, link, spec.ready);
  const scroll = await scrolled(page, spec.ready.selector);
  await page.evaluate(() => document.querySelector('[data-bench-scroller]')?.scrollTo(0, 0));
  const edited = await editTimes(page, spec.edits);
  await context.close();
  if (errors.length > 0) throw new Error(`${spec.name}: the page threw: ${errors.join('; ')}`);
  return { firstRows, ...scroll, ...edited };
}

// The baseline: the windowed plain list of the same rows, opened cold, from navigation start.
async function measureBaseline(browser, baselineUrl, stack, film, spec) {
  const context = await browser.newContext({ viewport: VIEWPORT });
  const page = await context.newPage();
  const query = new URLSearchParams({ table: spec.table, backend: stack.backend.url, key: stack.backend.anonKey, token: film.owner.session.access_token, project: film.projectId });
  await page.goto(`${baselineUrl}/?${query}`);
  await page.waitForFunction(() => window.benchFirstRows !== undefined, null, { timeout: 60_000 });
  const firstRows = await page.evaluate(() => window.benchFirstRows);
  const scroll = await scrolled(page, '[data-bench-row]');
  await page.evaluate(() => document.querySelector('[data-bench-scroller]')?.scrollTo(0, 0));
  const names = new Set(spec.edits.map(([name]) => name));
  const edited = await editTimes(page, BASELINE_EDITS.filter(([name]) => names.has(name)));
  await context.close();
  return { firstRows, ...scroll, ...edited };
}

const scratch = await mkdtemp(join(tmpdir(), 'reelmark-bench-pages-'));
await buildBenchPage(import.meta.dirname, join(scratch, 'dist'));
const baseline = await serveStatic(join(scratch, 'dist'));
const backend = await startBackend({ timeoutMs: 120_000 });
const site = await serveDeployment({ backendUrl: backend.url, backendAnonKey: backend.anonKey });
const stack = { backend, site };
const browser = await launchChromium();
try {
  const film = await loadFeatureFilm({ url: backend.url, anonKey: backend.anonKey, serviceKey: backend.serviceKey }, {
    days: 60,
    stripsPerDay: 15,
    boards: [],
    ...JSON.parse(process.env.FIXTURE ?? '{}'),
  });
  const c = film.counts;
  console.log(`feature film: ${c.shots} shots in ${c.scenes} scenes, ${c.days} days of ${c.strips / c.days} strips, ${c.cast + c.crew} cast and crew, ${c.gear} gear, ${c.documents} documents; ${rounds} rounds, ${edits} edits each`);
  for (const spec of PAGES) {
    const runs = { page: [], baseline: [] };
    for (let round = 0; round < rounds; round += 1) {
      const order = round % 2 ? ['baseline', 'page'] : ['page', 'baseline'];
      for (const road of order) {
        runs[road].push(road === 'page' ? await measurePage(browser, stack, film, spec) : await measureBaseline(browser, baseline.url, stack, film, spec));
      }
    }
    const keys = Object.keys(runs.page[0]);
    const summary = Object.fromEntries(Object.entries(runs).map(([road, list]) => [road, Object.fromEntries(keys.map((key) => [key, list.some((run) => key in run) ? median(list.map((run) => run[key])) : undefined]))]));
    console.log(`\n${spec.name}`);
    for (const key of keys) {
      // Edits the baseline has no counterpart for are given alone.
      const [mine, base] = [summary.page[key], summary.baseline[key]];
      const beside = base === undefined ? '' : `   baseline ${base.toFixed(1).padStart(8)} ms   ratio ${(mine / base).toFixed(2)}`;
      console.log(`  ${key.padEnd(12)} page ${mine.toFixed(1).padStart(8)} ms${beside}`);
    }
  }
} finally {
  await browser.close();
  await site.close();
  await baseline.close();
  await backend.stop();
  await rm(scratch, { recursive: true, force: true });
}
