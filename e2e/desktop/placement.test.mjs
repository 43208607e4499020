// Window placement in the real shell: the window-state file in the configuration folder keeps
// where the window was; a new start puts it back, kept on the screen (Xvfb's one 1920 x 1080
// monitor, no panels); a corrupt file gives the defaults and a warning.
import assert from "node:assert/strict";
import { mkdir, readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { after, test } from "node:test";

import { readShellLog, shellHome, startShell, waitFor } from "./harness.mjs";

const appIdentifier = "app.reelmark.desktop";
const homes = [];

after(async () => {
  for (const home of homes) await home.remove();
});

function stateFile(home) {
  return path.join(home.env.XDG_CONFIG_HOME, appIdentifier, ".window-state.json");
}

async function readState(home) {
  const text = await readFile(stateFile(home), "utf8").catch(() => null);
  try {
    return text === null ? null : JSON.parse(text);
  } catch {
    return null;
  }
}

async function writeState(home, content) {
  await mkdir(path.dirname(stateFile(home)), { recursive: true });
  await writeFile(stateFile(home), content);
}

// Runs `body` with a session on a freshly started shell, then closes the window and waits for
// the shell to end.
async function withShell(home, body) {
  const { driver, session } = await startShell(home);
  try {
    return await body(session);
  } finally {
    await session.closeWindow().catch(() => {});
    await session.end();
    await driver.stop();
  }
}

test("a moved and resized window comes back where it was closed", async () => {
  const home = await shellHome();
  homes.push(home);
  await withShell(home, async (session) => {
    await session.command("POST", "/window/rect", { x: 200, y: 150, width: 1000, height: 700 });
    await waitFor("the moved window in the state file", async () => {
      const main = (await readState(home))?.main;
      return main?.x === 200 && main?.y === 150 && main?.width === 1000 && main?.height === 700;
    });
  });
  const saved = JSON.parse(await readFile(stateFile(home), "utf8"));
  assert.deepEqual(Object.keys(saved), ["main"]);
  assert.deepEqual(saved.main, {
    width: 1000,
    height: 700,
    x: 200,
    y: 150,
    prev_x: 200,
    prev_y: 150,
    maximized: false,
    visible: true,
    decorated: false,
    fullscreen: false,
  });

  const rect = await withShell(home, (session) => session.windowRect());
  assert.deepEqual(rect, { x: 200, y: 150, width: 1000, height: 700 });
});

test("a saved place partly off the screen is moved back onto it, in either record form", async () => {
  for (const record of ['{"width":1000,"height":700,"x":1500,"y":900}', "[1000, 700, 1500, 900]"]) {
    const home = await shellHome();
    homes.push(home);
    await writeState(home, `{"main": ${record}}\n`);
    const rect = await withShell(home, (session) => session.windowRect());
    assert.deepEqual(rect, { x: 920, y: 380, width: 1000, height: 700 }, record);
  }
});

test("a saved size larger than the screen becomes the screen", async () => {
  const home = await shellHome();
  homes.push(home);
  await writeState(home, '{"main": {"width": 2500, "height": 1500, "x": -100, "y": 40}}');
  const rect = await withShell(home, (session) => session.windowRect());
  assert.deepEqual(rect, { x: 0, y: 0, width: 1920, height: 1080 });
});

test("a corrupt state file gives the default window and a warning, and is replaced by a good state", async () => {
  const home = await shellHome();
  homes.push(home);
  await writeState(home, '{"main": {"width": 1000, "height": 700, "x": 1');
  const rect = await withShell(home, async (session) => {
    const shown = await session.windowRect();
    await waitFor("the window's own state in the file", async () => (await readState(home))?.main);
    return shown;
  });
  assert.equal(rect.width, 1280);
  assert.equal(rect.height, 800);
  const log = (await readShellLog(home)).text;
  assert.match(log, /WARN.*window state file .*\.window-state\.json is not usable, starting from the defaults/);
  assert.equal((await readState(home)).main.width, 1280);
});
