// The screenplay in Chromium: a 120-page script drawn in the page layout with the bundled Courier
// Prime breaks into the pages the pagination rules give, and the title page saves against the real
// backend (one row however many first saves race, nothing written before the stored one is read).
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { launchChromium } from './support/browser.mjs';
import { buildFixturePage } from './support/fixtureBuild.mjs';
import { personalWorkspaceId, signedInUser } from './support/stack.mjs';
import { serveStatic } from './support/staticHost.mjs';

const WAIT = { timeout: 60_000 };
const SAVE_FAILED = 'Could not save the title page.';
let backend, site, browser, outDir, user, owner, workspaceId;

before(
  async () => {
    backend = await startBackend();
    outDir = await mkdtemp(join(tmpdir(), 'reelmark-screenplay-'));
    await buildFixturePage('screenplay', { VITE_BACKEND_URL: backend.url, VITE_BACKEND_ANON_KEY: backend.anonKey }, outDir);
    site = await serveStatic(outDir);
    browser = await launchChromium();
    user = await signedInUser(backend, 'screenplay');
    owner = backend.client();
    await owner.auth.setSession(user.session);
    workspaceId = await personalWorkspaceId(backend, user);
  },
  { timeout: 300_000 },
);

after(async () => {
  await browser?.close();
  await site?.close();
  await backend?.stop();
  if (outDir) await rm(outDir, { recursive: true, force: true });
});

async function newProject(title) {
  const created = await owner.from('projects').insert({ workspace_id: workspaceId, title }).select('id').single();
  assert.equal(created.error, null);
  return created.data.id;
}

async function openPage() {
  const page = await browser.newPage();
  await page.goto(`${site.url}/`);
  await page.waitForFunction(() => 'screenplay' in window, null, WAIT);
  await page.evaluate((session) => window.screenplay.signIn(session), user.session);
  return page;
}

async function titlePageRows(projectId) {
  const { data, error } = await backend
    .serviceClient()
    .from('layout_blocks')
    .select('content_html')
    .eq('project_id', projectId)
    .eq('page_key', 'script')
    .eq('type', 'title-page');
  assert.equal(error, null);
  return data.map((row) => JSON.parse(row.content_html));
}

describe('page layout', () => {
  for (const includeContd of [true, false]) {
    test(
      `a 120-page screenplay paginates to the rules' page count (CONT'D ${includeContd ? 'on' : 'off'})`,
      { timeout: 120_000 },
      async () => {
        const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
        await page.goto(`${site.url}/`);
        await page.waitForFunction(() => 'screenplay' in window, null, WAIT);
        const layout = await page.evaluate((contd) => window.screenplay.layOutSample(contd), includeContd);
        await page.close();
        assert.equal(layout.font, true, 'Courier Prime is loaded');
        assert.equal(layout.rulesPages, includeContd ? 120 : 119);
        assert.ok(layout.rulesSplitPages > 10, 'the script breaks inside long blocks');
        assert.deepEqual(
          { pages: layout.measuredPages, splits: layout.splitPages },
          { pages: layout.rulesPages, splits: layout.rulesSplitPages },
        );
      },
    );
  }
});

describe('page layout', () => {
  test('at zoom 1.5 the pages break at the same blocks as at zoom 1', { timeout: 120_000 }, async () => {
    const page = await browser.newPage({ viewport: { width: 1700, height: 1300 } });
    await page.goto(`${site.url}/`);
    await page.waitForFunction(() => 'screenplay' in window, null, WAIT);
    const plain = await page.evaluate(() => window.screenplay.layOutSample(true, 1));
    const zoomed = await page.evaluate(() => window.screenplay.layOutSample(true, 1.5));
    await page.close();
    assert.equal(plain.measuredPages, 120);
    assert.deepEqual(zoomed.starts, plain.starts);
  });

  test('a scene heading just begun at the end of a full page adds no page', { timeout: 120_000 }, async () => {
    const text = (value) => (value ? [{ type: 'text', text: value }] : undefined);
    // The heading and a 52-line action fill the first page to its last line.
    const script = (lastHeading) => ({
      type: 'doc',
      content: [
        { type: 'sceneHeading', content: text('INT. HOUSE - DAY') },
        { type: 'action', content: text(Array.from({ length: 52 }, (_, line) => `Line ${line + 1}.`).join('\n')) },
        { type: 'sceneHeading', content: text(lastHeading) },
      ],
    });
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    await page.goto(`${site.url}/`);
    await page.waitForFunction(() => 'screenplay' in window, null, WAIT);
    const pages = async (lastHeading) =>
      (await page.evaluate((doc) => window.screenplay.layOutDocument(doc), script(lastHeading))).measuredPages;
    assert.equal(await pages(''), 1);
    assert.equal(await pages('EXT. ROAD - NIGHT'), 2);
    await page.close();
  });
});

