// A whole fleet for one test file, started by scripts/fleet.sh on loopback ports of its own:
// PostgreSQL under pg_auto_failover, several backends, two sync services and nginx in front.
import { execFile, execFileSync } from "node:child_process";
import { rmSync } from "node:fs";
import { chmod, mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

import { backendClient, TEST_PASSWORD } from "../../../backend/tests/support/backend.mjs";
import { freePortBlock, portsAreFree } from "../../../backend/tests/support/ports.mjs";

const run = promisify(execFile);
const script = resolve(dirname(fileURLToPath(import.meta.url)), "../../../scripts/fleet.sh");

// The fleet takes its base port and the ones 1-4, 10-25 and 30-31 above it.
const OFFSETS = [0, 1, 2, 3, 4, ...Array.from({ length: 16 }, (_, i) => 10 + i), 30, 31];

/** The first port of a block the fleet can take. */
export const freeBasePort = () => freePortBlock(40, OFFSETS);

/** Whether every port of the block from `base` is free, but those at the offsets in `except`. */
export function blockIsFree(base, { except = [] } = {}) {
  return portsAreFree(OFFSETS.filter((offset) => !except.includes(offset)).map((offset) => base + offset));
}

function psql(url, sql) {
  return run("psql", [url, "-XAtq", "-c", sql]).then(({ stdout }) => stdout.trim());
}

/** Starts a fleet of `backends` backends; resolves with its addresses, keys and controls. */
export async function startFleet({ backends = 2 } = {}) {
  const dir = await mkdtemp(join(tmpdir(), "reelmark-fleet-"));
  // The database's own account must reach its folders inside.
  await chmod(dir, 0o755);
  const env = {
    ...process.env,
    REELMARK_FLEET_DIR: dir,
    REELMARK_FLEET_PORT: String(await freeBasePort()),
    REELMARK_FLEET_BACKENDS: String(backends),
  };
  const fleetScript = (command) =>
    run("bash", [script, command], { env, maxBuffer: 16 * 1024 * 1024 }).catch((error) => {
      throw new Error(`fleet.sh ${command} failed:\n${error.stderr}`);
    });
  const stopNow = () => {
    try {
      execFileSync("bash", [script, "stop"], { env, stdio: "ignore" });
      rmSync(dir, { recursive: true, force: true });
    } catch {
      // Nothing more can be done while the test process exits.
    }
  };
  process.on("exit", stopNow);
  // A test runner ending the file on its time limit sends SIGTERM: the fleet goes too.
  const stopAndExit = () => process.exit(1);
  process.once("SIGTERM", stopAndExit);
  process.once("SIGINT", stopAndExit);
  await fleetScript("start");
  const info = JSON.parse(await readFile(join(dir, "fleet.json"), "utf8"));
  const pidOf = async (name) => Number((await readFile(join(dir, "run", `${name}.pid`), "utf8")).trim());
  const monitorSql = (sql) => psql(info.monitorUrl.replace("autoctl_node@", "postgres@"), sql);

  return {
    ...info,
    dir,
    client: (options) => backendClient(info.apiUrl, info.anonKey, options),
    serviceClient: () => backendClient(info.apiUrl, info.serviceKey),
    /** A client of one backend directly, bypassing nginx. */
    clientOf: (backend, options) => backendClient(backend.url, info.anonKey, options),
    /** A new confirmed account and its session: {id, email, session, token}. */
    async user(name) {
      const email = `${name}-${Date.now()}@fleet.test`;
      const created = await backendClient(info.apiUrl, info.serviceKey).auth.admin.createUser({
        email,
        password: TEST_PASSWORD,
        email_confirm: true,
        user_metadata: { full_name: `${name[0].toUpperCase()}${name.slice(1)} Fleet` },
      });
      if (created.error) throw created.error;
      const signIn = await backendClient(info.apiUrl, info.anonKey).auth.signInWithPassword({ email, password: TEST_PASSWORD });
      if (signIn.error) throw signIn.error;
      return { id: signIn.data.user.id, email, session: signIn.data.session, token: signIn.data.session.access_token };
    },
    /** Ends one part (backend1, sync2, node1 …) at once, as a crash or a power cut would. */
    async kill(name) {
      const pid = await pidOf(name);
      const postmaster = name.startsWith("node")
        ? await readFile(join(dir, "pg", name, "postmaster.pid"), "utf8").then(
            (text) => Number(text.split("\n")[0]),
            () => 0,
          )
        : 0;
      // The keeper first, or it would start its Postgres again.
      process.kill(-pid, "SIGKILL");
      if (postmaster) process.kill(postmaster, "SIGKILL");
    },
    /** The node that takes writes, as the monitor sees it: "node1", "node2" or "" during a failover. */
    primary: () =>
      monitorSql(
        "select nodename from pgautofailover.node where reportedstate in ('single', 'primary', 'wait_primary') and goalstate = reportedstate",
      ),
    /** Starts every part that is not running (what was killed). */
    revive: () => fleetScript("start"),
    async stop() {
      process.off("exit", stopNow);
      process.off("SIGTERM", stopAndExit);
      process.off("SIGINT", stopAndExit);
      await fleetScript("stop");
      await rm(dir, { recursive: true, force: true, maxRetries: 5 });
    },
  };
}

/** A client holding the user's session, of the fleet's front or of one backend directly. */
export async function signedInClient(fleet, user, backend = null) {
  const client = backend ? fleet.clientOf(backend) : fleet.client();
  const { error } = await client.auth.setSession(user.session);
  if (error) throw error;
  return client;
}

/** Resolves once `check()` returns a truthy value, checking every 100 ms; fails after `ms` naming `what`. */
export async function until(check, what, ms = 60_000) {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${typeof what === "function" ? what() : what} after ${ms} ms`);
    await new Promise((wake) => setTimeout(wake, 100));
  }
}
