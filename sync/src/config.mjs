// The service's settings, from its command line and environment. It listens on the loopback
// address of the page's sync setting (VITE_SYNC_URL), or on a port of its own when several
// processes serve that address from behind a router; keeps its files under the backend's data
// directory, or in a folder that those processes share; and reads the backend's token secret and
// database from the data directory.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

const GIB = 1024 * 1024 * 1024;

function portNumber(name, text) {
  const value = Number(text);
  if (!/^\d+$/.test(text) || value > 65535) throw new Error(`${name} must be a port number from 0 to 65535, not "${text}"`);
  return value;
}

function positiveInteger(name, text, fallback) {
  if (text === undefined || text === '') return fallback;
  const value = Number(text);
  if (!Number.isSafeInteger(value) || value <= 0) throw new Error(`${name} must be a positive whole number, not "${text}"`);
  return value;
}

export async function loadConfig(argv = process.argv.slice(2), env = process.env) {
  const { values } = parseArgs({
    args: argv,
    options: {
      'data-dir': { type: 'string' },
      'sync-url': { type: 'string' },
      'database-url': { type: 'string' },
      'files-dir': { type: 'string' },
      port: { type: 'string' },
    },
  });
  const dataDir = values['data-dir'] ?? env.REELMARK_DATA_DIR;
  if (!dataDir) throw new Error('the backend data directory is required (--data-dir or REELMARK_DATA_DIR)');
  const syncUrl = new URL(values['sync-url'] ?? env.VITE_SYNC_URL ?? 'http://127.0.0.1:54330');
  if (syncUrl.protocol !== 'http:') throw new Error(`the sync address must be an http address, not ${syncUrl.protocol}`);
  const ownPort = values.port ?? env.REELMARK_SYNC_PORT;
  const filesDir = values['files-dir'] ?? env.REELMARK_SYNC_FILES_DIR ?? join(dataDir, 'sync');
  const secret = (await readFile(join(dataDir, 'jwt_secret'), 'utf8')).trim();
  if (secret.length < 32) throw new Error('the backend token secret is shorter than 32 characters');
  return {
    dataDir,
    assetsDir: join(filesDir, 'assets'),
    uploadsDir: join(filesDir, 'uploads'),
    // 0 asks for a free port.
    port:
      ownPort === undefined || ownPort === ''
        ? Number(syncUrl.port || 80)
        : portNumber('the sync port (--port or REELMARK_SYNC_PORT)', ownPort),
    // The address asset URLs are made from; port 0 there is filled in with the bound port.
    publicUrl: syncUrl.origin,
    databaseUrl: values['database-url'] ?? env.REELMARK_DATABASE_URL ?? null,
    socketDir: join(dataDir, 'run'),
    jwtSecret: new TextEncoder().encode(secret),
    // The largest single asset, and what one project may store in all.
    maxAssetBytes: positiveInteger('REELMARK_SYNC_MAX_ASSET_BYTES', env.REELMARK_SYNC_MAX_ASSET_BYTES, 5 * GIB),
    projectQuotaBytes: positiveInteger('REELMARK_SYNC_PROJECT_QUOTA_BYTES', env.REELMARK_SYNC_PROJECT_QUOTA_BYTES, 50 * GIB),
    // Keys one purge request removes before it answers `truncated`.
    purgePageSize: positiveInteger('REELMARK_SYNC_PURGE_PAGE_SIZE', env.REELMARK_SYNC_PURGE_PAGE_SIZE, 1000),
    purgePages: positiveInteger('REELMARK_SYNC_PURGE_PAGES', env.REELMARK_SYNC_PURGE_PAGES, 20),
    // Quiet time after the last change before a room's snapshot is saved.
    saveDelayMs: positiveInteger('REELMARK_SYNC_SAVE_DELAY_MS', env.REELMARK_SYNC_SAVE_DELAY_MS, 2000),
    // Time from a document's newly stored CRDT row to the compaction of the document's rows.
    compactDelayMs: positiveInteger('REELMARK_SYNC_COMPACT_DELAY_MS', env.REELMARK_SYNC_COMPACT_DELAY_MS, 2000),
  };
}
