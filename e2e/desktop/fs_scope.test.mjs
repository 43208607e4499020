// The file-system scope in the real shell against a page script that tries to get out: a link in
// the application data folder leads to a folder of the test's own, and every command reaching it
// through a missing folder's `..` (which must not cancel out the missing name) is refused with the
// forbidden-path text and touches nothing there; the home folder outside the application folders
// is refused too.
import assert from "node:assert/strict";
import { mkdir, readFile, readdir, symlink, writeFile } from "node:fs/promises";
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
  home.env.HOME = path.join(home.root, "home");
  appData = path.join(home.env.XDG_DATA_HOME, appIdentifier);
  outside = path.join(home.root, "outside");
  await mkdir(path.join(home.env.HOME, ".ssh"), { recursive: true });
  await writeFile(path.join(home.env.HOME, ".ssh", "id_ed25519"), "private key");
  await writeFile(path.join(home.env.HOME, ".bashrc"), "# shell start-up\n");
  await mkdir(outside, { recursive: true });
  await writeFile(path.join(outside, "secret.txt"), "secret");
  await mkdir(appData, { recursive: true });
  await symlink(outside, path.join(appData, "outlink"));
  ({ driver, session } = await startShell(home));
});

after(() => stopShell({ session, driver, home }));

// Each command with its arguments for a path.
const commands = [
  ["plugin:fs|read_text_file", (p) => ({ path: p })],
  ["plugin:fs|write_text_file", (p) => ({ path: p, data: "written by the page" })],
  ["plugin:fs|write_file", (p) => ({ path: p, data: [1, 2, 3] })],
  ["plugin:fs|mkdir", (p) => ({ path: p })],
  ["plugin:fs|mkdir", (p) => ({ path: p, options: { recursive: true } })],
  ["plugin:fs|exists", (p) => ({ path: p })],
];

async function assertRefused(given, shown) {
  for (const [cmd, args] of commands) {
    assert.deepEqual(
      await session.invoke(cmd, args(given)),
      { error: `forbidden path: ${shown}` },
      `${cmd} ${JSON.stringify(args(given))}`,
    );
  }
}

test("a link out of the data folder behind a missing folder's `..` is refused by every command", async () => {
  // Built as text: path.join would tidy the `..` away before the shell sees it.
  for (const tail of ["secret.txt", "new.txt", "made/deeper"]) {
    const relative = `missing/../outlink/${tail}`;
    await assertRefused(relative, `${appData}/${relative}`);
    await assertRefused(`${appData}/${relative}`, `${appData}/${relative}`);
  }
  assert.deepEqual(await readdir(outside), ["secret.txt"]);
  assert.equal(await readFile(path.join(outside, "secret.txt"), "utf8"), "secret");
  assert.deepEqual(await session.invoke("plugin:fs|exists", { path: "missing" }), { ok: false });
});

test("files in the home folder outside the application folders are refused", async () => {
  for (const file of [path.join(".ssh", "id_ed25519"), ".bashrc", path.join("Exports", "call-sheet.pdf")]) {
    const target = path.join(home.env.HOME, file);
    await assertRefused(target, target);
  }
  assert.equal(await readFile(path.join(home.env.HOME, ".bashrc"), "utf8"), "# shell start-up\n");
  assert.deepEqual((await readdir(home.env.HOME)).sort(), [".bashrc", ".ssh"]);
  assert.deepEqual(await readdir(path.join(home.env.HOME, ".ssh")), ["id_ed25519"]);
});
