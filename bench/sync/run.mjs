// The canvas sync service under load, each road beside a baseline in the same run:
//
// - fan-out: 50 clients in one room; one of them moves a shape UPDATES times at RATE per second;
//   latency from its push to each of the other 49 receiving the change (p50, p99), and the
//   service's processor time per update. Baseline: a bare `ws` relay in this process that sends
//   every message to every other client of the same 50.
// - commit: one client moves a shape COMMITS times at RATE per second, each push after the answer
//   to the one before (and after the room's 1/60 s batching of answers); latency from its push to
//   the room's "commit" (p50, p99), which the room sends only once the change is logged in the
//   database. Baseline: the same change's log row inserted on its own
//   (one committed insert, as the log writes it).
// - snapshot save: a room of 4,000 shapes, snapshot taken and saved to the database the way the
//   service saves rooms (ROUNDS times, median). Baseline: the same snapshot as JSON written to a
//   file atomically (temporary file, fsync, rename).
//
//   REELMARK_BACKEND_BIN=build/backend/reelmark-backend node bench/sync/run.mjs
//   knobs: CLIENTS (50) UPDATES (500) RATE (50) COMMITS (300) SHAPES (4000) ROUNDS (9)
import { open, readFile, rename, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { pathToFileURL } from 'node:url';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { openDatabase } from '../../sync/src/database.mjs';
import { canvasSchema } from '../../sync/src/rooms/schema.mjs';
import { appendChanges, saveSnapshot, takeRoom } from '../../sync/src/rooms/snapshots.mjs';
import { projectWithBoard } from '../../sync/tests/support/canvasRecords.mjs';
import { colourCard, pushDiff, roomClient } from '../../sync/tests/support/roomProtocol.mjs';
import { startSync } from '../../sync/tests/support/syncService.mjs';

const CLIENTS = Number(process.env.CLIENTS ?? 50);
const UPDATES = Number(process.env.UPDATES ?? 500);
const RATE = Number(process.env.RATE ?? 50);
const COMMITS = Number(process.env.COMMITS ?? 300);
const SHAPES = Number(process.env.SHAPES ?? 4000);
const ROUNDS = Number(process.env.ROUNDS ?? 9);

const syncModules = resolve(import.meta.dirname, '../../sync/node_modules');
const kit = (path) => import(pathToFileURL(join(syncModules, path)).href);
const { TLSocketRoom, DEFAULT_INITIAL_SNAPSHOT } = await kit('@tldraw/sync-core/dist-esm/index.mjs');
const { getIndices } = await kit('@tldraw/utils/dist-esm/index.mjs');
const { default: WebSocket, WebSocketServer } = await kit('ws/wrapper.mjs');

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};
const median = (values) => percentile(values, 50);
const ms = (value) => `${value.toFixed(2)} ms`;

// Processor seconds (user + system) of a process so far.
async function cpuSeconds(pid) {
  const fields = (await readFile(`/proc/${pid}/stat`, 'utf8')).split(') ')[1].split(' ');
  return (Number(fields[11]) + Number(fields[12])) / 100;
}

