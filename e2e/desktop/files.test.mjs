// The page's desktop file code in the real shell: a project snapshot the page writes lands in the
// application data folder's `snapshots` folder and seeds the next start's cache as stale data; a
// file saved through the real save dialog (typed into it with xdotool) is written where the dialog
// chose, the dialog opening in Documents for a kind of file not saved before and in the folder last
// used for that kind after, and its toast's "Show in folder" opens that folder in the file manager (a recording
// stand-in registered as the default handler for folders).
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdir, readFile } from "node:fs/promises";
import path from "node:path";
import { after, before, test } from "node:test";
import { promisify } from "node:util";

import { buildFilesFixture } from "./filesFixture.mjs";
import { Driver, recordDefaultApplication, shellHome, stopShell, waitFor } from "./harness.mjs";

const run = promisify(execFile);
const appIdentifier = "app.reelmark.desktop";
const projectId = "8f14e45f-ceea-467f-a0e6-0e7a2b3c4d5e";

let home;
let driver;
let session;
let fixture;
let opened;

async function startPage() {
  session = await driver.openSession();
  await session.loaded();
  await session.executeScript(`${fixture}\nreturn true;`);
}

function call(method, ...args) {
  return session.executeAsyncScript(
    "const [method, args, done] = [arguments[0], arguments[1], arguments[arguments.length - 1]];" +
      "Promise.resolve(window.reelmarkFilesFixture[method](...args)).then(done, (e) => done({ thrown: String(e) }));",
    [method, args],
  );
}

// Starts a fixture call that waits on the user (a dialog) and leaves its outcome on the page: on
// a busy machine the dialog can take longer than one script may run. `outcome()` waits for it.
async function startCall(method, ...args) {
  await session.executeScript(
    "const [method, args] = arguments; window.__outcome = null;" +
      "Promise.resolve(window.reelmarkFilesFixture[method](...args)).then(" +
      "(value) => (window.__outcome = { value }), (e) => (window.__outcome = { value: { thrown: String(e) } }));",
    [method, args],
  );
  return {
    outcome: async () =>
      (await waitFor(`the ${method} call to end`, () => session.executeScript("return window.__outcome"), { timeoutMs: 120_000 })).value,
  };
}

async function keys(...names) {
  for (const name of names) await run("xdotool", ["key", "--delay", "40", name]);
}

async function focusSaveDialog() {
  const { stdout } = await run("xdotool", ["search", "--sync", "--name", "^Save$"]);
  // No window manager under Xvfb gives the dialog the keyboard; the test does.
  await run("xdotool", ["windowfocus", "--sync", stdout.trim().split("\n")[0]]);
}

// Saves under the suggested name in whatever folder the dialog opened in.
async function saveWhereTheDialogOpens(text, fileName) {
  const saving = await startCall("save", text, fileName);
  await focusSaveDialog();
  await keys("Return");
  assert.deepEqual(await saving.outcome(), { ok: "saved" });
}

before(async () => {
  fixture = await buildFilesFixture();
  home = await shellHome();
  home.env.HOME = path.join(home.root, "home");
  await mkdir(path.join(home.env.HOME, "Exports"), { recursive: true });
  await mkdir(path.join(home.env.HOME, "Documents"), { recursive: true });
  opened = await recordDefaultApplication(home, "reelmark-test-files", ["inode/directory"]);
  driver = await Driver.start(home);
  await startPage();
});

after(() => stopShell({ session, driver, home }));

test("a project snapshot is written to the data folder and seeds the next start as stale data", async () => {
  const file = path.join(home.env.XDG_DATA_HOME, appIdentifier, "snapshots", `project-${projectId}.json`);
  assert.deepEqual(await call("openProject", projectId), null);
  assert.deepEqual(await call("load", ["scenes", projectId], [{ id: "s1", heading: "INT. HOUSE - DAY" }]), {
    ok: [{ id: "s1", heading: "INT. HOUSE - DAY" }],
  });
  assert.deepEqual(await call("load", ["profile", "me"], { name: "not the project's" }), { ok: { name: "not the project's" } });
  const written = await waitFor("the snapshot file", () => readFile(file, "utf8").then(JSON.parse, () => null));
  assert.equal(typeof written.savedAt, "number");
  assert.deepEqual(written.data, {
    projectId,
    queries: [{ queryKey: ["scenes", projectId], data: [{ id: "s1", heading: "INT. HOUSE - DAY" }] }],
  });

  await session.end();
  await startPage();
  assert.deepEqual(await call("openProject", projectId), null);
  const seeded = await waitFor("the seeded query", async () => call("cached", ["scenes", projectId]));
  assert.deepEqual(seeded, { data: [{ id: "s1", heading: "INT. HOUSE - DAY" }], isInvalidated: true });
  assert.equal(await call("cached", ["profile", "me"]), null);
});

test("the first save of a kind opens in the Documents folder", async () => {
  await saveWhereTheDialogOpens("an outline", "outline.txt");
  assert.equal(await readFile(path.join(home.env.HOME, "Documents", "outline.txt"), "utf8"), "an outline");
});

test("a saved file lands where the dialog chose and Show in folder opens its folder", async () => {
  const target = path.join(home.env.HOME, "Exports", "Call Sheet.pdf");
  const saving = await startCall("save", "%PDF-1.7 call sheet", "call-sheet.pdf");
  await focusSaveDialog();
  await keys("ctrl+a");
  await run("xdotool", ["type", "--delay", "20", target]);
  await keys("Return");
  assert.deepEqual(await saving.outcome(), { ok: "saved" });
  assert.equal(await readFile(target, "utf8"), "%PDF-1.7 call sheet");

  await waitFor("the saved toast", async () => session.executeScript("return document.body.innerText.includes('Saved: Call Sheet.pdf')"));
  // The toast stack lays itself out again while the pointer moves over it, so a pointer click can
  // miss; the test presses the action's button itself.
  await waitFor("the toast's action", async () =>
    session.executeScript(
      "const button = [...document.querySelectorAll('[data-sonner-toast] button')]" +
        "  .find((b) => b.textContent === 'Show in folder');" +
        "button?.click();" +
        "return button !== undefined;",
    ),
  );
  // The launcher hands a local folder to the handler as its path.
  const folders = await waitFor("the file manager to open", () => readFile(opened, "utf8").catch(() => null));
  assert.equal(folders, `${path.join(home.env.HOME, "Exports")}\n`);
});

test("the next save of that kind opens in the folder it was saved to last", async () => {
  await saveWhereTheDialogOpens("%PDF-1.7 day two", "day-2.pdf");
  assert.equal(await readFile(path.join(home.env.HOME, "Exports", "day-2.pdf"), "utf8"), "%PDF-1.7 day two");
});

test("opening the folder of a file is not refused, while a file itself still is", async () => {
  assert.deepEqual(await call("reveal", path.join(home.env.HOME, "Exports", "Call Sheet.pdf")), { ok: null });
  assert.deepEqual(await session.invoke("plugin:shell|open", { path: path.join(home.env.HOME, "Exports", "Call Sheet.pdf") }), {
    error: `the shell may only open e-mail, telephone and http(s) links and folders, not: ${path.join(home.env.HOME, "Exports", "Call Sheet.pdf")}`,
  });
});
