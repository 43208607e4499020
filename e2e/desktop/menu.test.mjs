// The application menu in the real shell: the page asks for the popup, the user picks with the
// keyboard (real X key presses through xdotool), and the pick comes back as `menu-action`;
// predefined items act on the page without reaching it as an action, and dismissing picks nothing.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { after, before, beforeEach, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { promisify } from "node:util";

import { shellHome, startShell, stopShell, waitFor } from "./harness.mjs";

const run = promisify(execFile);

let home;
let driver;
let session;

// Key presses on the X display, wherever the keyboard grab of the open menu sends them.
async function keys(...names) {
  for (const name of names) await run("xdotool", ["key", "--delay", "40", name]);
}

async function actions() {
  return session.executeScript("return window.__menuActions.slice()");
}

// Opens the menu under a point of the page; GTK has grabbed the keyboard once the popup maps.
async function openMenu(x = 24, y = 36) {
  assert.deepEqual(await session.invoke("show_app_menu", { x, y }), { ok: null });
  await sleep(300);
}

before(async () => {
  home = await shellHome();
  ({ driver, session } = await startShell(home));
  await session.executeAsyncScript(
    "const done = arguments[0];" +
      "window.__menuActions = [];" +
      "window.__REELMARK_DESKTOP__.listen('menu-action', (e) => window.__menuActions.push(e.payload))" +
      "  .then(() => done(true));",
  );
});

beforeEach(async () => {
  await session.executeScript("window.__menuActions.length = 0");
});

after(() => stopShell({ session, driver, home }));

test("picking New Project sends its id to the page", async () => {
  await openMenu();
  await keys("Down", "Right", "Return"); // File, its first item
  assert.deepEqual(await waitFor("the menu action", async () => (await actions()).length > 0 && actions()), ["new-project"]);
});

test("picking Check for Updates… past the separators sends its id", async () => {
  await openMenu(300.5, 12.25);
  // New Project … Preferences are ten items before it; separators are skipped.
  await keys("Down", "Right", ...Array(10).fill("Down"), "Return");
  assert.deepEqual(await waitFor("the menu action", async () => (await actions()).length > 0 && actions()), ["check-for-updates"]);
});

test("the View and Help items send theirs", async () => {
  await openMenu();
  await keys("Down", "Down", "Down", "Right", "Down", "Return"); // View, its second item
  await waitFor("the View action", async () => (await actions()).length === 1);
  await openMenu();
  await keys("Down", "Down", "Down", "Down", "Down", "Right", "Down", "Return"); // Help, its second item
  await waitFor("the Help action", async () => (await actions()).length === 2);
  assert.deepEqual(await actions(), ["toggle-chat", "show-shortcuts"]);
});

test("Select All acts on the page and is not sent as an action", async () => {
  await session.executeScript(
    // The application's chrome is not selectable; text the user may select says so.
    "const p = document.createElement('p'); p.id = 'menu-text'; p.textContent = 'Scene 12, take 3';" +
      "p.style.webkitUserSelect = 'text'; p.style.userSelect = 'text';" +
      "document.body.append(p); window.getSelection().removeAllRanges();",
  );
  await openMenu();
  // Edit: Undo, Redo, Cut, Copy, Paste, Select All.
  await keys("Down", "Down", "Right", "Down", "Down", "Down", "Down", "Down", "Return");
  const selected = await waitFor("the page's selection", async () => session.executeScript("return window.getSelection().toString()"));
  assert.match(selected, /Scene 12, take 3/);
  await session.afterPaint();
  assert.deepEqual(await actions(), []);
});

test("dismissing the menu picks nothing", async () => {
  await openMenu();
  await keys("Down", "Right", "Escape", "Escape");
  await sleep(300);
  await session.afterPaint();
  assert.deepEqual(await actions(), []);
  // The page is still answered, and a later popup works as before.
  await openMenu();
  await keys("Down", "Right", "Down", "Return");
  assert.deepEqual(await waitFor("the menu action", async () => (await actions()).length > 0 && actions()), ["new-scene"]);
});

test("About shows its dialog while the page keeps answering", async () => {
  await openMenu();
  // Help: Reelmark Help, Keyboard Shortcuts, About.
  await keys("Down", "Down", "Down", "Down", "Down", "Right", "Down", "Down", "Return");
  const { stdout } = await run("xdotool", ["search", "--sync", "--name", "^About Reelmark$"]);
  const dialog = stdout.trim().split("\n")[0];
  assert.ok(dialog, "the About dialog is on the display");
  assert.deepEqual(await session.invoke("plugin:window|is_maximized"), { ok: false });
  assert.deepEqual(await actions(), []);
  // No window manager under Xvfb gives the dialog the keyboard; the test does.
  await run("xdotool", ["windowfocus", "--sync", dialog]);
  await keys("Escape");
  await waitFor("the dialog to close", async () =>
    run("xdotool", ["search", "--name", "^About Reelmark$"]).then(
      () => false,
      () => true,
    ),
  );
});
