// Starts the real reelmark-backend binary on a fresh data directory for a test and stops it
// afterwards. Every backend gets its own temporary directory and a free port, so test files
// run in parallel.
import { execFile, spawn } from 'node:child_process';
import { once } from 'node:events';
import { access, cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { createClient } from '@supabase/supabase-js';
import WebSocket from 'ws';

const here = dirname(fileURLToPath(import.meta.url));

// The built binary: REELMARK_BACKEND_BIN (CTest sets it), else the default build folder.
export const backendBinary =
  process.env.REELMARK_BACKEND_BIN ?? resolve(here, '../../../build/backend/reelmark-backend');

// The migrations of the source tree, for tests that copy them and add their own.
// The password of the accounts signedInUser makes.
export const TEST_PASSWORD = 'Secret-Pass1';

export const sourceMigrations = resolve(here, '../../migrations');

// A copy of the source tree's migrations with `extra` ({file name: SQL}) added, for tests that
// need a trigger or table of their own; the caller removes the folder.
export async function migrationsWith(extra) {
  const dir = await mkdtemp(join(tmpdir(), 'reelmark-migrations-'));
  await cp(sourceMigrations, dir, { recursive: true });
  for (const [name, sql] of Object.entries(extra)) await writeFile(join(dir, name), sql);
  return dir;
}

// A stopped cluster that already holds the source tree's migrations (made once per CTest run by
// makeClusterTemplate.mjs). A backend on a new data directory starts from a copy of it: initdb
// and every migration for each backend were a large share of a test run's processor time.
const clusterTemplate = process.env.REELMARK_CLUSTER_TEMPLATE;

// Copies the cluster of one data directory into another. `cp -a` keeps the owner: as root the
// cluster belongs to the database's own account.
export async function copyCluster(fromDataDir, toDataDir) {
  await promisify(execFile)('cp', ['-a', join(fromDataDir, 'pg'), join(toDataDir, 'pg')]);
}

// The database's lock file is the last thing it removes on the way out. Its processes can still
// be writing their last files for a moment after the backend has exited, and a data folder removed
// meanwhile fails with ENOTEMPTY; waiting for the lock (for a bounded time) avoids that.
async function databaseStopped(dataDir) {
  const lock = join(dataDir, 'pg', 'postmaster.pid');
  const present = () => access(lock).then(() => true, () => false);
  for (let waitedMs = 0; waitedMs < 10_000 && (await present()); waitedMs += 50) await sleep(50);
}

const running = new Set();
process.on('exit', () => {
  for (const child of running) child.kill('SIGKILL');
});

// Client options for tests: no stored session, no timers, a WebSocket for realtime on Node.
export function clientOptions(options = {}) {
  return {
    ...options,
    auth: { persistSession: false, autoRefreshToken: false, detectSessionInUrl: false, ...options.auth },
    realtime: { transport: WebSocket, ...options.realtime },
  };
}

// A client of the backend at `url` with `key`, for scripts outside the tests (the bench fixtures).
export const backendClient = (url, key, options) => createClient(url, key, clientOptions(options));

/**
 * Starts `reelmark-backend serve` and resolves once it listens.
 * options: dataDir (reused and kept when given, else a new temporary one that stop() removes and
 * whose cluster is a copy of REELMARK_CLUSTER_TEMPLATE when set and the migrations are the source's),
 * migrations (a folder instead of the source tree's), databaseUrl (an existing PostgreSQL
 * instead of the embedded cluster), port (default 0: a free one),
 * env (extra environment), timeoutMs (default 60 s).
 * Rejects with the backend's output when it exits before it is ready; the error carries
 * exitCode and stderr.
 */
export async function startBackend(options = {}) {
  const ownDir = options.dataDir === undefined;
  const dataDir = options.dataDir ?? (await mkdtemp(join(tmpdir(), 'reelmark-backend-')));
  if (ownDir && clusterTemplate && !options.migrations && !options.databaseUrl) await copyCluster(clusterTemplate, dataDir);
  const args = ['serve', '--data-dir', dataDir, '--port', String(options.port ?? 0)];
  if (options.migrations) args.push('--migrations', options.migrations);
  if (options.databaseUrl) args.push('--database-url', options.databaseUrl);
  const child = spawn(backendBinary, args, {
    stdio: ['ignore', 'pipe', 'pipe'],
    env: { ...process.env, ...options.env },
  });
  running.add(child);
  const exited = once(child, 'exit').then(([code, signal]) => {
    running.delete(child);
    return { code, signal };
  });

  let stdout = '';
  let stderr = '';
  child.stderr.setEncoding('utf8').on('data', (text) => (stderr += text));
  const startedAt = performance.now();
  let url;
  try {
    url = await new Promise((resolveUrl, reject) => {
      const timer = setTimeout(
        () => reject(new Error(`backend not ready within ${options.timeoutMs ?? 60000} ms:\n${stderr}`)),
        options.timeoutMs ?? 60000,
      );
      child.stdout.setEncoding('utf8').on('data', (text) => {
        stdout += text;
        const match = /listening on (http:\/\/\S+)/.exec(stdout);
        if (match) {
          clearTimeout(timer);
          resolveUrl(match[1]);
        }
      });
      exited.then(({ code, signal }) => {
        clearTimeout(timer);
        const error = new Error(`backend exited (${code ?? signal}) before it was ready:\n${stderr}`);
        error.exitCode = code;
        error.stderr = stderr;
        reject(error);
      });
    });
  } catch (error) {
    child.kill('SIGKILL');
    await exited;
    if (ownDir) await rm(dataDir, { recursive: true, force: true });
    throw error;
  }
  const readyMs = performance.now() - startedAt;
  const keys = JSON.parse(await readFile(join(dataDir, 'keys.json'), 'utf8'));

  return {
    url,
    anonKey: keys.anon_key,
    serviceKey: keys.service_role_key,
    keys,
    dataDir,
    readyMs,
    pid: child.pid,
    stderr: () => stderr,
    // A client with the public key (or a user's session on top of it).
    client: (clientOpts) => createClient(url, keys.anon_key, clientOptions(clientOpts)),
    // A client with the service key, which passes every policy.
    serviceClient: (clientOpts) => createClient(url, keys.service_role_key, clientOptions(clientOpts)),
    // A new confirmed account signed in on a client of its own: {id, email, password, sb, session,
    // token}. The address is made from name unless given; metadata becomes its user metadata.
    async signedInUser(name, { email = `${name}-${Date.now()}@example.com`, metadata } = {}) {
      const password = TEST_PASSWORD;
      const admin = createClient(url, keys.service_role_key, clientOptions());
      const created = await admin.auth.admin.createUser({ email, password, email_confirm: true, user_metadata: metadata });
      if (created.error) throw created.error;
      const sb = createClient(url, keys.anon_key, clientOptions());
      const { data, error } = await sb.auth.signInWithPassword({ email, password });
      if (error) throw error;
      return { id: data.user.id, email, password, sb, session: data.session, token: data.session.access_token };
    },
    // The running postmaster's pid, from the cluster's lock file.
    postmasterPid: async () =>
      Number((await readFile(join(dataDir, 'pg', 'postmaster.pid'), 'utf8')).split('\n')[0]),
    // Resolves with {code, signal} once the process has exited.
    exited,
    // SIGTERM, wait for the exit (SIGKILL after 30 s), then remove a temporary data directory
    // unless keepData. Resolves with {code, signal}.
    async stop({ keepData = false } = {}) {
      if (running.has(child)) {
        child.kill('SIGTERM');
        const timer = setTimeout(() => child.kill('SIGKILL'), 30000);
        await exited;
        clearTimeout(timer);
      }
      // A backend that stopped cleanly had its database stop; one killed leaves its lock behind.
      if ((await exited).code === 0) await databaseStopped(dataDir);
      if (ownDir && !keepData) await rm(dataDir, { recursive: true, force: true, maxRetries: 5 });
      return exited;
    },
  };
}

// A project the owner makes in their personal workspace through the table API, with each of the
// crew ({ user, role }) added by the service role; its id.
export async function crewedProject(backend, owner, title, crew = []) {
  const workspace = await owner.sb.from('workspaces').select('id').eq('type', 'personal').single()
  if (workspace.error) throw workspace.error
  const project = await owner.sb.from('projects')
    .insert({ title, user_id: owner.id, workspace_id: workspace.data.id }).select('id').single()
  if (project.error) throw project.error
  if (crew.length > 0) {
    const added = await backend.serviceClient().from('project_collaborators')
      .insert(crew.map(({ user, role }) => ({ project_id: project.data.id, user_id: user.id, role })))
    if (added.error) throw added.error
  }
  return project.data.id
}
