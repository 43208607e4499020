// The offline write queue and the offline banner in Chromium against a real backend: writes made
// while the backend is unreachable survive a reload and arrive exactly once each when the page is
// back online, whichever of the user's tabs replays them, even when a tab closes mid-replay or the
// network loses an answer; the user learns what was saved and what was not; going offline shows
// the banner promptly, with its icon and the age of the data shown.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { projectWithShot, signedInPage, signedInUser, startStack, sessionKey } from './support/stack.mjs';
import { recordToasts, recordToastsFromLoad, toastShown } from './support/toasts.mjs';

let stack;
before(async () => {
  stack = await startStack();
});
after(async () => {
  await stack?.stop();
});

const hooksReady = (page) => page.waitForFunction(() => 'reelmarkOfflineQueue' in window, null, { timeout: 60_000 });

// The keys one store of the user's own offline database holds.
const storedKeys = (page, userId, store) =>
  page.evaluate(
    ([name, storeName]) =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open(name);
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          const keys = db.transaction(storeName).objectStore(storeName).getAllKeys();
          keys.onsuccess = () => {
            db.close();
            resolve(keys.result.map(String));
          };
        };
      }),
    [`reelmark:${userId}`, store],
  );

const queuedCount = async (page, userId) => (await storedKeys(page, userId, 'offline_write_queue')).length;

// A tab of the shared browser, signed in as the user, on the projects page with the queue's hooks,
// once the replay it starts on opening has ended. `prepare` runs before the page loads.
async function openTab(user, prepare = async () => {}) {
  const page = await signedInPage(stack, user);
  await prepare(page);
  await page.goto(`${stack.site.url}/`);
  await hooksReady(page);
  await page.evaluate(() => window.reelmarkOfflineQueue.replay());
  return page;
}

// Every write a tab sends to the tables and functions the queued writes touch, as "METHOD path".
function recordWrites(page, writes) {
  page.on('request', (request) => {
    const { pathname } = new URL(request.url());
    if (request.method() !== 'GET' && /^\/rest\/v1\/(folders|shots|rpc\/log_project_activity)$/.test(pathname)) {
      writes.push(`${request.method()} ${pathname}`);
    }
  });
}

// A project of the user's with one shot in it.
const projectWithOneShot = (user) =>
  projectWithShot(stack.backend, user, 'Harbour Night', { shot: { shot_number: '1A', description: 'Wide' } });

async function shotDescription(shotId) {
  const { data, error } = await stack.backend.serviceClient().from('shots').select('description').eq('id', shotId).single();
  assert.ifError(error);
  return data.description;
}

async function activityCount(projectId) {
  const { data, error } = await stack.backend.serviceClient().from('project_activity_log').select('id').eq('project_id', projectId);
  assert.ifError(error);
  return data.length;
}

// Enqueues, in this order, a shot update and a logged activity (a database function whose every
// call adds a row), and optionally a folder insert first.
async function enqueueUpdateAndActivity(page, { projectId, shotId }, folder = null) {
  await page.evaluate(
    async ([folderRow, project, shot]) => {
      const queue = window.reelmarkOfflineQueue;
      if (folderRow) await queue.enqueueFolderInsert(folderRow);
      await queue.enqueueShotUpdate(shot, { description: 'Wide, dusk' });
      await queue.enqueueActivity({ p_project_id: project, p_surface: 'shotlist', p_action: 'shot_updated' });
    },
    [folder, projectId, shotId],
  );
}

// Lets the tab's `method` requests to `path` reach the backend and never hands the tab the answer,
// as when the tab goes while it waits; `landed` resolves once the backend has answered one. The
// request stays held, so that nothing sends the tab's own copy of it later.
async function holdAnswers(page, method, path) {
  let answered;
  const landed = new Promise((resolve) => (answered = resolve));
  const backendOrigin = new URL(stack.backend.url).origin;
  await page.route(
    (url) => url.origin === backendOrigin && url.pathname === path,
    async (route) => {
      if (route.request().method() !== method) return route.continue();
      await route.fetch();
      answered();
      await new Promise(() => {});
    },
  );
  return { landed };
}

// Ends the tab the way a crash or a killed window does: its script stops where it is, and the
// browser drops what the tab held (its requests, its lock).
async function killTab(page) {
  const crashed = page.waitForEvent('crash');
  const cdp = await page.context().newCDPSession(page);
  void cdp.send('Page.crash').catch(() => {});
  await crashed;
  await page.close();
}

const visibleToastText = (page) => page.locator('[role=region] li').first().textContent();

async function foldersOf(userId) {
  const { data, error } = await stack.backend.serviceClient().from('folders').select('id, name').eq('user_id', userId);
  if (error) throw error;
  return data;
}

