// One running instance per user: a second launch hands its link to the running window's page and
// exits 0, a socket left behind by a killed instance does not stop the next start, two launches
// at once leave exactly one running, and every start registers the reelmark scheme for the user.
import assert from "node:assert/strict";
import { access, readFile, realpath } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";

import { homeProcessesEnded, launchShell, readShellLog, shellBinary, shellHome, startShell, waitFor } from "./harness.mjs";

const appIdentifier = "app.reelmark.desktop";
const desktopId = `${appIdentifier}.desktop`;
const newUrlEvent = "deep-link://new-url";

const socketOf = (home) => path.join(home.env.XDG_RUNTIME_DIR, appIdentifier, "instance.sock");
const exists = (file) =>
  access(file).then(
    () => true,
    () => false,
  );

// Only a launch that hangs ends here: a start on a machine busy with the rest of the suite has
// been seen to take half a minute, so the limit is well beyond that.
async function withTimeout(promise, what, ms = 120_000) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out waiting for ${what}`)), ms);
  });
  try {
    return await Promise.race([promise, timeout]);
  } finally {
    clearTimeout(timer);
  }
}

// A home with the shell running in it under WebDriver, its page loaded and listening to the
// deep-link event (payloads collected in window.__links).
async function runningShell(home) {
  const { driver, session } = await startShell(home);
  home.beforeRemove(async () => {
    await session.end();
    await driver.stop();
  });
  await session.executeAsyncScript(
    "const [name, done] = arguments; window.__links = [];" +
      "window.__REELMARK_DESKTOP__.listen(name, (e) => window.__links.push(e.payload)).then(() => done(true));",
    [newUrlEvent],
  );
  return session;
}

// A home removed when the test ends, after the steps given to `beforeRemove` (latest first).
async function freshHome(t) {
  const home = await shellHome();
  const steps = [];
  home.beforeRemove = (step) => steps.unshift(step);
  t.after(async () => {
    for (const step of steps) await step();
    await home.remove();
  });
  return home;
}

test("a second launch hands its one link to the running page and exits 0", async (t) => {
  const home = await freshHome(t);
  const session = await runningShell(home);
  // Only a command line that is exactly one reelmark link carries a link; each launch still ends.
  for (const args of [[], ["reelmark://live/first", "https://example.com"], ["https://example.com/live/abc"], ["reelmark://live/abc"]]) {
    const { code, signal } = await withTimeout(launchShell(home, args).exited, `the launch ${args.join(" ")}`);
    assert.deepEqual({ code, signal }, { code: 0, signal: null }, args.join(" "));
  }
  const links = await waitFor("the link event", async () => {
    const received = await session.executeScript("return window.__links");
    return received.length > 0 && received;
  });
  assert.deepEqual(links, [["reelmark://live/abc"]]);
  assert.deepEqual(await session.invoke("plugin:deep-link|get_current"), { ok: ["reelmark://live/abc"] });
  assert.equal(await session.executeScript("return document.visibilityState"), "visible");

  const { text } = await readShellLog(home);
  assert.equal(text.match(/handed the launch over to the running instance/g)?.length, 4);
});

test("every start registers the reelmark scheme for the user", async (t) => {
  const home = await freshHome(t);
  await runningShell(home);
  const entry = await waitFor("the desktop entry", () =>
    readFile(path.join(home.env.XDG_DATA_HOME, "applications", desktopId), "utf8").catch(() => null),
  );
  const lines = entry.split("\n");
  assert.equal(lines[0], "[Desktop Entry]");
  for (const line of [
    "Type=Application",
    "Name=Reelmark",
    `Exec="${await realpath(shellBinary)}" %u`,
    "MimeType=x-scheme-handler/reelmark;",
  ]) {
    assert.ok(lines.includes(line), `${line} in\n${entry}`);
  }
  const associations = await readFile(path.join(home.env.XDG_CONFIG_HOME, "mimeapps.list"), "utf8");
  assert.match(associations, /\[Default Applications\]\nx-scheme-handler\/reelmark=app\.reelmark\.desktop\.desktop\n/);
  const { text } = await readShellLog(home);
  assert.doesNotMatch(text, /deep link scheme registration failed/);
});

test("a socket left by a killed instance does not stop the next start", async (t) => {
  const home = await freshHome(t);
  const crashed = launchShell(home);
  await waitFor("the first instance's socket", () => exists(socketOf(home)));
  crashed.child.kill("SIGKILL");
  await crashed.exited;
  // What the killed instance started may still hold its profile for a moment; the next start
  // should meet only the socket it left.
  await homeProcessesEnded(home);
  assert.ok(await exists(socketOf(home)), "the killed instance left its socket behind");

  const session = await runningShell(home);
  const { code } = await withTimeout(launchShell(home, ["reelmark://live/after-crash"]).exited, "the hand-off");
  assert.equal(code, 0);
  await waitFor("the link event", async () => (await session.executeScript("return window.__links")).length === 1);
  assert.deepEqual(await session.invoke("plugin:deep-link|get_current"), { ok: ["reelmark://live/after-crash"] });
});

test("two launches at once leave exactly one instance running", async (t) => {
  const home = await freshHome(t);
  const launches = [launchShell(home), launchShell(home)];
  home.beforeRemove(async () => {
    for (const { child } of launches) child.kill("SIGKILL");
    await Promise.all(launches.map((l) => l.exited));
  });
  const first = await withTimeout(
    Promise.race(launches.map((l, index) => l.exited.then((result) => ({ ...result, index })))),
    "one launch to end",
  );
  assert.deepEqual({ code: first.code, signal: first.signal }, { code: 0, signal: null });
  const survivor = launches[1 - first.index];
  assert.equal(survivor.child.exitCode, null, "the other launch keeps running");

  // The survivor is the one listening and serving the page: a third launch hands over to it. The
  // launch that handed over must not have held the page server's port on the way, or the survivor
  // would have ended without a window and the third launch would have stayed as the new instance.
  const third = launchShell(home, ["reelmark://live/third"]);
  home.beforeRemove(async () => {
    third.child.kill("SIGKILL");
    await third.exited;
  });
  const { code } = await withTimeout(third.exited, "the third launch").catch(async (error) => {
    const { text } = await readShellLog(home);
    throw new Error(`${error.message}; the shells' log:\n${text}`);
  });
  assert.equal(code, 0);
  assert.equal(survivor.child.exitCode, null);
});