describe('title page', () => {
  test('two first saves at once write one row', { timeout: 120_000 }, async () => {
    const projectId = await newProject('Race');
    const page = await openPage();
    await page.evaluate(
      (id) => Promise.all([window.screenplay.saveTitle(id, 'First'), window.screenplay.saveTitle(id, 'Second')]),
      projectId,
    );
    const rows = await titlePageRows(projectId);
    assert.equal(rows.length, 1);
    assert.ok(['First', 'Second'].includes(rows[0].title));
    await page.evaluate((id) => window.screenplay.saveTitle(id, 'Third'), projectId);
    assert.deepEqual(
      (await titlePageRows(projectId)).map((row) => row.title),
      ['Third'],
    );
    await page.close();
  });

  test('a replaced title image is removed from the bucket, the new one stays', { timeout: 120_000 }, async () => {
    const projectId = await newProject('Covers');
    const page = await openPage();
    const userId = user.session.user.id;
    const first = await page.evaluate(([id]) => window.screenplay.uploadTitleImage(id, '#c00'), [userId]);
    const second = await page.evaluate(([id]) => window.screenplay.uploadTitleImage(id, '#0c0'), [userId]);
    assert.match(first, new RegExp(`/project-covers/${userId}/script-title/[0-9a-f-]{36}\\.(png|webp)\\?t=\\d+$`));
    assert.equal(await page.evaluate(([p, u, image]) => window.screenplay.saveWithImage(p, u, image), [projectId, userId, first]), null);
    const removed = await page.evaluate(([p, u, image]) => window.screenplay.saveWithImage(p, u, image), [projectId, userId, second]);
    assert.equal(removed, new URL(first).pathname.split('/project-covers/')[1]);
    assert.equal(await page.evaluate((url) => window.screenplay.status(url), first), 404);
    assert.equal(await page.evaluate((url) => window.screenplay.status(url), second), 200);
    assert.deepEqual(
      (await titlePageRows(projectId)).map((row) => row.image),
      [second],
    );
    await page.close();
  });

  test('typing before the stored title page is read saves nothing, and typing after it saves', { timeout: 120_000 }, async () => {
    const projectId = await newProject('Held');
    const page = await openPage();
    await page.evaluate((id) => window.screenplay.saveTitle(id, 'Stored'), projectId);
    // Reads of the title page wait until the test lets them through.
    const held = [];
    let holding = true;
    await page.route(
      (url) => url.pathname.endsWith('/rest/v1/layout_blocks'),
      (route) => (holding && route.request().method() === 'GET' ? held.push(route) : route.continue()),
    );
    await page.evaluate((id) => window.screenplay.mountTitlePage(id), projectId);
    const title = page.getByLabel('Title');
    await title.fill('Typed too early');
    await page.locator('#toast', { hasText: SAVE_FAILED }).waitFor(WAIT);
    assert.deepEqual(
      (await titlePageRows(projectId)).map((row) => row.title),
      ['Stored'],
    );
    holding = false;
    for (const route of held) await route.continue();
    await page.waitForFunction(() => document.querySelector('[aria-label="Title"]')?.value === 'Stored', null, WAIT);

    await title.fill('Night Shift');
    for (;;) {
      const titles = (await titlePageRows(projectId)).map((row) => row.title);
      if (titles[0] === 'Night Shift') break;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    await page.close();
  });
});
