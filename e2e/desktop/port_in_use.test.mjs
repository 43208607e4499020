// When another program holds the page server's port, on either loopback address, the shell must
// not load that program's page: it logs the failure, opens no window and exits with status 101.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createServer } from "node:http";
import { test } from "node:test";

import { readShellLog, shellBinary, shellHome } from "./harness.mjs";

// Listens on 17421 at `address`, counting requests; null when the address does not exist here.
async function occupy(address) {
  const occupier = { requests: 0 };
  occupier.server = createServer((request, response) => {
    occupier.requests += 1;
    response.end("<title>Not Reelmark</title>");
  });
  const listening = await new Promise((resolve, reject) => {
    occupier.server.once("error", (error) => (error.code === "EADDRNOTAVAIL" ? resolve(false) : reject(error)));
    occupier.server.listen(17421, address, () => resolve(true));
  });
  return listening ? occupier : null;
}

function runShell(home) {
  const child = spawn(shellBinary, [], { env: home.env, stdio: ["ignore", "ignore", "pipe"] });
  let stderr = "";
  child.stderr.on("data", (chunk) => (stderr += chunk));
  const timer = setTimeout(() => child.kill("SIGKILL"), 60_000);
  return new Promise((resolve) =>
    child.once("exit", (code, signal) => {
      clearTimeout(timer);
      resolve({ code, signal, stderr });
    }),
  );
}

for (const address of ["127.0.0.1", "::1"]) {
  test(`a port held on ${address} stops start-up before the main window exists`, async (t) => {
    const occupier = await occupy(address);
    if (!occupier) return t.skip(`${address} is not configured on this machine`);
    const home = await shellHome();
    try {
      const { code, signal, stderr } = await runShell(home);
      assert.equal(signal, null, "the shell ends by itself");
      assert.equal(code, 101);
      assert.match(stderr, /Failed to setup app: the page server did not start: .*17421/);
      assert.equal(occupier.requests, 0, "nothing asked the other program for a page");

      const { text } = await readShellLog(home);
      assert.match(text, /\[ERROR\] page server on localhost:17421 did not start: /);
      assert.match(text, /\[app_lib\]\[INFO\] reelmark desktop 0\.2\.7 starting: /);
      assert.match(text, /\[app_lib\]\[ERROR\] page server unavailable, not opening the main window: /);
    } finally {
      await new Promise((resolve) => occupier.server.close(resolve));
      await home.remove();
    }
  });
}
