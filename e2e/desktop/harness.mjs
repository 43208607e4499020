// Drives the real desktop shell through WebKitWebDriver (W3C WebDriver over HTTP). The test
// command runs under xvfb-run, so the shell gets a real X display; every path the shell writes
// (log, web-view data) is pointed into a temporary directory through the XDG variables.
import { spawn } from "node:child_process";
import { chmod, mkdir, mkdtemp, readdir, readFile, readlink, realpath, rm, writeFile } from "node:fs/promises";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

// CTest passes the built binary; run by hand: REELMARK_SHELL=build/shell/reelmark xvfb-run -a node --test …
export const shellBinary = process.env.REELMARK_SHELL;
if (!shellBinary) throw new Error("REELMARK_SHELL must name the shell binary to test");
export const pageOrigin = "http://localhost:17421";

// The renderer is the shell's own choice (it turns the DMA-buffer renderer off on a machine
// without a GPU), never the developer's environment: with WEBKIT_DISABLE_COMPOSITING_MODE set,
// this WebKitGTK (2.50) never answers WebDriver screenshots.
const rendererChoices = ["WEBKIT_DISABLE_DMABUF_RENDERER", "WEBKIT_DISABLE_COMPOSITING_MODE"];
// A WebDriver command that takes longer than this has hung.
const commandTimeoutMs = 60_000;

export async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// A private home for one run of the shell: XDG dirs inside a fresh temporary directory. The
// runtime dir holds the single-instance socket, so runs never meet each other or a running
// Reelmark of the user.
export async function shellHome() {
  const root = await mkdtemp(path.join(tmpdir(), "reelmark-desktop-"));
  const runtime = path.join(root, "run");
  await mkdir(runtime, { mode: 0o700 });
  const env = {
    ...process.env,
    REELMARK_NO_DIALOGS: "1",
    XDG_RUNTIME_DIR: runtime,
    XDG_STATE_HOME: path.join(root, "state"),
    XDG_DATA_HOME: path.join(root, "data"),
    XDG_CONFIG_HOME: path.join(root, "config"),
    XDG_CACHE_HOME: path.join(root, "cache"),
  };
  for (const name of rendererChoices) delete env[name];
  const home = { root, env };
  // A shell or web process still running would keep writing into the home (and hold the page
  // server's port for the next test), so removal waits for them to end first.
  home.remove = async () => {
    await endHomeProcesses(home);
    await rm(root, { recursive: true, force: true, maxRetries: 5 });
  };
  return home;
}

// The shell's log file under a shellHome: <XDG_STATE_HOME>/<app identifier>/logs/reelmark.log.
export async function readShellLog(home) {
  const state = home.env.XDG_STATE_HOME;
  for (const app of await readdir(state).catch(() => [])) {
    const file = path.join(state, app, "logs", "reelmark.log");
    const text = await readFile(file, "utf8").catch(() => null);
    if (text !== null) return { file, text };
  }
  return { file: null, text: "" };
}

// Starts the shell binary directly in a home, as the user's second launch would; `exited`
// resolves to {code, signal}.
export function launchShell(home, args = []) {
  const child = spawn(shellBinary, args, { env: home.env, stdio: "ignore" });
  const exited = new Promise((resolve) => child.once("exit", (code, signal) => resolve({ code, signal })));
  return { child, exited };
}

export async function waitFor(what, probe, { timeoutMs = 30_000, intervalMs = 100 } = {}) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(intervalMs);
  }
}

// Processes started inside this home (their environment names the home's root), optionally only
// those running `binary`.
async function homeProcesses(home, binary = null) {
  const found = [];
  for (const pid of await readdir("/proc")) {
    if (!/^\d+$/.test(pid)) continue;
    const exe = await readlink(`/proc/${pid}/exe`).catch(() => null);
    if (exe === null || (binary !== null && exe !== binary)) continue;
    const environ = await readFile(`/proc/${pid}/environ`, "utf8").catch(() => "");
    if (environ.includes(home.root)) found.push(Number(pid));
  }
  return found;
}

