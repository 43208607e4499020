// The fleet script on a port another program holds: it stops at once, naming the port and the
// part that needs it, and makes nothing (the database would otherwise retry for a minute and fail
// with the reason deep in its log).
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { once } from "node:events";
import { existsSync } from "node:fs";
import { chmod, mkdtemp, rm } from "node:fs/promises";
import { connect, createServer } from "node:net";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

import { blockIsFree, freeBasePort } from "./support/fleet.mjs";

const run = promisify(execFile);
const script = resolve(dirname(fileURLToPath(import.meta.url)), "../../scripts/fleet.sh");

// A listener on the port at `offset` of a free block.
async function listenerAt(offset) {
  const base = await freeBasePort();
  const server = createServer();
  server.listen(base + offset, "127.0.0.1");
  await once(server, "listening");
  return { base, close: () => server.close() };
}

// An outgoing connection, whose local port the kernel chose as it does for any client; the block
// is placed so that this port falls at `offset`.
async function outgoingConnectionAt(offset) {
  for (let attempt = 0; attempt < 50; attempt++) {
    // A listener of its own each time: the kernel's choice of local port starts elsewhere for
    // each address it connects to.
    const server = createServer();
    server.listen(0, "127.0.0.1");
    await once(server, "listening");
    const socket = connect({ host: "127.0.0.1", port: server.address().port });
    const [[peer]] = await Promise.all([once(server, "connection"), once(socket, "connect")]);
    // The accepting side closes first, so the wait that follows a close holds the listener's
    // port and not this one, which a later attempt's block may include.
    const close = async () => {
      const closed = once(socket, "close");
      peer.destroy();
      await closed;
      server.close();
    };
    const base = socket.localPort - offset;
    if (base <= 65000 && (await blockIsFree(base, { except: [offset] }))) return { base, close };
    await close();
  }
  throw new Error("no outgoing connection's port had free ports around it");
}

const cases = [
  { holder: "a listener", hold: listenerAt, offset: 0, part: "nginx" },
  { holder: "an outgoing connection", hold: outgoingConnectionAt, offset: 4, part: "node2" },
  { holder: "an outgoing connection", hold: outgoingConnectionAt, offset: 11, part: "backend2" },
];

for (const { holder, hold, offset, part } of cases) {
  test(`a port of ${part} held by ${holder}: the start stops naming it and makes nothing`, async () => {
    const dir = await mkdtemp(join(tmpdir(), "reelmark-fleet-ports-"));
    // As for a fleet that starts: the database's own account must reach the folder.
    await chmod(dir, 0o755);
    const held = await hold(offset);
    const { base } = held;
    try {
      const env = { ...process.env, REELMARK_FLEET_DIR: dir, REELMARK_FLEET_PORT: String(base) };
      const failure = await run("bash", [script, "start"], { env }).then(
        () => assert.fail("the start succeeded on a held port"),
        (error) => error,
      );
      assert.equal(failure.code, 1);
      assert.match(failure.stderr, new RegExp(`port ${base + offset}, which ${part} needs, is in use by another program`));
      assert.equal(failure.stderr.match(/is in use by another program/g).length, 1, failure.stderr);
      assert.equal(existsSync(join(dir, "pg")), false, "the database was made");
    } finally {
      await held.close();
      await rm(dir, { recursive: true, force: true });
    }
  });
}
