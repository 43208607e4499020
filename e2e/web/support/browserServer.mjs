// The one Chromium of a CTest run, which the browser test files connect to (browser.mjs).
//
//   node browserServer.mjs start <endpoint file>   starts it and returns once it listens
//   node browserServer.mjs stop <endpoint file>    ends it
//
// The browser runs in a process of its own that outlives `start`; it also ends by itself once the
// process that ran `start` (CTest) is gone, so an interrupted run leaves no browser behind.
import { fork } from 'node:child_process';
import { once } from 'node:events';
import { openSync } from 'node:fs';
import { readFile, rename, rm, writeFile } from 'node:fs/promises';
import { setTimeout as sleep } from 'node:timers/promises';

import { chromium } from 'playwright-core';

import { CHROMIUM_ARGS, chromiumPath } from './browser.mjs';

const [command, endpointFile, ownerPid] = process.argv.slice(2);

const alive = (pid) => {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
};

// A process id read back from an old endpoint file may belong to another program by now.
const isOurServer = (pid) =>
  readFile(`/proc/${pid}/cmdline`, 'utf8').then(
    (cmdline) => cmdline.includes(import.meta.filename),
    () => false,
  );

async function start() {
  await stop();
  const log = openSync(`${endpointFile}.log`, 'w');
  const server = fork(import.meta.filename, ['serve', endpointFile, String(process.ppid)], {
    detached: true,
    stdio: ['ignore', log, log, 'ipc'],
  });
  const [outcome] = await Promise.race([once(server, 'message'), once(server, 'exit').then(([code]) => [{ exited: code }])]);
  if (!outcome.ready) {
    console.error(`the browser server did not start (exit ${outcome.exited}); see ${endpointFile}.log`);
    process.exit(1);
  }
  server.disconnect();
  server.unref();
}

async function serve() {
  const server = await chromium.launchServer({ executablePath: chromiumPath, headless: true, args: CHROMIUM_ARGS });
  // Written beside its place and renamed into it, so a reader never sees half of it.
  await writeFile(`${endpointFile}.new`, JSON.stringify({ wsEndpoint: server.wsEndpoint(), pid: process.pid }));
  await rename(`${endpointFile}.new`, endpointFile);
  let closing;
  const close = () => {
    closing ??= server.close().finally(() => process.exit(0));
  };
  process.on('SIGTERM', close);
  setInterval(() => alive(Number(ownerPid)) || close(), 2000);
  process.send({ ready: true });
}

async function stop() {
  const running = await readFile(endpointFile, 'utf8').then(JSON.parse, () => null);
  if (running && alive(running.pid) && (await isOurServer(running.pid))) {
    process.kill(running.pid, 'SIGTERM');
    for (let waitedMs = 0; alive(running.pid) && waitedMs < 15_000; waitedMs += 100) await sleep(100);
    if (alive(running.pid)) process.kill(running.pid, 'SIGKILL');
  }
  await rm(endpointFile, { force: true });
}

const commands = { start, serve, stop };
if (!commands[command] || !endpointFile) {
  console.error('usage: node browserServer.mjs start|stop <endpoint file>');
  process.exit(2);
}
await commands[command]();