test('three writes queued offline survive a reload and arrive once each', { timeout: 240_000 }, async () => {
  const user = await signedInUser(stack.backend, 'offline');
  const page = await stack.browser.newPage();
  // From every document's first moment: the sync's report comes in the document after the reload.
  await recordToastsFromLoad(page);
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

  // The backend answers again, and the page's own retries, which run all along, send the queue in
  // one replay. The browser stays online: a brief offline turn can fail a part of the page still
  // loading, even after the browser reports online again, and the page then reloads itself once
  // its services answer, which could take the report away with the old document. The retries
  // wait at most a minute.
  await page.unroute(`${backendOrigin}/**`, block);

  await toastShown(page, /Synced 3 offline changes/, { timeout: 90_000 });
  assert.equal(await queuedCount(page, user.userId), 0);

  // Another replay, and another after a reload, send nothing again.
  await page.evaluate(() => window.reelmarkOfflineQueue.replay());
  await page.reload();
  await hooksReady(page);
  await page.evaluate(() => window.reelmarkOfflineQueue.replay());
  const arrived = await foldersOf(user.userId);
  assert.deepEqual(arrived.map((folder) => `${folder.id} ${folder.name}`).sort(), rows.map((row) => `${row.id} ${row.name}`).sort());
  await page.close();
});

test('two tabs of one user send each queued write once and report the sync once', { timeout: 240_000 }, async () => {
  const user = await signedInUser(stack.backend, 'twotabs');
  const fixture = await projectWithOneShot(user);
  const tabs = [await openTab(user), await openTab(user)];
  const writes = [];
  for (const tab of tabs) {
    recordWrites(tab, writes);
    await recordToasts(tab);
  }
  const folder = { id: crypto.randomUUID(), name: 'Locations' };
  await enqueueUpdateAndActivity(tabs[0], fixture, folder);

  // Both tabs come back online at once and each starts a replay.
  await Promise.all(tabs.map((tab) => tab.evaluate(() => window.reelmarkOfflineQueue.replay())));

  assert.deepEqual(writes.sort(), ['PATCH /rest/v1/shots', 'POST /rest/v1/folders', 'POST /rest/v1/rpc/log_project_activity']);
  const synced = (await Promise.all(tabs.map((tab) => tab.evaluate(() => window.__shownToasts))))
    .flat()
    .filter((text) => /Synced/.test(text));
  assert.deepEqual(synced, ['Synced 3 offline changes']);
  assert.equal(await shotDescription(fixture.shotId), 'Wide, dusk');
  assert.equal(await activityCount(fixture.projectId), 1);
  assert.deepEqual(await foldersOf(user.userId), [folder]);
  await Promise.all(tabs.map((tab) => tab.close()));
});

test('a tab that closes mid-replay leaves no write to be sent twice', { timeout: 240_000 }, async () => {
  const user = await signedInUser(stack.backend, 'closing');
  const fixture = await projectWithOneShot(user);
  const writes = [];
  const first = await openTab(user, async (tab) => recordWrites(tab, writes));
  await enqueueUpdateAndActivity(first, fixture);

  // The first tab's update reaches the backend, and the tab goes before it hears back.
  const update = await holdAnswers(first, 'PATCH', '/rest/v1/shots');
  await first.evaluate(() => void window.reelmarkOfflineQueue.replay());
  await update.landed;
  await killTab(first);

  // The next tab to open takes the replay over: the update is confirmed, not sent again; the
  // logged activity reaches the backend and this tab too goes before hearing back.
  const second = await signedInPage(stack, user);
  recordWrites(second, writes);
  const activity = await holdAnswers(second, 'POST', '/rest/v1/rpc/log_project_activity');
  await second.goto(`${stack.site.url}/`);
  await activity.landed;
  await killTab(second);

  // A database function cannot tell whether it already ran, so the third tab keeps that write
  // aside instead of running it again, and says so.
  const third = await openTab(user, async (tab) => {
    recordWrites(tab, writes);
    await recordToastsFromLoad(tab);
  });

  assert.deepEqual(writes.sort(), ['PATCH /rest/v1/shots', 'POST /rest/v1/rpc/log_project_activity']);
  assert.equal(await shotDescription(fixture.shotId), 'Wide, dusk');
  assert.equal(await activityCount(fixture.projectId), 1);
  assert.equal(await queuedCount(third, user.userId), 0);
  assert.equal((await storedKeys(third, user.userId, 'offline_write_deadletter')).length, 1);
  await toastShown(third, /1 change may already have been saved and was set aside/);
  await third.close();
});

