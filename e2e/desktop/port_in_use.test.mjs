// When another program holds the page server's port, the shell must not load that program's
// page: it logs the failure, opens no window and exits with a non-zero status.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createServer } from "node:http";
import { after, before, test } from "node:test";

import { readShellLog, shellBinary, shellHome } from "./harness.mjs";

let home;
let occupier;
let occupierRequests = 0;

before(async () => {
  home = await shellHome();
  occupier = createServer((request, response) => {
    occupierRequests += 1;
    response.end("<title>Not Reelmark</title>");
  });
  await new Promise((resolve, reject) => {
    occupier.once("error", reject);
    occupier.listen(17421, "127.0.0.1", resolve);
  });
});

after(async () => {
  await new Promise((resolve) => occupier.close(resolve));
  await home.remove();
});

function runShell(args) {
  const child = spawn(shellBinary, args, { env: home.env, stdio: ["ignore", "ignore", "pipe"] });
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

test("an occupied port stops start-up before the main window exists", async () => {
  const { code, signal, stderr } = await runShell([]);
  assert.equal(signal, null, "the shell ends by itself");
  assert.equal(code, 101);
  assert.match(stderr, /Failed to setup app: the page server did not start: /);
  assert.equal(occupierRequests, 0, "nothing asked the other program for a page");

  const { text } = await readShellLog(home);
  assert.match(text, /\[app_lib\]\[ERROR\] page server unavailable, not opening the main window: /);
  assert.match(text, /\[app_lib\]\[INFO\] reelmark desktop 0\.2\.7 starting: /);
});