// Processes running the shell binary inside this home.
export async function shellProcesses(home) {
  return homeProcesses(home, await realpath(shellBinary));
}

// The web view's page processes running inside this home.
export async function pageProcesses(home) {
  const found = [];
  for (const pid of await homeProcesses(home)) {
    const exe = await readlink(`/proc/${pid}/exe`).catch(() => "");
    if (exe.endsWith("/WebKitWebProcess")) found.push(pid);
  }
  return found;
}

// Resolves once no process started inside this home is left: the web view's own processes end
// on their own shortly after the shell that started them was killed.
export function homeProcessesEnded(home) {
  return waitFor("the home's processes to end", async () => (await homeProcesses(home)).length === 0);
}

// Gives the home's processes a few seconds to end on their own, then kills what is left.
async function endHomeProcesses(home) {
  const deadline = Date.now() + 10_000;
  let left = await homeProcesses(home);
  while (left.length > 0 && Date.now() < deadline) {
    await sleep(100);
    left = await homeProcesses(home);
  }
  for (const pid of left) {
    try {
      process.kill(pid, "SIGKILL");
    } catch {
      // It ended meanwhile.
    }
  }
  await homeProcessesEnded(home);
}

// Makes a recording stand-in the home's default application for `mimeTypes` (the desktop file
// `<name>.desktop`); resolves to the file where it writes each URI it is handed, one a line.
export async function recordDefaultApplication(home, name, mimeTypes) {
  const record = path.join(home.root, `${name}.txt`);
  const recorder = path.join(home.root, name);
  await writeFile(recorder, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${record}'\n`);
  await chmod(recorder, 0o755);
  const applications = path.join(home.env.XDG_DATA_HOME, "applications");
  await mkdir(applications, { recursive: true });
  await writeFile(
    path.join(applications, `${name}.desktop`),
    `[Desktop Entry]\nType=Application\nName=${name}\nExec=${recorder} %u\n` + `MimeType=${mimeTypes.join(";")};\nNoDisplay=true\n`,
  );
  await mkdir(home.env.XDG_CONFIG_HOME, { recursive: true });
  await writeFile(
    path.join(home.env.XDG_CONFIG_HOME, "mimeapps.list"),
    `[Default Applications]\n${mimeTypes.map((type) => `${type}=${name}.desktop\n`).join("")}`,
  );
  return record;
}

// The shell started in `home` under WebDriver, its page loaded. Now and then, on a loaded
// machine, WebKitGTK's page process crashes while the first page loads and WebKitWebDriver drops
// the session; the shell logs the crash, and a start that shows it is tried once more.
export async function startShell(home, options) {
  for (let attempt = 1; ; attempt++) {
    const driver = await Driver.start(home);
    const session = await driver.openSession(options);
    try {
      await session.loaded();
      return { driver, session };
    } catch (error) {
      await session.end();
      await driver.stop();
      if (attempt > 1 || !(error instanceof PageProcessEnded) || !pageProcessCrashed.test(error.shellLog)) throw error;
      await endHomeProcesses(home);
    }
  }
}

// The shell's log line for a page process that crashed.
export const pageProcessCrashed = /ERROR.*the page process of window "[^"]*" crashed/;

// Ends what startShell started (any part may be missing after a failed start) and removes the home.
export async function stopShell({ session, driver, home }) {
  await session?.end();
  await driver?.stop();
  await home?.remove();
}

export class WebDriverError extends Error {}

// WebKitWebDriver dropped the session because the page's process ended; `shellLog` holds the
// shell's log at that moment, which says why.
export class PageProcessEnded extends Error {
  constructor(message, shellLog) {
    super(`${message}\nthe shell's log:\n${shellLog}`);
    this.shellLog = shellLog;
  }
}

export class Driver {
  static async start(home) {
    const port = await freePort();
    const child = spawn("WebKitWebDriver", [`--port=${port}`], {
      env: home.env,
      stdio: ["ignore", "ignore", "pipe"],
    });
    let stderr = "";
    child.stderr.on("data", (chunk) => (stderr += chunk));
    const driver = new Driver(`http://127.0.0.1:${port}`, child, () => stderr, home);
    await waitFor("WebKitWebDriver to listen", async () => {
      if (child.exitCode !== null) throw new Error(`WebKitWebDriver exited: ${stderr}`);
      return driver.request("GET", "/status").then(
        (s) => s.ready,
        () => false,
      );
    });
    return driver;
  }

