// The offline write queue in Chromium against a real backend: writes made while the backend is
// unreachable survive a reload and arrive exactly once each when the page is back online.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { signedInUser, startStack, sessionKey } from './support/stack.mjs';
import { recordToasts, toastShown } from './support/toasts.mjs';

let stack;
before(async () => {
  stack = await startStack({ buildEnv: { VITE_REELMARK_E2E_HOOKS: '1' } });
});
after(async () => {
  await stack?.stop();
});

const hooksReady = (page) => page.waitForFunction(() => 'reelmarkOfflineQueue' in window, null, { timeout: 60_000 });

// What the user's own offline database still holds in the write queue.
const queuedCount = (page, userId) =>
  page.evaluate(
    (name) =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open(name);
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          const count = db.transaction('offline_write_queue').objectStore('offline_write_queue').count();
          count.onsuccess = () => {
            db.close();
            resolve(count.result);
          };
        };
      }),
    `reelmark:${userId}`,
  );

async function foldersOf(userId) {
  const { data, error } = await stack.backend.serviceClient().from('folders').select('id, name').eq('user_id', userId);
  if (error) throw error;
  return data;
}

test('three writes queued offline survive a reload and arrive once each', { timeout: 240_000 }, async () => {
  const user = await signedInUser(stack.backend, 'offline');
  const page = await stack.browser.newPage();
  await page.goto(`${stack.site.url}/robots.txt`);
  await page.evaluate(([key, value]) => localStorage.setItem(key, value), [sessionKey(stack.backend), JSON.stringify(user.session)]);
  await page.goto(`${stack.site.url}/`);
  await hooksReady(page);

  const backendOrigin = new URL(stack.backend.url).origin;
  const block = (route) => route.abort('internetdisconnected');
  await page.route(`${backendOrigin}/**`, block);

  const rows = ['Scouting', 'Casting', 'Wardrobe'].map((name) => ({ id: crypto.randomUUID(), name }));
  for (const row of rows) {
    await page.evaluate((value) => window.reelmarkOfflineQueue.enqueueFolderInsert(value), row);
  }
  // A replay without the backend keeps every write for later.
  await page.evaluate(() => window.reelmarkOfflineQueue.replay());
  assert.equal(await queuedCount(page, user.userId), 3);

  await page.reload();
  await hooksReady(page);
  assert.equal(await queuedCount(page, user.userId), 3);
  assert.deepEqual(await foldersOf(user.userId), []);

  await recordToasts(page);
  await page.unroute(`${backendOrigin}/**`, block);
  await page.context().setOffline(true);
  await page.context().setOffline(false);

  await toastShown(page, /Synced 3 offline changes/, { timeout: 60_000 });
  assert.equal(await queuedCount(page, user.userId), 0);

  // Another return online and another replay send nothing again.
  await page.evaluate(() => window.reelmarkOfflineQueue.replay());
  await page.reload();
  await hooksReady(page);
  await page.evaluate(() => window.reelmarkOfflineQueue.replay());
  const arrived = await foldersOf(user.userId);
  assert.deepEqual(arrived.map((folder) => `${folder.id} ${folder.name}`).sort(), rows.map((row) => `${row.id} ${row.name}`).sort());
  await page.close();
});
