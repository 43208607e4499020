// The canvas sync service: canvas rooms over websockets, their snapshots in the backend's
// database, canvas assets on disk; it also compacts the stored CRDT states of rich documents
// and screenplays (documents/compactionWatch.mjs). Prints "listening on <address>" once it
// accepts connections and saves every room when it is told to stop.
import { mkdir } from 'node:fs/promises';

import { loadConfig } from './config.mjs';
import { openDatabase } from './database.mjs';
import { CompactionWatch } from './documents/compactionWatch.mjs';
import { startServer } from './http/server.mjs';
import { AccessWatch } from './rooms/accessWatch.mjs';
import { KickWatch } from './rooms/kickWatch.mjs';
import { leaseWatch } from './rooms/leaseWatch.mjs';
import { RoomRegistry } from './rooms/registry.mjs';

const config = await loadConfig();
await mkdir(config.assetsDir, { recursive: true });
await mkdir(config.uploadsDir, { recursive: true });
const pool = openDatabase(config);
const rooms = new RoomRegistry({ pool, saveDelayMs: config.saveDelayMs });
// Listening before the first connection opens: no access change goes unheard.
const access = new AccessWatch({ config, pool, rooms });
await access.start();
const leases = leaseWatch({ config, rooms });
await leases.start();
const kicks = new KickWatch({ config, pool, rooms });
await kicks.start();
const compaction = new CompactionWatch({ config, pool });
await compaction.start();
const context = { config, pool, rooms, access, kicks, baseUrl: '' };
const { server, sockets } = startServer(context);

server.listen(config.port, '127.0.0.1', () => {
  const { port } = server.address();
  const base = new URL(config.publicUrl);
  if (base.port === '0') base.port = String(port);
  context.baseUrl = base.origin;
  console.log(`listening on ${context.baseUrl}`);
});

let stopping = false;
async function stop() {
  if (stopping) return;
  stopping = true;
  server.close();
  await rooms.closeAll();
  for (const client of sockets.clients) client.terminate();
  await access.stop();
  await leases.stop();
  await kicks.stop();
  await compaction.stop();
  await pool.end();
  process.exit(0);
}
process.on('SIGTERM', stop);
process.on('SIGINT', stop);
