// The shell against a hostile page or frame in its real window: frames that are not the page
// itself reach no command, a message nested past the limit is answered with an error and the
// shell keeps running, the window never leaves its own origin, every answer of the page server
// carries the page's policy, and only well-formed web addresses are handed to the system.
import assert from "node:assert/strict";
import { readFile, stat } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";
import { after, before, test } from "node:test";

import { freePort, pageOrigin, readShellLog, recordDefaultApplication, shellHome, startShell, stopShell, waitFor } from "./harness.mjs";

const appIdentifier = "app.reelmark.desktop";

let home;
let driver;
let session;
let foreign;
let foreignRequests = 0;
let opened;

before(async () => {
  home = await shellHome();
  opened = await recordDefaultApplication(home, "reelmark-test-browser", ["x-scheme-handler/http", "x-scheme-handler/https"]);
  const port = await freePort();
  foreign = createServer((request, response) => {
    foreignRequests += 1;
    response.setHeader("content-type", "text/html");
    response.end("<title>Elsewhere</title>");
  });
  foreign.origin = `http://127.0.0.1:${port}`;
  await new Promise((resolve) => foreign.listen(port, "127.0.0.1", resolve));
  ({ driver, session } = await startShell(home));
  // WebKitWebDriver forgets the frame it was switched into when the top page changes its address
  // in place, which the signed-out start does once (to the sign-in page): probe frames after it.
  await waitFor("the start to reach the sign-in page", async () => (await session.executeScript("return location.pathname")) === "/signin");
});

after(async () => {
  await stopShell({ session, driver, home });
  await new Promise((resolve) => foreign.close(resolve));
});

// What a script running in a frame can reach of the shell: its own bridge, the message handler,
// the page's bridge, and a raw call dispatched on the page's window.
const probe = `
  const report = {};
  report.bridge = typeof window.__REELMARK_DESKTOP__;
  report.handler = typeof (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.reelmark);
  const call = JSON.stringify([1, "plugin:fs|write_text_file", JSON.stringify({ path: "from-frame.txt", data: "x" })]);
  try { parent.__REELMARK_DESKTOP__.invoke("plugin:shell|open", { path: "https://frame.example/" }); report.parent = "called"; }
  catch (error) { report.parent = error.name; }
  try { parent.dispatchEvent(new CustomEvent("reelmark:invoke", { detail: call })); report.raw = "dispatched"; }
  catch (error) { report.raw = error.name; }
  return report;
`;

// Adds a frame to the page and resolves once it has loaded.
function addFrame(setup, args = []) {
  return session.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     const frame = document.createElement("iframe");
     frame.className = "hostile";
     frame.onload = () => done(true);
     try { (${setup})(frame, ...arguments); } catch (error) { done(String(error)); }
     document.body.append(frame);`,
    args,
  );
}

// Runs the probe inside the page's last frame, as a script of that frame would.
async function probeLastFrame() {
  const frames = await session.command("POST", "/elements", { using: "css selector", value: "iframe.hostile" });
  await session.command("POST", "/frame", { id: frames.at(-1) });
  try {
    return await session.executeScript(probe);
  } finally {
    await session.command("POST", "/frame/parent", {});
  }
}

test("sandboxed and blob frames reach no command of the shell", async () => {
  const html = "<!doctype html><title>untrusted</title><p>untrusted";
  await addFrame(`(frame, html) => { frame.sandbox = "allow-scripts"; frame.srcdoc = html; }`, [html]);
  const srcdoc = await probeLastFrame();
  await addFrame(
    `(frame, html) => {
    frame.sandbox = "allow-scripts";
    frame.src = URL.createObjectURL(new Blob([html], { type: "text/html" }));
  }`,
    [html],
  );
  const blob = await probeLastFrame();
  for (const report of [srcdoc, blob]) {
    assert.deepEqual(report, { bridge: "undefined", handler: "undefined", parent: "SecurityError", raw: "SecurityError" });
  }
  // A page call made after the frames' attempts is answered, and theirs left nothing behind.
  assert.deepEqual(await session.invoke("plugin:shell|open", { path: "https://reelmark.app/after-frames" }), { ok: null });
  await waitFor("the page's own address to reach the browser", () =>
    readFile(opened, "utf8").then(
      (text) => text.includes("after-frames"),
      () => false,
    ),
  );
  assert.equal(await readFile(opened, "utf8"), "https://reelmark.app/after-frames\n");
  await assert.rejects(stat(path.join(home.env.XDG_DATA_HOME, appIdentifier, "from-frame.txt")), { code: "ENOENT" });
});

test("a frame of another origin is never loaded", async () => {
  const before = foreignRequests;
  await addFrame(`(frame, url) => { frame.src = url; }`, [`${foreign.origin}/frame`]);
  assert.equal(foreignRequests, before, "the foreign server was never asked");
});

test("a message nested too deeply is answered with an error and the shell keeps running", async () => {
  const reply = await session.executeAsyncScript(`
    const done = arguments[0];
    const depth = 100000;
    const args = '{"path":' + '['.repeat(depth) + ']'.repeat(depth) + '}';
    window.addEventListener("reelmark:reply", (event) => {
      const [id, text] = JSON.parse(event.detail);
      if (id === -7) done(JSON.parse(text));
    });
    window.dispatchEvent(new CustomEvent("reelmark:invoke", { detail: JSON.stringify([-7, "plugin:fs|exists", args]) }));
  `);
  assert.deepEqual(reply, {
    error: "invalid args for command `plugin:fs|exists`: the arguments are nested deeper than 128 levels",
  });
  assert.deepEqual(await session.invoke("plugin:window|is_maximized"), { ok: false });
});

test("the window stays on its own origin and opens no other window", async () => {
  const before = foreignRequests;
  await session.executeScript("window.open(arguments[0] + '/popup'); location.href = arguments[0] + '/top';", [foreign.origin]);
  await waitFor("the refusal in the log", async () => (await readShellLog(home)).text.includes(`refused to go to ${foreign.origin}`));
  assert.equal(foreignRequests, before, "the foreign server was never asked");
  assert.equal(new URL(await session.url()).origin, pageOrigin);
  assert.equal((await session.command("GET", "/window/handles")).length, 1);
  assert.equal(await session.executeScript("return typeof window.__REELMARK_DESKTOP__"), "object");
});

test("every answer of the page server carries the page's policy and forbids sniffing", async () => {
  for (const asset of ["/favicon-32x32.png", "/robots.txt", "/project/1"]) {
    const response = await fetch(`${pageOrigin}${asset}`);
    assert.equal(response.status, 200, asset);
    assert.match(response.headers.get("content-security-policy") ?? "", /^default-src 'self'; script-src 'self'/, asset);
    assert.equal(response.headers.get("x-content-type-options"), "nosniff", asset);
  }
});

test("only well-formed web addresses are handed to the system", async () => {
  assert.deepEqual(await session.invoke("plugin:shell|open", { path: "https://a b" }), {
    error: "the shell may only open e-mail, telephone and http(s) links and folders, not: https://a b",
  });
});
