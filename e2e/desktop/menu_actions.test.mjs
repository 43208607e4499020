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
      "window.__resent = [];" +
        "window.addEventListener('reelmark:menu-action', (e) => window.__resent.push(e.detail));",
    );
  });

  after(async () => {
    await session?.end();
    await driver?.stop();
    await home?.remove();
  });

  // Clicks the page's menu button; GTK has grabbed the keyboard once the popup maps. A dialog
  // closed just before leaves its backdrop fading over the page for a moment, so the click waits
  // until the button itself is what lies under its centre.
  async function openMenuFromButton() {
    const button = await waitFor("the menu button", () => session.find("button[aria-label='Menu']").catch(() => null));
    await waitFor("the menu button to be uncovered", () =>
      session.executeScript(
        "const button = document.querySelector(\"button[aria-label='Menu']\");" +
          "const box = button.getBoundingClientRect();" +
          "return button.contains(document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2));",
      ));
    await session.command("POST", `/element/${button}/click`, {});
    await sleep(300);
  }

  test("the menu button pops the menu and New Project opens the new-project wizard", async () => {
    await openMenuFromButton();
    await keys("Down", "Right", "Return"); // File, its first item
    const title = await waitFor("the wizard", () =>
      session.executeScript("return document.querySelector('[data-testid=new-project-wizard] h2')?.textContent ?? null"));
    assert.equal(title, "Initialize Project");
    const close = await session.find("[data-testid=new-project-wizard] button:not([aria-label])");
    await session.command("POST", `/element/${close}/click`, {});
    await waitFor("the wizard to close", async () =>
      (await session.executeScript("return document.querySelector('[data-testid=new-project-wizard]')")) === null);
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
    assert.equal(await waitFor("the launch link's feed", async () => {
      const path = await pathname(session);
      return path === "/live/at-launch" && path;
    }), "/live/at-launch");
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
      (await session.executeScript("return window.__warnings")).find((w) => w.includes("auth callback refused")));
    assert.doesNotMatch(warning, /someone-else|theirs/);
    assert.equal(await pathname(session), "/live/feed-42");
    const stored = await session.executeScript(
      "return Object.keys(localStorage).filter((k) => k.startsWith('sb-') && k.endsWith('-auth-token'))");
    assert.deepEqual(stored, []);
  });
});
