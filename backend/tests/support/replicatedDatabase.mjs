// A PostgreSQL primary with a streaming standby, each on a Unix socket of its own in a fresh
// temporary folder, for tests of what the backend does when its database fails over. The primary
// starts from the cluster template when there is one (every migration applied), else from initdb.
// As root the servers run as the "postgres" user, as the backend's embedded cluster does.
import { execFile } from 'node:child_process';
import { chmod, chown, mkdir, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { promisify } from 'node:util';

import { copyCluster } from './backend.mjs';

const bin = process.env.REELMARK_POSTGRES_BIN ?? '/usr/lib/postgresql/15/bin';
const run = promisify(execFile);

async function databaseAccount() {
  if (process.getuid() !== 0) return {};
  const uid = Number((await run('id', ['-u', 'postgres'])).stdout);
  const gid = Number((await run('id', ['-g', 'postgres'])).stdout);
  return { uid, gid };
}

// One server of the pair: its data folder, its socket folder, and how to reach it.
function server(root, name, account) {
  const dataDir = join(root, name, 'pg');
  const socketDir = join(root, name, 'run');
  const ctl = (...args) => run(join(bin, 'pg_ctl'), ['-D', dataDir, ...args], account);
  return {
    name,
    dataDir,
    socketDir,
    async start() {
      await ctl('start', '-w', '-t', '60', '-l', join(root, name, 'postgres.log'), '-o',
        `-c listen_addresses= -c unix_socket_directories=${socketDir} -c wal_level=logical -c fsync=off`);
    },
    // Gone at once, as when its machine dies: no shutdown checkpoint, connections dropped.
    crash: () => ctl('stop', '-m', 'immediate', '-w'),
    promote: () => ctl('promote', '-w', '-t', '60'),
    stop: () => ctl('stop', '-m', 'fast', '-w').catch(() => {}),
    async sql(text) {
      const { stdout } = await run('psql', ['-h', socketDir, '-U', 'postgres', '-d', 'postgres', '-v', 'ON_ERROR_STOP=1', '-At', '-c', text]);
      return stdout.trim();
    },
  };
}

/**
 * Starts a primary and a standby that streams from it; resolves with {primary, standby,
 * remove()}, each server with {socketDir, start(), crash(), promote(), stop(), sql(text)}.
 */
export async function startReplicatedDatabase() {
  const account = await databaseAccount();
  // Short: the socket's path is limited in length.
  const root = await mkdtemp(join(tmpdir(), 'rk-repl-'));
  await chmod(root, 0o711); // the database's user passes through to its own folders
  const primary = server(root, 'a', account);
  const standby = server(root, 'b', account);
  for (const each of [primary, standby]) {
    await mkdir(each.socketDir, { recursive: true, mode: 0o700 });
    await mkdir(dirname(each.dataDir), { recursive: true });
    if (account.uid !== undefined) {
      await chown(dirname(each.dataDir), account.uid, account.gid);
      await chown(each.socketDir, account.uid, account.gid);
    }
  }
  if (process.env.REELMARK_CLUSTER_TEMPLATE) {
    await copyCluster(process.env.REELMARK_CLUSTER_TEMPLATE, join(root, 'a'));
  } else {
    await run(join(bin, 'initdb'), ['-D', primary.dataDir, '-U', 'postgres', '-A', 'trust', '-E', 'UTF8', '--locale=C.UTF-8'], account);
  }
  await primary.start();
  await run(join(bin, 'pg_basebackup'), ['-h', primary.socketDir, '-U', 'postgres', '-D', standby.dataDir, '-R', '-X', 'stream', '-c', 'fast'], account);
  await standby.start();
  // The standby is ready once it has replayed up to where the primary was.
  const target = await primary.sql('select pg_current_wal_lsn()');
  for (let waited = 0; ; waited += 100) {
    const caughtUp = await standby.sql(`select pg_last_wal_replay_lsn() >= '${target}'::pg_lsn`).catch(() => 'f');
    if (caughtUp === 't') break;
    if (waited > 60_000) throw new Error('the standby did not catch up with the primary');
    await sleep(100);
  }
  return {
    primary,
    standby,
    async remove() {
      await primary.stop();
      await standby.stop();
      await rm(root, { recursive: true, force: true, maxRetries: 5 });
    },
  };
}
