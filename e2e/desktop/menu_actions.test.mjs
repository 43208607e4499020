// Menu picks and deep links as the page handles them in the real shell: the page's menu button
// pops the application menu, a pick (real X key presses through xdotool) reaches the page's
// handler, and links the program is launched or handed later open their live feed; a sign-in
// link that carries tokens instead of a code changes nothing.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { after, before, describe, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { promisify } from "node:util";

import { Driver, launchShell, shellHome, waitFor } from "./harness.mjs";

const run = promisify(execFile);

// Key presses on the X display, wherever the keyboard grab of the open menu sends them.
async function keys(...names) {
  for (const name of names) await run("xdotool", ["key", "--delay", "40", name]);
}

async function openSessionOnPage(home, args = []) {
  const driver = await Driver.start(home);
  const session = await driver.openSession({ args });
  await session.loaded();
  return { driver, session };
}

const pathname = (session) => session.executeScript("return location.pathname");

describe("the application menu", () => {
  let home;
  let driver;
  let session;

  before(async () => {
    home = await shellHome();
    ({ driver, session } = await openSessionOnPage(home));
    await session.executeScript(
      "window.__resent = [];" + "window.addEventListener('reelmark:menu-action', (e) => window.__resent.push(e.detail));",
    );
  });

  after(async () => {
    await session?.end();
    await driver?.stop();
    await home?.remove();
  });

  // Clicks the first element matching `selector` once it holds still and is what lies under its
  // own centre: a dialog closed just before leaves its backdrop fading over the page for a moment,
  // and one that is opening still springs in, so a click aimed at its centre can land beside it.
  async function clickUncovered(what, selector) {
    const element = await waitFor(what, () => session.find(selector).catch(() => null));
    await waitFor(`${what} to be still and uncovered`, () =>
      session.executeAsyncScript(
        "const [selector, done] = arguments;" +
          "const target = document.querySelector(selector);" +
          "const first = target.getBoundingClientRect();" +
          "requestAnimationFrame(() => requestAnimationFrame(() => {" +
          "  const box = target.getBoundingClientRect();" +
          "  const still = ['x', 'y', 'width', 'height'].every((side) => box[side] === first[side]);" +
          "  done(still && target.contains(document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2)));" +
          "}));",
        [selector],
      ),
    );
    await session.command("POST", `/element/${element}/click`, {});
  }

  // Clicks the page's menu button; GTK has grabbed the keyboard once the popup maps.
  async function openMenuFromButton() {
    await clickUncovered("the menu button", "button[aria-label='Menu']");
    await sleep(300);
  }

  test("the menu button pops the menu and New Project opens the new-project wizard", async () => {
    await openMenuFromButton();
    await keys("Down", "Right", "Return"); // File, its first item
    const title = await waitFor("the wizard", () =>
      session.executeScript("return document.querySelector('[data-testid=new-project-wizard] h2')?.textContent ?? null"),
    );
    assert.equal(title, "Initialize Project");
    await clickUncovered("the wizard's close button", "[data-testid=new-project-wizard] button[aria-label='Close']");
    await waitFor(
      "the wizard to close",
      async () => (await session.executeScript("return document.querySelector('[data-testid=new-project-wizard]')")) === null,
    );
    assert.deepEqual(await session.executeScript("return window.__resent"), []);
  });

  test("New Scene is re-sent inside the page for the page that owns it", async () => {
    const before = await pathname(session);
    await openMenuFromButton();
    await keys("Down", "Right", "Down", "Return"); // File, past New Project's separator
    assert.deepEqual(
      await waitFor("the re-sent pick", async () => {
        const resent = await session.executeScript("return window.__resent");
        return resent.length > 0 && resent;
      }),
      ["new-scene"],
    );
    assert.equal(await pathname(session), before);
  });
});

describe("deep links", () => {
  let home;
  let driver;
  let session;

  before(async () => {
    home = await shellHome();
    ({ driver, session } = await openSessionOnPage(home, ["reelmark://live/at-launch?from=mail"]));
  });

  after(async () => {
    await session?.end();
    await driver?.stop();
    await home?.remove();
  });

  test("the link the program was launched with opens its live feed", async () => {
    assert.equal(
      await waitFor("the launch link's feed", async () => {
        const path = await pathname(session);
        return path === "/live/at-launch" && path;
      }),
      "/live/at-launch",
    );
  });

  test("a second launch with a live-feed link navigates the running page there", async () => {
    const { code } = await launchShell(home, ["reelmark://live/feed-42"]).exited;
    assert.equal(code, 0);
    await waitFor("the second launch's feed", async () => (await pathname(session)) === "/live/feed-42");
  });

  test("a sign-in link with tokens in its fragment is refused and signs nothing in", async () => {
    await session.executeScript(
      "window.__warnings = []; const warn = console.warn.bind(console);" +
        "console.warn = (...args) => { window.__warnings.push(args.map(String).join(' ')); warn(...args); };",
    );
    const link = "reelmark://auth/callback#access_token=someone-else&refresh_token=theirs";
    const { code } = await launchShell(home, [link]).exited;
    assert.equal(code, 0);
    const warning = await waitFor("the refusal", async () =>
      (await session.executeScript("return window.__warnings")).find((w) => w.includes("auth callback refused")),
    );
    assert.doesNotMatch(warning, /someone-else|theirs/);
    assert.equal(await pathname(session), "/live/feed-42");
    const stored = await session.executeScript(
      "return Object.keys(localStorage).filter((k) => k.startsWith('sb-') && k.endsWith('-auth-token'))",
    );
    assert.deepEqual(stored, []);
  });
});