test('a database function whose answer the network lost is not run again', { timeout: 240_000 }, async () => {
  const user = await signedInUser(stack.backend, 'lostanswer');
  const { projectId } = await projectWithOneShot(user);
  const page = await openTab(user);
  await recordToasts(page);
  // The first call runs on the backend, and the connection drops before the tab hears back. Set
  // before the write is queued, so whichever replay sends it first, the page's own or the test's.
  const backendOrigin = new URL(stack.backend.url).origin;
  await page.route(
    `${backendOrigin}/rest/v1/rpc/log_project_activity`,
    async (route) => {
      await route.fetch();
      await route.abort('connectionreset');
    },
    { times: 1 },
  );
  await page.evaluate(
    (project) => window.reelmarkOfflineQueue.enqueueActivity({ p_project_id: project, p_surface: 'shotlist', p_action: 'shot_updated' }),
    projectId,
  );

  // One replay loses the answer; the next finds the write sent and unconfirmed.
  await page.evaluate(() => window.reelmarkOfflineQueue.replay());
  await page.evaluate(() => window.reelmarkOfflineQueue.replay());

  assert.equal(await activityCount(projectId), 1);
  assert.equal(await queuedCount(page, user.userId), 0);
  assert.equal((await storedKeys(page, user.userId, 'offline_write_deadletter')).length, 1);
  await toastShown(page, /1 change may already have been saved and was set aside/);
  await page.close();
});

test('a replay where some writes fail and others succeed tells the user both', { timeout: 240_000 }, async () => {
  const user = await signedInUser(stack.backend, 'mixed');
  const page = await openTab(user);
  const good = ['Scouting', 'Casting'].map((name) => ({ id: crypto.randomUUID(), name }));
  // A folder without a name is refused by the backend.
  for (const row of [...good, { id: crypto.randomUUID(), name: null }]) {
    await page.evaluate((value) => window.reelmarkOfflineQueue.enqueueFolderInsert(value), row);
  }
  await page.evaluate(() => window.reelmarkOfflineQueue.replay());

  const shown = await visibleToastText(page);
  assert.match(shown, /1 change failed to sync, will retry/);
  assert.match(shown, /Synced 2 offline changes/);
  assert.equal(await queuedCount(page, user.userId), 1);
  await page.close();
});

test('going offline shows the banner at once, with its icon and the age of the data', { timeout: 240_000 }, async () => {
  const user = await signedInUser(stack.backend, 'banner');
  const { projectId } = await projectWithOneShot(user);
  const page = await signedInPage(stack, user);
  await page.clock.install();
  // An icon the overview fetches on first use is still on its way when the network goes.
  let iconRequested;
  const iconOnItsWay = new Promise((resolve) => (iconRequested = resolve));
  const heldIcons = [];
  await page.route('**/assets/arrow-up-right-*.js', (route) => {
    heldIcons.push(route);
    iconRequested();
  });
  await page.goto(`${stack.site.url}/project/${projectId}`);
  await page.getByTestId('project-overview').waitFor();
  // The overview's layout has been kept for offline use.
  await page.waitForFunction(async (name) => {
    const db = await new Promise((resolve, reject) => {
      const open = indexedDB.open(name);
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
    const keys = await new Promise((resolve) => {
      const request = db.transaction('offline_cache').objectStore('offline_cache').getAllKeys();
      request.onsuccess = () => resolve(request.result);
    });
    db.close();
    return keys.some((key) => String(key).startsWith('v1:["layout_blocks"'));
  }, `reelmark:${user.userId}`);

  // The page's first look at its services still gets through, as it can in the moment the
  // browser reports the network gone; every later one fails.
  const answered = new Set();
  await page.route(
    (url) => url.pathname === '/',
    (route) => {
      const { origin } = new URL(route.request().url());
      if (route.request().method() !== 'HEAD' || answered.has(origin)) return route.continue();
      answered.add(origin);
      return route.fulfill({ status: 204 });
    },
  );
  await iconOnItsWay;
  await page.context().setOffline(true);
  for (const route of heldIcons) await route.abort('internetdisconnected');
  const banner = page.getByTestId('offline-banner');
  await banner.waitFor({ timeout: 15_000 });
  assert.equal(answered.size, 2);
  await banner.locator('svg').waitFor({ timeout: 15_000 });
  await banner.getByText('Offline mode, showing last synced data (less than a minute ago)', { exact: true }).waitFor();

  await page.clock.fastForward('05:00');
  await banner.getByText('Offline mode, showing last synced data (5 minutes ago)', { exact: true }).waitFor();

  await page.context().setOffline(false);
  await banner.waitFor({ state: 'detached' });
  await page.close();
});

test('the script page, whose lists are not kept offline, still tells the age of the data it shows', { timeout: 120_000 }, async () => {
  const user = await signedInUser(stack.backend, 'banner-schedule');
  const { projectId } = await projectWithOneShot(user);
  const page = await signedInPage(stack, user);
  await page.clock.install();
  await page.goto(`${stack.site.url}/project/${projectId}/script`);
  await page.getByTestId('script-workspace').waitFor();
  await page.context().setOffline(true);
  const banner = page.getByTestId('offline-banner');
  await banner.getByText('Offline mode, showing last synced data (less than a minute ago)', { exact: true }).waitFor({ timeout: 15_000 });
  await page.clock.fastForward('05:00');
  await banner.getByText('Offline mode, showing last synced data (5 minutes ago)', { exact: true }).waitFor();
  await page.context().setOffline(false);
  await banner.waitFor({ state: 'detached' });
  await page.close();
});
