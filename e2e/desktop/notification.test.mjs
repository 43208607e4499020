// The page's own web notifications in the real shell: the localhost page holds the permission, a
// notification it shows reaches the desktop's notification server (a test server owning
// org.freedesktop.Notifications on this run's own session bus) with its title and body, a click on
// a notification the page asked the shell for tells the page, a click on one the page showed itself
// fires its click event and tells the page too, one the page closes leaves the desktop, and a page
// of another origin never gets into the window to ask for it.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createServer } from "node:http";
import { createInterface } from "node:readline";
import { after, before, test } from "node:test";

import { freePort, readShellLog, shellHome, startShell, stopShell, waitFor } from "./harness.mjs";

const serverBinary = process.env.REELMARK_NOTIFICATION_SERVER;

let home;
let driver;
let session;
let server;
const shown = [];
const closed = [];

before(async () => {
  assert.ok(process.env.DBUS_SESSION_BUS_ADDRESS, "the test runs on a session bus of its own (dbus-run-session)");
  assert.ok(serverBinary, "REELMARK_NOTIFICATION_SERVER names the test notification server");
  server = spawn(serverBinary, [], { stdio: ["pipe", "pipe", "inherit"] });
  const lines = createInterface({ input: server.stdout });
  const ready = new Promise((resolve) => {
    lines.on("line", (line) => {
      if (line === "ready") return resolve();
      const message = JSON.parse(line);
      if ("closed" in message) closed.push(message.closed);
      else shown.push(message);
    });
  });
  await ready;

  home = await shellHome();
  ({ driver, session } = await startShell(home));
});

after(async () => {
  await stopShell({ session, driver, home });
  server?.kill();
});

// The page asks for the permission from a click, as the engine only lets a user's gesture ask;
// resolves to [the permission before, the answer].
async function askPermission() {
  await session.executeScript(
    "window.__answer = null; const before = Notification.permission;" +
      "const button = document.createElement('button');" +
      "button.id = 'ask-permission'; button.textContent = 'Allow notifications';" +
      "button.style.cssText = 'position:fixed;top:0;left:0;width:200px;height:60px;z-index:2147483647';" +
      "button.onclick = () => Notification.requestPermission().then((answer) => {" +
      "  window.__answer = [before, answer]; button.remove(); });" +
      "document.body.append(button);",
  );
  const button = await session.find("#ask-permission");
  await session.command("POST", `/element/${button}/click`, {});
  return waitFor("the permission answer", () => session.executeScript("return window.__answer"));
}

test("the shell's own page holds the notification permission", async () => {
  assert.deepEqual(await askPermission(), ["granted", "granted"]);
});

test("a notification the page shows reaches the desktop with its title and body", async () => {
  await session.executeScript("new Notification('Call sheet published', { body: 'Day 3: crew call 06:30 at Stage B' });");
  const notification = await waitFor("the desktop notification", () => shown.at(-1));
  assert.deepEqual(
    { app_name: notification.app_name, summary: notification.summary, body: notification.body },
    { app_name: "Reelmark", summary: "Call sheet published", body: "Day 3: crew call 06:30 at Stage B" },
  );
});

test("a click on a notification the page asked for tells the page, with what it attached", async () => {
  await session.executeScript(
    "window.__clicked = null;" +
      "window.__REELMARK_DESKTOP__.listen('notification://clicked', (event) => { window.__clicked = event.payload; });",
  );
  const before = shown.length;
  const data = { id: "n1", link: "/project/p1/script" };
  assert.deepEqual(await session.invoke("plugin:notification|notify", { title: "Scene 4 changed", body: "Dee rewrote it", data }), {
    ok: null,
  });
  const notification = await waitFor("the clickable notification", () => shown[before]);
  assert.deepEqual(notification.actions, ["default"]);
  server.stdin.write(`click ${notification.id}\n`);
  assert.deepEqual(await waitFor("the page told of the click", () => session.executeScript("return window.__clicked")), { data });
});

test("a click on a notification the page showed itself reaches its click event and tells the page", async () => {
  await session.executeScript(
    "window.__clicked = null; window.__ownClick = null;" +
      "window.__REELMARK_DESKTOP__.listen('notification://clicked', (event) => { window.__clicked = event.payload; });" +
      "const shown = new Notification('Shot 4B approved', { body: 'Ready for the call sheet', tag: 'shot-4b' });" +
      "shown.onclick = () => { window.__ownClick = shown.tag; };",
  );
  const notification = await waitFor("the page's notification", () => shown.find((one) => one.summary === "Shot 4B approved"));
  assert.deepEqual(notification.actions, ["default"]);
  server.stdin.write(`click ${notification.id}\n`);
  assert.equal(await waitFor("the page's click event", () => session.executeScript("return window.__ownClick")), "shot-4b");
  // The shell's event carries the tag in place of attached data.
  assert.deepEqual(await waitFor("the page told of the click", () => session.executeScript("return window.__clicked")), {
    data: null,
    tag: "shot-4b",
  });
});

test("a notification the page closes, or replaces by its tag, leaves the desktop", async () => {
  await session.executeScript("new Notification('Wrap at 19:00', { tag: 'wrap' });");
  const first = await waitFor("the first notification", () => shown.find((one) => one.summary === "Wrap at 19:00"));
  await session.executeScript("new Notification('Wrap at 19:30', { tag: 'wrap' });");
  const second = await waitFor("its replacement", () => shown.find((one) => one.summary === "Wrap at 19:30"));
  await waitFor("the replaced one withdrawn", () => closed.includes(first.id));
  await session.executeScript("window.__lunch = new Notification('Lunch', { body: 'Catering is here' });");
  const lunch = await waitFor("the one to close", () => shown.find((one) => one.summary === "Lunch"));
  await session.executeScript("window.__lunch.close();");
  await waitFor("the closed one withdrawn", () => closed.includes(lunch.id));
  assert.equal(closed.includes(second.id), false);
});

test("a page of another origin never loads in the window, so it cannot ask", async (t) => {
  let asked = 0;
  const other = createServer((request, response) => {
    asked += 1;
    response.end("<title>Elsewhere</title>");
  });
  const port = await freePort();
  await new Promise((resolve) => other.listen(port, "127.0.0.1", resolve));
  t.after(() => new Promise((resolve) => other.close(resolve)));

  await session.executeScript("location.href = arguments[0];", [`http://127.0.0.1:${port}/`]);
  await waitFor("the refusal in the log", async () =>
    (await readShellLog(home)).text.includes(`refused to go to http://127.0.0.1:${port}`),
  );
  assert.equal(asked, 0);
  assert.deepEqual(await askPermission(), ["granted", "granted"]);
});
