// The page's foundation in Chromium against a real backend: first paint, session keeping,
// the offline screen, and the content-security policy.
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { after, before, describe, test } from 'node:test';

import { signedInUser, startStack, sessionKey } from './support/stack.mjs';

let stack;
before(async () => {
  stack = await startStack();
});
after(async () => {
  await stack?.stop();
});

// The backend client's session key: "sb-" + the project reference (the backend host's first label).
async function pageWithSession(user) {
  const page = await stack.browser.newPage();
  await page.goto(`${stack.site.url}/robots.txt`);
  await page.evaluate(([key, value]) => localStorage.setItem(key, value), [sessionKey(stack.backend), JSON.stringify(user.session)]);
  return page;
}

// A signed-in page of the frame: its user menu names the account from the profile the backend holds.
const SESSION_PAGE = '/utilities/contacts';
const signedInAs = (page, name) => page.getByRole('button', { name: 'User menu' }).filter({ hasText: name });

describe('first paint', () => {
  // The main module is held back, so what the screen shows is the shell page's own work.
  for (const { stored, scheme, dark } of [
    { stored: 'dark', scheme: 'light', dark: true },
    { stored: 'system', scheme: 'dark', dark: true },
    { stored: 'light', scheme: 'dark', dark: false },
  ]) {
    test(`stored theme ${stored} under a ${scheme} system preference paints ${dark ? 'dark' : 'light'}`, async () => {
      const page = await stack.browser.newPage();
      await page.emulateMedia({ colorScheme: scheme });
      await page.goto(`${stack.site.url}/robots.txt`);
      await page.evaluate((value) => localStorage.setItem('reelmark-theme', value), stored);
      let release;
      const held = new Promise((resolve) => (release = resolve));
      await page.route(/\/assets\/index-[^/]+\.js$/, async (route) => {
        await held;
        await route.continue();
      });
      await page.goto(`${stack.site.url}/`, { waitUntil: 'commit' });
      await page.waitForFunction(() => document.documentElement.classList.length > 0 && document.body !== null);
      const shot = await page.screenshot({ clip: { x: 0, y: 0, width: 4, height: 4 } });
      const classes = await page.evaluate(() => [...document.documentElement.classList]);
      // Only the shell page's own boot mark stands in the root until the application renders.
      const rendered = await page.evaluate(() => document.querySelectorAll('#root > :not(.rk-boot)').length);
      release();
      assert.equal(rendered, 0, 'the application had not rendered yet');
      assert.deepEqual(classes.sort(), [dark ? 'dark' : 'light']);
      const { r, g, b } = await page.evaluate(async (png) => {
        const image = new Image();
        image.src = `data:image/png;base64,${png}`;
        await image.decode();
        const canvas = new OffscreenCanvas(1, 1);
        const context = canvas.getContext('2d');
        context.drawImage(image, -1, -1);
        const [red, green, blue] = context.getImageData(0, 0, 1, 1).data;
        return { r: red, g: green, b: blue };
      }, shot.toString('base64'));
      const luminance = (r + g + b) / 3;
      assert.ok(dark ? luminance < 60 : luminance > 200, `first frame colour ${r},${g},${b}`);
      await page.close();
    });
  }
});

describe('session', () => {
  test('a signed-in session persists across reloads and reaches the backend', async () => {
    const user = await signedInUser(stack.backend, 'persist');
    const page = await pageWithSession(user);
    await page.goto(`${stack.site.url}${SESSION_PAGE}`);
    await signedInAs(page, user.displayName).waitFor();
    await page.reload();
    await signedInAs(page, user.displayName).waitFor();
    // The profile heartbeat ran with the page's own session.
    const { data } = await stack.backend.serviceClient().from('profiles').select('last_seen_at').eq('id', user.userId).single();
    assert.ok(data.last_seen_at, 'last_seen_at was stamped');
    await page.close();
  });

  test('"Remember me" off ends the session when the page reloads', async () => {
    const user = await signedInUser(stack.backend, 'forget');
    const page = await pageWithSession(user);
    await page.goto(`${stack.site.url}${SESSION_PAGE}`);
    await signedInAs(page, user.displayName).waitFor();
    await page.evaluate(() => sessionStorage.setItem('reelmark-session-only', 'true'));
    await page.reload();
    await page.getByRole('heading', { name: 'Sign in to Reelmark' }).waitFor();
    const left = await page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('sb-')));
    assert.deepEqual(left, []);
    await page.close();
  });
});

