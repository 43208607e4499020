// The plugins the page calls, in the real shell: file writes inside the file-system scope land on
// disk, paths outside it (directly, through "..", through a symbolic link, the home folder) are
// refused with the forbidden-path text and touch nothing; the deep-link and notification answers
// of a plain start.
import assert from "node:assert/strict";
import { mkdir, readFile, readdir, symlink } from "node:fs/promises";
import path from "node:path";
import { after, before, test } from "node:test";

import { shellHome, startShell, stopShell } from "./harness.mjs";

const appIdentifier = "app.reelmark.desktop";

let home;
let driver;
let session;
let appData;
let outside;

before(async () => {
  home = await shellHome();
  // A home of its own, so "outside the scope" is outside the home folder too.
  home.env.HOME = path.join(home.root, "home");
  appData = path.join(home.env.XDG_DATA_HOME, appIdentifier);
  outside = path.join(home.root, "outside");
  await mkdir(home.env.HOME, { recursive: true });
  await mkdir(outside, { recursive: true });
  await symlink(outside, path.join(home.env.HOME, "link-out"));
  ({ driver, session } = await startShell(home));
});

after(() => stopShell({ session, driver, home }));

test("files written inside the scope land on disk and read back", async () => {
  assert.deepEqual(await session.invoke("plugin:fs|mkdir", { path: "snapshots", options: { recursive: true } }), { ok: null });
  assert.deepEqual(await session.invoke("plugin:fs|write_text_file", { path: "snapshots/p1.json", data: '{"v":1}' }), { ok: null });
  assert.equal(await readFile(path.join(appData, "snapshots/p1.json"), "utf8"), '{"v":1}');
  assert.deepEqual(await session.invoke("plugin:fs|exists", { path: path.join(appData, "snapshots/p1.json") }), { ok: true });
  assert.deepEqual(await session.invoke("plugin:fs|read_text_file", { path: "snapshots/p1.json" }), { ok: '{"v":1}' });
});

test("paths outside the scope are refused and nothing is written", async () => {
  const direct = path.join(outside, "x.txt");
  const traversal = path.join(home.env.HOME, "..", "outside", "y.txt");
  const throughLink = path.join(home.env.HOME, "link-out", "z.txt");
  // The home folder is not granted; an export goes to the path picked in the save dialog.
  const exported = path.join(home.env.HOME, "Exports", "call-sheet.pdf");
  for (const target of [direct, traversal, throughLink, exported]) {
    assert.deepEqual(
      await session.invoke("plugin:fs|write_text_file", { path: target, data: "no" }),
      { error: `forbidden path: ${target}` },
      target,
    );
  }
  assert.deepEqual(await session.invoke("plugin:fs|mkdir", { path: path.dirname(exported), options: { recursive: true } }), {
    error: `forbidden path: ${path.dirname(exported)}`,
  });
  const relative = "../../../outside/w.txt";
  assert.deepEqual(await session.invoke("plugin:fs|write_file", { path: relative, data: [1] }), {
    error: `forbidden path: ${appData}/${relative}`,
  });
  assert.deepEqual(await readdir(outside), []);
  assert.deepEqual(await readdir(home.env.HOME), ["link-out"]);
});

test("a plain start has no deep link and notifications are granted", async () => {
  assert.deepEqual(await session.invoke("plugin:deep-link|get_current"), { ok: null });
  assert.deepEqual(await session.invoke("plugin:notification|is_permission_granted"), { ok: true });
});

test("a start with a reelmark URL as its one argument answers it as the current deep link", async () => {
  await session.end();
  const url = "reelmark://auth/callback?code=abc";
  session = await driver.openSession({ args: [url] });
  await session.loaded();
  assert.deepEqual(await session.invoke("plugin:deep-link|get_current"), { ok: [url] });
});
