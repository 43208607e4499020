// Updates in the real shell: a release server of the test's own offers a newer version signed with
// the test's own key; the page offers it a few seconds after start, the user picks "Update now" in
// the shell's question box (real X key presses), the page shows the download's progress, the shell
// verifies the package and replaces the program file with it, and the page asks for the relaunch,
// which starts the program file again: the new one.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { chmod, copyFile, readFile } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";
import { after, before, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { promisify } from "node:util";

import { shellBinary, shellHome, startShell, stopShell, waitFor } from "./harness.mjs";
import { minisignKey } from "./minisign.mjs";

const run = promisify(execFile);
const offeredVersion = "99.0.0";
const dialogTitle = "^Software Update$";
// The package comes in slices with pauses between them, so the page's progress can be watched.
const slices = 8;
const slicePauseMs = 400;

let home;
let driver;
let session;
let server;
let program;
let relaunchMark;
let packageBody;
const requests = [];

async function releaseServer(key) {
  const manifest = () => ({
    version: offeredVersion,
    notes: "Faster exports.",
    pub_date: "2026-12-16T00:00:00Z",
    url: `http://127.0.0.1:${server.address().port}/packages/reelmark`,
    signature: key.sign(packageBody),
  });
  const http = createServer(async (request, response) => {
    requests.push(request.url);
    if (request.url === "/desktop/latest.json") {
      response.writeHead(200, { "content-type": "application/json" });
      response.end(JSON.stringify(manifest()));
    } else if (request.url === "/packages/reelmark") {
      response.writeHead(200, { "content-type": "application/octet-stream", "content-length": packageBody.length });
      const size = Math.ceil(packageBody.length / slices);
      for (let at = 0; at < packageBody.length; at += size) {
        response.write(packageBody.subarray(at, at + size));
        await sleep(slicePauseMs);
      }
      response.end();
    } else {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => http.listen(0, "127.0.0.1", resolve));
  return http;
}

// The texts of the page's toasts that are on screen, or null once the page is gone.
async function shownToasts() {
  return session
    .executeScript("return [...document.querySelectorAll('[data-sonner-toast][data-removed=\"false\"]')].map((t) => t.textContent)")
    .catch(() => null);
}

before(async () => {
  home = await shellHome();
  // The update replaces the running program's file: the test runs a copy of its own.
  program = path.join(home.root, "reelmark");
  await copyFile(shellBinary, program);
  await chmod(program, 0o755);
  relaunchMark = path.join(home.root, "relaunched");
  // The new "version" is a program that notes the arguments it was started with.
  packageBody = Buffer.from(`#!/bin/sh\nprintf '%s\\n' "$@" > '${relaunchMark}'\n${"#".repeat(64 * 1024)}\n`);
  const key = minisignKey();
  server = await releaseServer(key);
  home.env.REELMARK_TEST_UPDATER_ENDPOINT = `http://127.0.0.1:${server.address().port}/desktop/latest.json`;
  home.env.REELMARK_TEST_UPDATER_PUBKEY = key.publicKeyFile();
  ({ driver, session } = await startShell(home, { binary: program }));
});

after(async () => {
  await stopShell({ session, driver, home });
  await new Promise((resolve) => server?.close(resolve) ?? resolve());
});

test("an update offered by a local manifest server installs", async () => {
  // The page asks a few seconds after start; the question box is the shell's own window.
  const { stdout } = await run("xdotool", ["search", "--sync", "--name", dialogTitle], { timeout: 60_000 });
  const dialog = stdout.trim().split("\n")[0];
  assert.ok(dialog, "the update is offered");
  assert.deepEqual(requests, ["/desktop/latest.json"]);

  // No window manager under Xvfb gives the question box the keyboard; the test does. The buttons
  // are "Later" then "Update now", and the first has the focus.
  await run("xdotool", ["windowfocus", "--sync", dialog]);
  await run("xdotool", ["key", "--delay", "80", "Tab", "Return"]);

  const seen = new Set();
  await waitFor("the download's progress in the page", async () => {
    for (const text of (await shownToasts()) ?? []) seen.add(text);
    return [...seen].some((text) => /^Downloading Reelmark 99\.0\.0….+ of .+ \(\d+%\)$/.test(text));
  });
  assert.ok(
    [...seen].every((text) => text.startsWith(`Downloading Reelmark ${offeredVersion}…`)),
    [...seen].join(" | "),
  );

  // The relaunch starts the replaced program file, with the arguments of the first start.
  const arguments_ = await waitFor("the relaunched program", () => readFile(relaunchMark, "utf8").catch(() => null), {
    timeoutMs: 60_000,
  });
  assert.deepEqual(arguments_.trim().split("\n"), ["--automation"]);
  assert.deepEqual(await readFile(program), packageBody);
  assert.deepEqual(requests, ["/desktop/latest.json", "/packages/reelmark"]);
});
