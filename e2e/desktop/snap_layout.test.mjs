// The snap-layout overlay in the real shell: over the rectangle the page names it takes the
// pointer (real pointer moves and clicks through xdotool), tells the page when the pointer is
// over it, and stops taking it once the page hides it.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { after, before, test } from "node:test";
import { promisify } from "node:util";

import { shellHome, startShell, stopShell, waitFor } from "./harness.mjs";

const run = promisify(execFile);

let home;
let driver;
let session;
let origin;

// The maximise button the page draws: 46 x 32 at the top right of a 1280-wide window.
const button = { x: 1188, y: 0, width: 46, height: 32 };
// The page's own caption buttons send targets too, numbered from 1; the test's requests come later.
const seq = (n) => 1_000_000 + n;

async function pointerTo(x, y) {
  await run("xdotool", ["mousemove", String(origin.x + x), String(origin.y + y)]);
}

async function heard() {
  return session.executeScript("return { hover: window.__hover.slice(), page: window.__pagePointer.slice() }");
}

before(async () => {
  home = await shellHome();
  ({ driver, session } = await startShell(home));
  const rect = await session.windowRect();
  origin = { x: rect.x, y: rect.y };
  await session.executeAsyncScript(
    "const done = arguments[0];" +
      "window.__hover = []; window.__pagePointer = [];" +
      "for (const type of ['mousemove', 'mousedown', 'click'])" +
      "  document.addEventListener(type, (e) => window.__pagePointer.push([type, e.clientX, e.clientY]));" +
      "window.__REELMARK_DESKTOP__.listen('snap-layout-hover', (e) => window.__hover.push(e.payload))" +
      "  .then(() => done(true));",
  );
});

after(() => stopShell({ session, driver, home }));

test("the overlay takes the pointer over the button and reports entering and leaving once", async () => {
  await pointerTo(600, 400);
  assert.deepEqual(await session.invoke("set_snap_layout_target", { target: { ...button, seq: seq(1) } }), { ok: null });
  await session.executeScript("window.__pagePointer.length = 0");

  await pointerTo(button.x + 10, 10);
  await pointerTo(button.x + 20, 16);
  await run("xdotool", ["click", "1"]);
  await waitFor("hover true", async () => (await heard()).hover.length === 1);
  await pointerTo(600, 400);
  await waitFor("hover false", async () => (await heard()).hover.length === 2);
  const { hover, page } = await heard();
  assert.deepEqual(hover, [true, false]);
  // The web view may report where the pointer left it (whether it does depends on whether the
  // overlay already stood there, as it does once the page's own caption buttons have placed it);
  // nothing after that reaches the page.
  const overButton = page.filter(([, x, y]) => x >= button.x && x < button.x + button.width && y < button.height);
  assert.ok(overButton.length <= 1, `the page saw more than the pointer leave it: ${JSON.stringify(overButton)}`);
  if (overButton.length === 1) assert.deepEqual(overButton, [["mousemove", button.x + 10, 10]]);
  // The move back out may reach the page a little after the overlay reported leaving.
  await waitFor("the page to see the pointer elsewhere", async () =>
    (await heard()).page.some(([type, x]) => type === "mousemove" && x === 600),
  );
});

test("an older request is dropped and a newer one moves the overlay", async () => {
  await session.invoke("set_snap_layout_target", { target: [100, 0, 46, 32, seq(5)] });
  await session.invoke("set_snap_layout_target", { target: [button.x, 0, 46, 32, seq(4)] });
  await session.executeScript("window.__hover.length = 0");
  await pointerTo(button.x + 10, 10);
  await pointerTo(110, 10);
  await waitFor("hover over the moved overlay", async () => (await heard()).hover.length === 1);
  await pointerTo(600, 400);
  await waitFor("hover false", async () => (await heard()).hover.length === 2);
  assert.deepEqual((await heard()).hover, [true, false]);
});

test("hiding the overlay under the pointer reports leaving once and gives the button back", async () => {
  await session.invoke("set_snap_layout_target", { target: { ...button, seq: seq(6) } });
  await session.executeScript("window.__hover.length = 0");
  await pointerTo(button.x + 10, 10);
  await waitFor("hover true", async () => (await heard()).hover.length === 1);
  assert.deepEqual(await session.invoke("set_snap_layout_target", { target: { x: 0, y: 0, width: 0, height: 0, seq: seq(7) } }), {
    ok: null,
  });
  await waitFor("hover false", async () => (await heard()).hover.length === 2);
  await session.executeScript("window.__pagePointer.length = 0");
  await pointerTo(button.x + 20, 12);
  await waitFor("the page to see the pointer on the button", async () =>
    (await heard()).page.some(([type, x]) => type === "mousemove" && x === button.x + 20),
  );
  assert.deepEqual((await heard()).hover, [true, false]);
});

test("bad targets are answered with the reader's errors and change nothing", async () => {
  const frame = "invalid args `target` for command `set_snap_layout_target`: ";
  for (const [target, reason] of [
    [{ x: 1.5, y: 0, width: 46, height: 32 }, "invalid type: floating point `1.5`, expected i32"],
    [[10, 0, 46, 32, 7, 1], "invalid length 6, expected fewer elements in array"],
    [{ y: 0, width: 46 }, "missing field `x`"],
  ]) {
    assert.deepEqual(await session.invoke("set_snap_layout_target", { target }), { error: frame + reason });
  }
});
