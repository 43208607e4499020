// Starts the sync service beside a test's backend (on the backend's data directory and a free
// loopback port) and stops it afterwards.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const main = resolve(dirname(fileURLToPath(import.meta.url)), '../../src/main.mjs');

const running = new Set();
process.on('exit', () => {
  for (const child of running) child.kill('SIGKILL');
});

/** Resolves with {url, pid, stop, output} once the service listens; env and args add settings. */
export async function startSync(backend, { env = {}, args = [], timeoutMs = 30_000 } = {}) {
  const child = spawn(process.execPath, [main, '--data-dir', backend.dataDir, '--sync-url', 'http://127.0.0.1:0', ...args], {
    stdio: ['ignore', 'pipe', 'pipe'],
    env: { ...process.env, ...env },
  });
  running.add(child);
  const exited = once(child, 'exit').then(([code, signal]) => {
    running.delete(child);
    return { code, signal };
  });
  let output = '';
  child.stderr.setEncoding('utf8').on('data', (text) => (output += text));
  const url = await new Promise((ready, fail) => {
    const timer = setTimeout(() => fail(new Error(`sync service not ready within ${timeoutMs} ms:\n${output}`)), timeoutMs);
    let stdout = '';
    child.stdout.setEncoding('utf8').on('data', (text) => {
      stdout += text;
      output += text;
      const match = /listening on (http:\/\/\S+)/.exec(stdout);
      if (match) {
        clearTimeout(timer);
        ready(match[1]);
      }
    });
    exited.then(({ code, signal }) => {
      clearTimeout(timer);
      fail(new Error(`sync service exited (${code ?? signal}) before it was ready:\n${output}`));
    });
  });
  return {
    url,
    pid: child.pid,
    output: () => output,
    exited,
    async stop() {
      if (running.has(child)) child.kill('SIGTERM');
      return exited;
    },
  };
}