  constructor(base, child, stderr, home) {
    this.base = base;
    this.child = child;
    this.stderr = stderr;
    this.home = home;
  }

  async request(method, route, body) {
    const response = await fetch(this.base + route, {
      method,
      headers: body === undefined ? {} : { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(commandTimeoutMs),
    }).catch((error) => {
      if (error.name !== "TimeoutError") throw error;
      throw new WebDriverError(`${method} ${route}: no answer from WebKitWebDriver within ${commandTimeoutMs / 1000} s`);
    });
    const answer = await response.json();
    if (!response.ok) {
      throw new WebDriverError(`${method} ${route}: ${answer.value?.error}: ${answer.value?.message}`);
    }
    return answer.value;
  }

  // Starts the shell with `--automation` and attaches to its main web view.
  async openSession({ binary = shellBinary, args = [] } = {}) {
    const value = await this.request("POST", "/session", {
      capabilities: {
        alwaysMatch: {
          "webkitgtk:browserOptions": { binary, args: ["--automation", ...args] },
        },
      },
    });
    return new Session(this, value.sessionId);
  }

  async stop() {
    if (this.child.exitCode !== null) return;
    const exited = new Promise((resolve) => this.child.once("exit", resolve));
    this.child.kill("SIGTERM");
    await exited;
  }
}

export class Session {
  constructor(driver, id) {
    this.driver = driver;
    this.id = id;
  }

  command(method, route, body) {
    return this.driver.request(method, `/session/${this.id}${route}`, body);
  }

  url() {
    return this.command("GET", "/url");
  }
  title() {
    return this.command("GET", "/title");
  }
  windowRect() {
    return this.command("GET", "/window/rect");
  }
  executeScript(script, args = []) {
    return this.command("POST", "/execute/sync", { script, args });
  }
  // Runs `script` with a callback as its last argument; resolves to what it passes the callback.
  executeAsyncScript(script, args = []) {
    return this.command("POST", "/execute/async", { script, args });
  }
  // Calls a command through the page bridge; resolves to {ok: result} or {error: text}.
  invoke(cmd, args = {}) {
    return this.executeAsyncScript(
      "const [cmd, args, done] = arguments;" +
        "window.__REELMARK_DESKTOP__.invoke(cmd, args).then(" +
        "(ok) => done({ ok }), (error) => done({ error: String(error) }));",
      [cmd, args],
    );
  }
  // Resolves once the page has finished loading. While the first page is still coming up on a
  // busy machine, WebKitWebDriver may answer a script with "unknown error" (the document it ran
  // in went away); that only means not yet.
  loaded() {
    return waitFor("the page to load", async () => {
      try {
        return (await this.executeScript("return document.readyState")) === "complete";
      } catch (error) {
        if (error instanceof WebDriverError && error.message.includes(": unknown error:")) return false;
        if (error instanceof WebDriverError && error.message.includes("because of page crash or hang")) {
          throw new PageProcessEnded(error.message, (await readShellLog(this.driver.home)).text);
        }
        throw error;
      }
    });
  }
  // Resolves once the page has painted two more frames.
  afterPaint() {
    return this.executeAsyncScript(
      "const done = arguments[arguments.length - 1];" + "requestAnimationFrame(() => requestAnimationFrame(() => done(true)));",
    );
  }
  // Resolves to the element reference of the first match of a CSS selector.
  async find(selector) {
    const element = await this.command("POST", "/element", { using: "css selector", value: selector });
    return Object.values(element)[0];
  }
  async screenshot() {
    return Buffer.from(await this.command("GET", "/screenshot"), "base64");
  }
  // Closes the current window the way the page's own close would.
  closeWindow() {
    return this.command("DELETE", "/window");
  }
  async end() {
    await this.driver.request("DELETE", `/session/${this.id}`).catch(() => {});
  }
}
