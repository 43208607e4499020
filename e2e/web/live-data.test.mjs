// The page's live data services in Chromium against the real backend: a change made elsewhere
// reaches a query through realtime and refreshes it, a panel subscribed before realtime was
// switched on hears changes once it is, and files, signed URLs and thumbnails go through storage.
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
let backend, site, browser, outDir, page, user, projectId;

before(
  async () => {
    backend = await startBackend();
    outDir = await mkdtemp(join(tmpdir(), 'reelmark-live-data-'));
    await buildFixturePage('live-data', { VITE_BACKEND_URL: backend.url, VITE_BACKEND_ANON_KEY: backend.anonKey }, outDir);
    site = await serveStatic(outDir);
    browser = await launchChromium();

    user = await signedInUser(backend, 'live');
    const owner = backend.client();
    await owner.auth.setSession(user.session);
    const workspaceId = await personalWorkspaceId(backend, user);
    const created = await owner.from('projects').insert({ workspace_id: workspaceId, title: 'Harbour' }).select('id').single();
    assert.equal(created.error, null);
    projectId = created.data.id;

    page = await browser.newPage();
    await page.goto(`${site.url}/`);
    await page.waitForFunction(() => 'liveData' in window, null, WAIT);
    await page.evaluate((session) => window.liveData.signIn(session), user.session);
  },
  { timeout: 300_000 },
);

after(async () => {
  await browser?.close();
  await site?.close();
  await backend?.stop();
  if (outDir) await rm(outDir, { recursive: true, force: true });
});

const renameProject = async (title) => {
  const { error } = await backend.serviceClient().from('projects').update({ title }).eq('id', projectId);
  assert.equal(error, null);
};

describe('realtime', () => {
  test('a change made by another client refreshes the query through its realtime room', { timeout: 120_000 }, async () => {
    await page.evaluate((id) => window.liveData.showProjectTitle(id), projectId);
    await page.locator('#title', { hasText: 'Harbour' }).waitFor(WAIT);
    await page.waitForFunction(() => window.liveData.channelsJoined(), null, WAIT);
    await renameProject('Harbour at dawn');
    await page.locator('#title', { hasText: 'Harbour at dawn' }).waitFor(WAIT);
  });

  test('a manager subscription made while inactive hears changes once the manager activates', { timeout: 120_000 }, async () => {
    await page.evaluate((id) => window.liveData.watchProjectThroughManager(id), projectId);
    await page.waitForFunction(() => window.liveData.channelsJoined(), null, WAIT);
    await renameProject('Harbour at dusk');
    await page.waitForFunction(() => window.liveData.managerChanges().length > 0, null, WAIT);
    assert.deepEqual(await page.evaluate(() => window.liveData.managerChanges()), [{ eventType: 'UPDATE', title: 'Harbour at dusk' }]);
  });
});

describe('storage', () => {
  const documentId = '7d2f7c64-2b1e-4c52-9a55-0d1f9f2d6a10';

  test('an uploaded document file is read back through its signed URL', { timeout: 120_000 }, async () => {
    const { path, object } = await page.evaluate(([p, d]) => window.liveData.uploadAndSign(p, d), [projectId, documentId]);
    assert.match(path, new RegExp(`^project/${projectId}/documents/${documentId}/uploads/\\d+-[0-9a-f-]{36}-Frame_1\\.png$`));
    assert.equal(object.status, 200);
    assert.ok(object.bytes > 0);
  });

  test(
    'a snapshot of a document is stored as its thumbnail and shown resized; a blank one is not stored',
    { timeout: 120_000 },
    async () => {
      const { path, blankPath, image } = await page.evaluate(([p, d]) => window.liveData.thumbnail(p, d), [projectId, documentId]);
      assert.match(path, new RegExp(`^project/${projectId}/documents/${documentId}/uploads/thumb-\\d+-[0-9a-f-]{36}\\.png$`));
      assert.equal(blankPath, null);
      assert.equal(image.status, 200);
      assert.match(image.type, /^image\//);
    },
  );
});
