// The real shell starts under Xvfb, opens its frameless main window on the localhost origin,
// logs its start-up line and exits cleanly when the window closes.
import assert from "node:assert/strict";
import { readdir, readFile, writeFile } from "node:fs/promises";
import { machine } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { Driver, pageOrigin, pageProcesses, readShellLog, shellHome, shellProcesses, stopShell, waitFor } from "./harness.mjs";

let home;
let driver;
let session;

before(async () => {
  home = await shellHome();
  driver = await Driver.start(home);
  session = await driver.openSession();
});

after(() => stopShell({ session, driver, home }));

test("the main window loads the embedded page from the localhost origin", async () => {
  await waitFor("the page to load", async () => {
    const state = await session.executeScript("return document.readyState");
    return state === "complete";
  });
  assert.equal(await session.url(), `${pageOrigin}/`);

  const served = await (await fetch(`${pageOrigin}/`)).text();
  const servedTitle = /<title>([^<]*)<\/title>/i.exec(served)?.[1];
  assert.ok(servedTitle, "the served shell page has a title");
  assert.equal(await session.title(), servedTitle);

  const page = await session.executeScript(
    "return { origin: location.origin, sum: arguments[0] + arguments[1], root: !!document.body };",
    [20, 22],
  );
  assert.deepEqual(page, { origin: pageOrigin, sum: 42, root: true });
  assert.ok(await session.find("body"));
});

test("the window has the shipped size and no native frame", async () => {
  const rect = await session.windowRect();
  assert.equal(rect.width, 1280);
  assert.equal(rect.height, 800);
  const inner = await session.executeScript("return [window.innerWidth, window.innerHeight]");
  assert.deepEqual(inner, [1280, 800], "without a frame the page fills the whole window");
  await session.afterPaint();
  const shot = await session.screenshot();
  assert.deepEqual([...shot.subarray(1, 4)], [...Buffer.from("PNG")]);
  if (process.env.REELMARK_SCREENSHOT) await writeFile(process.env.REELMARK_SCREENSHOT, shot);
});

test("the log file has the start-up line", async () => {
  const { file, text } = await waitFor("the log file", async () => {
    const log = await readShellLog(home);
    return log.text.includes("starting:") && log;
  });
  const line = text.split("\n").find((l) => l.includes("reelmark desktop"));
  const logDir = path.dirname(file);
  assert.match(
    line,
    new RegExp(
      String.raw`^\[\d{4}-\d{2}-\d{2}\]\[\d{2}:\d{2}:\d{2}\]\[app_lib\]\[INFO\] ` +
        String.raw`reelmark desktop 0\.2\.7 starting: os=linux arch=${machine()} ` +
        String.raw`webview=\d+\.\d+\.\d+ profile=release log_dir=${logDir.replace(/[.]/g, "\\.")}$`,
    ),
  );
});

// Without a GPU render node WebKit's default renderer draws through Mesa's software renderer and
// keeps memory for every change of the page's layers; the shell picks the shared-memory renderer
// there, and the page process inherits the choice.
test("the page process draws with the renderer that suits the machine", async () => {
  const gpu = (await readdir("/dev/dri").catch(() => [])).some((name) => name.startsWith("renderD"));
  const [pid] = await pageProcesses(home);
  assert.ok(pid, "the window has a page process");
  const environment = (await readFile(`/proc/${pid}/environ`, "utf8")).split("\0");
  assert.equal(environment.includes("WEBKIT_DISABLE_DMABUF_RENDERER=1"), !gpu, gpu ? "a GPU: DMA buffers" : "no GPU: shared memory");
});

// The page's theme switch runs in a view transition wherever the web view offers one; under the
// shared-memory renderer (this machine has no GPU) such a transition crashed the whole shell.
test("a view transition in the page leaves the window running", async () => {
  const how = await session.executeAsyncScript(
    "const done = arguments[arguments.length - 1];" +
      "const change = () => document.documentElement.setAttribute('data-test-changed', '1');" +
      "if (typeof document.startViewTransition !== 'function') { change(); done('at once'); return; }" +
      "document.startViewTransition(change).finished.then(() => done('in a transition'), (error) => done(String(error)));",
  );
  assert.ok(["at once", "in a transition"].includes(how), `the change ended with: ${how}`);
  await session.afterPaint();
  assert.equal(await session.executeScript("return document.documentElement.getAttribute('data-test-changed')"), "1");
  assert.equal((await shellProcesses(home)).length, 1, "the shell still runs");
});

test("closing the window ends the shell with exit code 0", async () => {
  assert.equal((await shellProcesses(home)).length, 1, "one shell process runs for this session");
  await session.closeWindow().catch(() => {});
  await waitFor("the shell to exit", async () => (await shellProcesses(home)).length === 0);
  const { text } = await readShellLog(home);
  assert.match(text, /event loop ended with exit code 0\n/);
});