// Sends UPDATES moves of one shape from clients[0] and times their arrival at the others.
async function fanOut(connect, sendUpdate) {
  const latencies = [];
  const waiting = new Map();
  const sockets = [];
  for (let n = 0; n < CLIENTS; n += 1) {
    sockets.push(
      await connect((text) => {
        const match = /"x":(?:\["put",)?(\d+)/.exec(text);
        const pending = match && waiting.get(Number(match[1]));
        if (!pending) return;
        latencies.push(performance.now() - pending.sentAt);
        if (--pending.left === 0) {
          waiting.delete(Number(match[1]));
          pending.done();
        }
      }, n),
    );
  }
  const arrivals = [];
  for (let update = 1; update <= UPDATES; update += 1) {
    arrivals.push(new Promise((done) => waiting.set(update, { sentAt: performance.now(), left: CLIENTS - 1, done })));
    sendUpdate(sockets[0], update);
    await sleep(1000 / RATE);
  }
  await Promise.all(arrivals);
  for (const socket of sockets) socket.close();
  return latencies;
}

async function serviceFanOut(sync, owner, board) {
  const url = `${sync.url.replace('http', 'ws')}/rooms/${board.documentId}?token=${owner.token}`;
  const shapeId = 'shape:bench-moving';
  let clock = 0;
  const { socket: first } = await roomClient(url);
  first.send(JSON.stringify({ type: 'push', clientClock: clock++, diff: { [shapeId]: ['put', colourCard(shapeId, 'a1', 0)] } }));
  await sleep(200);
  first.close();
  const before = await cpuSeconds(sync.pid);
  const latencies = await fanOut(
    async (onText) => (await roomClient(url, onText)).socket,
    (socket, update) => socket.send(JSON.stringify({ type: 'push', clientClock: clock++, diff: { [shapeId]: ['patch', { x: ['put', update] }] } })),
  );
  return { latencies, cpuPerUpdateMs: ((await cpuSeconds(sync.pid)) - before) * 1000 / UPDATES };
}

async function relayFanOut() {
  const server = new WebSocketServer({ host: '127.0.0.1', port: 0 });
  await new Promise((listening) => server.on('listening', listening));
  server.on('connection', (socket) =>
    socket.on('message', (data) => {
      for (const other of server.clients) if (other !== socket) other.send(data.toString());
    }),
  );
  const url = `ws://127.0.0.1:${server.address().port}`;
  const cpuBefore = process.cpuUsage();
  const latencies = await fanOut(
    (onText) =>
      new Promise((ready, fail) => {
        const socket = new WebSocket(url);
        socket.on('open', () => ready(socket));
        socket.on('error', fail);
        socket.on('message', (data) => onText(data.toString()));
      }),
    (socket, update) => socket.send(JSON.stringify({ type: 'patch', diff: { 'shape:bench-moving': ['patch', { x: ['put', update] }] } })),
  );
  const cpu = process.cpuUsage(cpuBefore);
  server.close();
  // The relay shares this process with the 50 clients, so its figure includes theirs.
  return { latencies, cpuPerUpdateMs: (cpu.user + cpu.system) / 1000 / UPDATES };
}

// Moves one shape COMMITS times, each after the answer to the one before, RATE a second.
async function serviceCommits(sync, owner, board) {
  const url = `${sync.url.replace('http', 'ws')}/rooms/${board.documentId}?token=${owner.token}`;
  const shapeId = 'shape:bench-committed';
  const { socket } = await roomClient(url);
  await pushDiff(socket, { [shapeId]: ['put', colourCard(shapeId, 'a1', 0)] }, 0);
  const latencies = [];
  for (let update = 1; update <= COMMITS; update += 1) {
    const started = performance.now();
    const action = await pushDiff(socket, { [shapeId]: ['patch', { x: ['put', update] }] }, update);
    if (action !== 'commit') throw new Error(`the room answered ${JSON.stringify(action)} to a move`);
    latencies.push(performance.now() - started);
    await sleep(1000 / RATE);
  }
  socket.close();
  return latencies;
}

// The log row of one such move, inserted on its own COMMITS times.
async function logInserts(backend) {
  const pool = openDatabase({ databaseUrl: null, socketDir: join(backend.dataDir, 'run') });
  const card = colourCard('shape:bench-committed', 'a1', 0);
  const { epoch } = await takeRoom(pool, 'bench-log');
  const latencies = [];
  for (let clock = 1; clock <= COMMITS; clock += 1) {
    const started = performance.now();
    const puts = [{ state: { ...card, x: clock }, lastChangedClock: clock }];
    await appendChanges(pool, 'bench-log', epoch, { clock, changes: { puts, deletes: {}, full: false } });
    latencies.push(performance.now() - started);
  }
  await pool.query("delete from reelmark_sync.room_changes where room = 'bench-log'");
  await pool.end();
  return latencies;
}

async function snapshotSave(backend) {
  const indices = getIndices(SHAPES);
  const documents = [...DEFAULT_INITIAL_SNAPSHOT.documents];
  for (let n = 0; n < SHAPES; n += 1) {
    documents.push({ state: colourCard(`shape:card-${n}`, indices[n + 1], (n % 80) * 220), lastChangedClock: 0 });
  }
  const room = new TLSocketRoom({ schema: canvasSchema, initialSnapshot: { ...DEFAULT_INITIAL_SNAPSHOT, schema: canvasSchema.serialize(), documents } });
  const pool = openDatabase({ databaseUrl: null, socketDir: join(backend.dataDir, 'run') });
  const file = join(tmpdir(), `reelmark-bench-snapshot-${process.pid}.json`);
  const { epoch } = await takeRoom(pool, 'bench-room');
  const saves = [];
  const writes = [];
  let bytes = 0;
  for (let round = 0; round < ROUNDS; round += 1) {
    let started = performance.now();
    const snapshot = room.getCurrentSnapshot();
    await saveSnapshot(pool, 'bench-room', epoch, snapshot);
    saves.push(performance.now() - started);

    started = performance.now();
    const text = JSON.stringify(room.getCurrentSnapshot());
    bytes = text.length;
    await writeFile(`${file}.partial`, text);
    const handle = await open(`${file}.partial`, 'r');
    await handle.sync();
    await handle.close();
    await rename(`${file}.partial`, file);
    writes.push(performance.now() - started);
  }
  await rm(file, { force: true });
  await pool.end();
  room.close();
  return { save: median(saves), write: median(writes), bytes };
}

const backend = await startBackend();
const sync = await startSync(backend);
try {
  const owner = await backend.signedInUser('bench');
  const board = await projectWithBoard(owner, 'Bench Board');

  const service = await serviceFanOut(sync, owner, board);
  const relay = await relayFanOut();
  console.log(`fan-out, ${CLIENTS} clients, ${UPDATES} updates at ${RATE}/s (${service.latencies.length} deliveries)`);
  for (const [label, run] of [
    ['sync service', service],
    ['bare relay', relay],
  ]) {
    console.log(
      `  ${label.padEnd(12)} p50 ${ms(percentile(run.latencies, 50))}  p99 ${ms(percentile(run.latencies, 99))}  cpu ${ms(run.cpuPerUpdateMs)} per update`,
    );
  }
  console.log(
    `  ratio        p50 ${(percentile(service.latencies, 50) / percentile(relay.latencies, 50)).toFixed(1)}  p99 ${(percentile(service.latencies, 99) / percentile(relay.latencies, 99)).toFixed(1)}`,
  );

  const commits = await serviceCommits(sync, owner, await projectWithBoard(owner, 'Bench Commits'));
  const inserts = await logInserts(backend);
  const ratio = (p) => (percentile(commits, p) / percentile(inserts, p)).toFixed(1);
  console.log(`commit, ${COMMITS} moves one after another at ${RATE}/s`);
  console.log(`  push to commit  p50 ${ms(percentile(commits, 50))}  p99 ${ms(percentile(commits, 99))}`);
  console.log(`  log row insert  p50 ${ms(percentile(inserts, 50))}  p99 ${ms(percentile(inserts, 99))}`);
  console.log(`  ratio           p50 ${ratio(50)}  p99 ${ratio(99)}`);

  const saved = await snapshotSave(backend);
  console.log(`snapshot of ${SHAPES} shapes (${(saved.bytes / 1024 / 1024).toFixed(1)} MiB), median of ${ROUNDS}`);
  console.log(`  database save ${ms(saved.save)}  atomic file write ${ms(saved.write)}  ratio ${(saved.save / saved.write).toFixed(1)}`);
} finally {
  await sync.stop();
  await backend.stop();
}
