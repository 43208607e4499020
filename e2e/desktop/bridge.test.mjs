// The page bridge in the real shell: a page on the localhost origin reaches allowed commands,
// is refused the others with the access-control text, gets argument errors verbatim and receives
// events that the shell emits.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { readShellLog, shellHome, startShell, stopShell, waitFor } from "./harness.mjs";

let home;
let driver;
let session;

before(async () => {
  home = await shellHome();
  ({ driver, session } = await startShell(home));
});

after(() => stopShell({ session, driver, home }));

test("the bridge's global exists in the shell and cannot be replaced", async () => {
  const state = await session.executeScript(
    "const before = window.__REELMARK_DESKTOP__;" +
      "try { window.__REELMARK_DESKTOP__ = null; } catch {}" +
      "return [typeof before.invoke, window.__REELMARK_DESKTOP__ === before];",
  );
  assert.deepEqual(state, ["function", true]);
});

test("commands are answered by their handler, refused by the access check, or not found", async () => {
  const cases = [
    ["plugin:window|is_maximized", {}, { ok: false }],
    ["plugin:window|set_title", { title: "Reelmark test" }, { ok: null }],
    ["plugin:window|maximize", {}, { error: "Command plugin:window|maximize not allowed by ACL" }],
    ["plugin:shell|execute", { program: "ls" }, { error: "Command plugin:shell|execute not allowed by ACL" }],
    ["plugin:fs|size", { path: "/tmp" }, { error: "Command plugin:fs|size not allowed by ACL" }],
    ["Show_App_Menu", { x: 1, y: 2 }, { error: "Command Show_App_Menu not allowed by ACL" }],
    ["plugin:app|version", {}, { error: "Command version not found" }],
    ["show_app_menu", { x: 12.5, y: 40 }, { ok: null }],
    [
      "show_app_menu",
      { x: "12", y: 40 },
      { error: 'invalid args `x` for command `show_app_menu`: invalid type: string "12", expected f64' },
    ],
    [
      "set_snap_layout_target",
      {},
      { error: "invalid args `target` for command `set_snap_layout_target`: command set_snap_layout_target missing required key target" },
    ],
    [
      "set_snap_layout_target",
      { target: [10, 0] },
      {
        error:
          "invalid args `target` for command `set_snap_layout_target`: invalid length 2, expected struct SnapLayoutTarget with 5 elements",
      },
    ],
    ["plugin:log|log", { level: 3, message: "hello from the page", location: "bridge.test" }, { ok: null }],
  ];
  for (const [cmd, args, expected] of cases) {
    assert.deepEqual(await session.invoke(cmd, args), expected, cmd);
  }
});

test("the page's log record reaches the shell log with its level and location", async () => {
  await session.invoke("plugin:log|log", { level: 4, message: "warned by the page", location: "bridge.test:7" });
  const line = await waitFor("the page's record in the log", async () =>
    (await readShellLog(home)).text.split("\n").find((l) => l.includes("warned by the page")),
  );
  assert.match(line, /WARN/);
  assert.match(line, /webview:bridge\.test:7/);
  assert.deepEqual(await session.invoke("plugin:log|log", { level: 9, message: "x" }).then((r) => "error" in r), true);
});

test("drag regions start a drag on press and toggle maximise on double-click, only on themselves", async () => {
  // Records the commands the page's half of the bridge sends for each press, and stops them on
  // the window before the bridge's half hears them, so no drag runs.
  const results = await session.executeScript(`
    const sent = [];
    const record = (event) => { sent.push(JSON.parse(event.detail)[1]); event.stopImmediatePropagation(); };
    window.addEventListener("reelmark:invoke", record, { capture: true });
    const press = (element, detail, button = 0) => {
      sent.length = 0;
      element.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button, detail }));
      return sent.slice();
    };
    const make = (html) => {
      const host = document.createElement("div");
      host.innerHTML = html;
      document.body.append(host);
      return host.firstElementChild;
    };
    const bar = make('<div data-reelmark-drag-region><span class="child">t</span></div>');
    const out = {
      press: press(bar, 1),
      double: press(bar, 2),
      secondary: press(bar, 1, 2),
      child: press(bar.querySelector(".child"), 1),
      button: press(make('<button data-reelmark-drag-region>b</button>'), 1),
      link: press(make('<a href="#" data-reelmark-drag-region>a</a>'), 1),
      role: press(make('<div role="button" data-reelmark-drag-region>r</div>'), 1),
      tabbable: press(make('<div tabindex="0" data-reelmark-drag-region>f</div>'), 1),
      untabbable: press(make('<div tabindex="-1" data-reelmark-drag-region>f</div>'), 1),
      editable: press(make('<div contenteditable="true" data-reelmark-drag-region>e</div>'), 1),
    };
    window.removeEventListener("reelmark:invoke", record, { capture: true });
    return out;
  `);
  assert.deepEqual(results, {
    press: ["plugin:window|start_dragging"],
    double: ["plugin:window|internal_toggle_maximize"],
    secondary: [],
    child: [],
    button: [],
    link: [],
    role: [],
    tabbable: [],
    untabbable: ["plugin:window|start_dragging"],
    editable: [],
  });
});

test("the page's own scripts cannot reach the shell's message handler", async () => {
  assert.equal(await session.executeScript("return window.webkit?.messageHandlers?.reelmark === undefined"), true);
  assert.deepEqual(await session.invoke("plugin:window|is_maximized"), { ok: false }, "the bridge still answers");
});

test("listeners receive events the shell emits, until they unlisten", async () => {
  await session.executeAsyncScript(
    "const done = arguments[0];" +
      "window.__events = [];" +
      "const bridge = window.__REELMARK_DESKTOP__;" +
      "Promise.all([" +
      "  bridge.listen('window:resized', (e) => window.__events.push(e))," +
      "  bridge.listen('test:ping', (e) => window.__events.push(e))," +
      "]).then(([resized, ping]) => { window.__unlistenPing = ping; done(true); });",
  );
  await session.command("POST", "/window/rect", { width: 1000, height: 700 });
  const resized = await waitFor("the resize event", async () => {
    const events = await session.executeScript("return window.__events");
    return events.find((e) => e.event === "window:resized" && e.payload.width === 1000);
  });
  assert.deepEqual(resized.payload, { width: 1000, height: 700 });
  assert.equal(typeof resized.id, "number");

  assert.deepEqual(await session.invoke("plugin:event|emit", { event: "test:ping", payload: { n: 1 } }), { ok: null });
  const ping = await waitFor("the emitted event", async () => {
    const events = await session.executeScript("return window.__events");
    return events.find((e) => e.event === "test:ping");
  });
  assert.deepEqual(ping.payload, { n: 1 });

  await session.executeAsyncScript("const done = arguments[0]; window.__unlistenPing().then(() => done(true));");
  await session.invoke("plugin:event|emit", { event: "test:ping", payload: { n: 2 } });
  await session.afterPaint();
  const pings = await session.executeScript("return window.__events.filter((e) => e.event === 'test:ping').length");
  assert.equal(pings, 1, "no event after unlisten");

  assert.deepEqual(await session.invoke("plugin:event|listen", { event: "bad name!", handler: 9 }), {
    error:
      "invalid args `event` for command `plugin:event|listen`: Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.",
  });
});