describe('start', () => {
  // The frame's overlays (new-project wizard, notifications, shortcuts, announcements) are no part
  // of the first screen: fetched beside the session read they held it back, and with it the start's
  // first navigation; fetched beside the first page's module, they held that back. Resource timings
  // are kept for every module the start fetches.
  const keepTimings = (page) => page.addInitScript(() => performance.setResourceTimingBufferSize(10_000));
  const overlaysAskedAt = async (page) => {
    const entry = await page.waitForFunction(() => {
      const overlays = performance.getEntriesByType('resource').find((e) => /\/assets\/FrameOverlays-[^/]+\.js$/.test(e.name));
      return overlays?.startTime;
    });
    return entry.jsonValue();
  };

  // The read is held on the session's refresh, which an expired session needs before the page
  // knows who is signed in.
  test("signed in, the frame's overlays are fetched once the session is read", async () => {
    const user = await signedInUser(stack.backend, 'overlays');
    const page = await pageWithSession({ ...user, session: { ...user.session, expires_at: Math.floor(Date.now() / 1000) - 60 } });
    try {
      await keepTimings(page);
      let release;
      const held = new Promise((resolve) => (release = resolve));
      let refreshAsked;
      const asked = new Promise((resolve) => (refreshAsked = resolve));
      const isRefresh = (url) => url.pathname.endsWith('/auth/v1/token') && url.searchParams.get('grant_type') === 'refresh_token';
      await page.route(isRefresh, async (route) => {
        refreshAsked();
        await held;
        await route.continue();
      });
      await page.goto(`${stack.site.url}${SESSION_PAGE}`);
      await asked;
      await page.getByRole('status').filter({ hasText: 'Loading...' }).waitFor();
      release();
      await signedInAs(page, user.displayName).waitFor();
      const overlaysAsked = await overlaysAskedAt(page);
      const sessionAnswered = await page.evaluate(
        () => performance.getEntriesByType('resource').find((e) => /\/auth\/v1\/token\?grant_type=refresh_token$/.test(e.name)).responseEnd,
      );
      assert.ok(
        overlaysAsked >= sessionAnswered,
        `overlays asked for at ${overlaysAsked} ms, the session answered at ${sessionAnswered} ms`,
      );
    } finally {
      await page.close();
    }
  });

  test("signed out, the frame's overlays are fetched once the sign-in form's page is up", async () => {
    const page = await stack.browser.newPage();
    try {
      await page.goto(`${stack.site.url}/robots.txt`);
      await page.evaluate(() => localStorage.clear());
      await keepTimings(page);
      await page.goto(`${stack.site.url}/`);
      await page.getByRole('heading', { name: 'Sign in to Reelmark' }).waitFor();
      const overlaysAsked = await overlaysAskedAt(page);
      const signInArrived = await page.evaluate(
        () => performance.getEntriesByType('resource').find((e) => /\/assets\/SignIn-[^/]+\.js$/.test(e.name)).responseEnd,
      );
      assert.ok(
        overlaysAsked >= signInArrived,
        `overlays asked for at ${overlaysAsked} ms, the sign-in page's module arrived at ${signInArrived} ms`,
      );
    } finally {
      await page.close();
    }
  });

  // A key pressed as soon as the frame shows must be heard, though the overlays come later.
  test('the shortcuts key pressed while the overlays are still on their way opens the dialog', async () => {
    const user = await signedInUser(stack.backend, 'earlykeys');
    const page = await pageWithSession(user);
    let release;
    const held = new Promise((resolve) => (release = resolve));
    try {
      await page.route(/\/assets\/FrameOverlays-[^/]+\.js$/, async (route) => {
        await held;
        await route.continue();
      });
      await page.goto(`${stack.site.url}${SESSION_PAGE}`);
      await signedInAs(page, user.displayName).waitFor();
      await page.locator('body').click({ position: { x: 5, y: 5 } });
      await page.keyboard.press('Shift+?');
      await page.getByRole('dialog', { name: 'Keyboard shortcuts' }).waitFor();
    } finally {
      release();
      await page.close();
    }
  });
});

describe('connectivity', () => {
  test('a page that cannot load while the network is lost shows the offline screen, and Retry recovers once it is back', async () => {
    const user = await signedInUser(stack.backend, 'offline');
    const page = await pageWithSession(user);
    try {
      await page.goto(`${stack.site.url}/`);
      await signedInAs(page, user.displayName).waitFor();
      // The contacts page's code has not been loaded yet: opening it offline cannot fetch it.
      await page.context().setOffline(true);
      await page.getByRole('button', { name: 'Contacts', exact: true }).click();
      await page.getByRole('heading', { name: "You're offline" }).waitFor();
      await page.getByText('No connection.').waitFor();
      await page.context().setOffline(false);
      await page.getByRole('button', { name: 'Retry' }).click();
      await page.getByTestId('contacts-page').waitFor();
      await signedInAs(page, user.displayName).waitFor();
    } finally {
      await page.close();
    }
  });
});

describe('content-security policy', () => {
  test('blocks an injected inline script and a request to an origin the build does not name', async () => {
    const requests = [];
    const bystander = createServer((request, response) => {
      requests.push(request.url);
      response.end('reached');
    });
    await new Promise((resolve) => bystander.listen(0, '127.0.0.1', resolve));
    const unlisted = `http://127.0.0.1:${bystander.address().port}/collect`;
    const page = await stack.browser.newPage();
    try {
      // Signed out (the earlier tests' pages keep their sessions in this origin's storage).
      await page.goto(`${stack.site.url}/robots.txt`);
      await page.evaluate(() => localStorage.clear());
      await page.goto(`${stack.site.url}/signin`);
      await page.getByRole('heading', { name: 'Sign in to Reelmark' }).waitFor();
      const outcome = await page.evaluate(async (address) => {
        const violations = [];
        document.addEventListener('securitypolicyviolation', (event) => violations.push(`${event.effectiveDirective} ${event.blockedURI}`));
        const script = document.createElement('script');
        script.textContent = 'window.__injected = true;';
        document.head.appendChild(script);
        let fetched;
        try {
          await fetch(address, { mode: 'no-cors' });
          fetched = 'sent';
        } catch (error) {
          fetched = error.name;
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
        return { injected: window.__injected === true, fetched, violations };
      }, unlisted);
      assert.equal(outcome.injected, false);
      assert.equal(outcome.fetched, 'TypeError');
      assert.ok(
        outcome.violations.some((line) => line.startsWith('script-src')),
        outcome.violations.join('\n'),
      );
      assert.ok(outcome.violations.includes(`connect-src ${unlisted}`), outcome.violations.join('\n'));
      assert.deepEqual(requests, []);
    } finally {
      await page.close();
      await new Promise((resolve) => bystander.close(resolve));
    }
  });
});
