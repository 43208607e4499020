// Two clients typing into one 120-page screenplay through the page's room providers on a real
// backend (private room channel, stored state), beside the same typing between two plain CRDT
// documents joined in memory. Measures each keystroke's latency from the typing client to the
// other having applied it (p50, p99) and how the stored state grows over the run, with the sync
// service beside the backend compacting the stored rows as it does in use (COMPACTION=off runs
// without it: the stored rows as the writers leave them).
//
//   REELMARK_BACKEND_BIN=build/backend/reelmark-backend node bench/collab/run.mjs
//   # knobs: KEYSTROKES per client (300), INTERVAL_MS between one client's keystrokes (40), ROUNDS (2),
//   #        COMPACTION (on)
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { pathToFileURL } from 'node:url';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { importFromWeb, webRoot } from '../../e2e/web/support/webPackages.mjs';
import { startSync } from '../../sync/tests/support/syncService.mjs';

const keystrokes = Number(process.env.KEYSTROKES ?? 300);
const intervalMs = Number(process.env.INTERVAL_MS ?? 40);
const rounds = Number(process.env.ROUNDS ?? 2);
const compaction = process.env.COMPACTION !== 'off';

async function bundleProviders(outDir) {
  const vite = await importFromWeb('vite/dist/node/index.js');
  await vite.build({
    root: webRoot,
    configFile: false,
    logLevel: 'error',
    // One copy of the CRDT library for the page's modules and the benchmark's own documents.
    resolve: { alias: [{ find: '@', replacement: join(webRoot, 'src') }, { find: /^yjs$/, replacement: join(webRoot, 'node_modules/yjs/dist/yjs.mjs') }] },
    build: { ssr: join(import.meta.dirname, 'entry.ts'), outDir, emptyOutDir: true, rollupOptions: { output: { entryFileNames: 'providers.mjs' } } },
    ssr: { noExternal: true },
  });
  // The page's own client, made when its module loads, wants a WebSocket; Node 20 has none.
  globalThis.WebSocket ??= (await import('../../backend/tests/node_modules/ws/wrapper.mjs')).default;
  return import(pathToFileURL(join(outDir, 'providers.mjs')).href);
}

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};

async function until(condition, what, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  while (!(await condition())) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(5);
  }
}

// Both clients type at once, each at its own cursor; a keystroke counts as arrived when the other
// document's state vector covers the typist's clock for it.
async function typeTogether(Y, docA, docB) {
  const latencies = [];
  const typists = [
    { doc: docA, other: docB, cursor: 20_000, sent: [] },
    { doc: docB, other: docA, cursor: 80_000, sent: [] },
  ];
  for (const typist of typists) {
    typist.other.on('update', () => {
      const arrived = Y.decodeStateVector(Y.encodeStateVector(typist.other)).get(typist.doc.clientID) ?? 0;
      const now = performance.now();
      while (typist.sent.length > 0 && typist.sent[0].clock < arrived) latencies.push(now - typist.sent.shift().at);
    });
  }
  const text = (doc) => doc.getText('screenplay');
  for (let stroke = 0; stroke < keystrokes; stroke += 1) {
    for (const typist of typists) {
      const clock = Y.decodeStateVector(Y.encodeStateVector(typist.doc)).get(typist.doc.clientID) ?? 0;
      typist.sent.push({ clock, at: performance.now() });
      text(typist.doc).insert(typist.cursor, stroke % 7 === 6 ? ' ' : 'x');
      typist.cursor += 1;
    }
    await sleep(intervalMs);
  }
  await until(() => typists.every((typist) => typist.sent.length === 0), 'the last keystrokes to arrive');
  if (text(docA).toString() !== text(docB).toString()) throw new Error('the two copies differ after typing');
  return latencies;
}

// The baseline: two documents whose updates reach each other on the next turn of the event loop.
async function inMemory(Y, screenplay) {
  const docA = new Y.Doc();
  const docB = new Y.Doc();
  docA.getText('screenplay').insert(0, screenplay);
  Y.applyUpdate(docB, Y.encodeStateAsUpdate(docA), 'remote');
  for (const [from, to] of [[docA, docB], [docB, docA]]) {
    from.on('update', (update, origin) => origin !== 'remote' && setImmediate(() => Y.applyUpdate(to, update, 'remote')));
  }
  const before = Y.encodeStateAsUpdate(docA).length;
  const latencies = await typeTogether(Y, docA, docB);
  return { latencies, before, after: Y.encodeStateAsUpdate(docA).length, rows: 1 };
}

async function storedBytes(admin, room) {
  const { data, error } = await admin.from('document_yjs_states').select('seq, state').eq('room', room);
  if (error) throw new Error(error.message);
  return { bytes: data.reduce((sum, row) => sum + Math.ceil((row.state.length * 3) / 4), 0), rows: data.length };
}

async function throughBackend(providers, backend, users, screenplay, broadcastThrottleMs) {
  const { Y, RealtimeDocProvider, guardEmptyPersistence, DOCUMENT_STATE_TABLE } = providers;
  const document = await users.ann.sb
    .from('documents')
    .insert({ project_id: users.projectId, type: 'richdoc', title: 'Bench draft', created_by: users.ann.id })
    .select('id')
    .single();
  if (document.error) throw new Error(document.error.message);
  const room = `richdoc:${document.data.id}`;
  const open = (user) => {
    const doc = new Y.Doc();
    const provider = new RealtimeDocProvider(room, doc, user.sb, {
      autoReconnect: true,
      broadcastThrottleMs,
      persistence: { table: DOCUMENT_STATE_TABLE },
    });
    guardEmptyPersistence(provider.getPersistence(), doc);
    provider.on('error', (error) => console.error(`[${user.email}] ${error.message}`));
    return { doc, provider };
  };
  const a = open(users.ann);
  await until(() => a.provider.getStatus() === 'connected' && a.provider.getPersistence().synced, 'the first client to join');
  a.doc.getText('screenplay').insert(0, screenplay);
  const b = open(users.dee);
  await until(() => b.provider.getStatus() === 'connected' && b.doc.getText('screenplay').length === screenplay.length, 'the second client to catch up');
  await sleep(1500);
  const admin = backend.serviceClient();
  const before = await storedBytes(admin, room);
  const latencies = await typeTogether(Y, a.doc, b.doc);
  // The writers' debounced stores, then (with compaction) the room's rows merged into one.
  await sleep(1500);
  if (compaction) await until(async () => (await storedBytes(admin, room)).rows === 1, 'the stored rows to be compacted');
  const after = await storedBytes(admin, room);
  for (const side of [a, b]) side.provider.destroy();
  await sleep(500);
  return { latencies, before: before.bytes, after: after.bytes, rows: after.rows };
}

const outDir = await mkdtemp(join(tmpdir(), 'reelmark-bench-collab-'));
const backend = await startBackend();
const sync = compaction ? await startSync(backend) : null;
try {
  const providers = await bundleProviders(outDir);
  const screenplay = providers.sampleScreenplay();
  const users = { ann: await backend.signedInUser('ann'), dee: await backend.signedInUser('dee') };
  const workspace = await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single();
  const project = await users.ann.sb.from('projects').insert({ title: 'Bench', user_id: users.ann.id, workspace_id: workspace.data.id }).select('id').single();
  users.projectId = project.data.id;
  const crew = await backend.serviceClient().from('project_collaborators').insert({ project_id: users.projectId, user_id: users.dee.id, role: 'editor' });
  if (crew.error) throw new Error(crew.error.message);

  const paths = {
    'in-memory Yjs (baseline)': () => inMemory(providers.Y, screenplay),
    'room providers, throttle 0': () => throughBackend(providers, backend, users, screenplay, 0),
    'room providers, throttle 100 ms': () => throughBackend(providers, backend, users, screenplay, 100),
  };
  console.log(
    `screenplay: ${screenplay.length} characters; ${keystrokes} keystrokes per client every ${intervalMs} ms, both typing; ${rounds} rounds; ` +
      `compaction ${compaction ? 'on' : 'off'}`,
  );
  const results = Object.fromEntries(Object.keys(paths).map((name) => [name, []]));
  for (let round = 0; round < rounds; round += 1) {
    for (const [name, run] of Object.entries(paths)) results[name].push(await run());
  }
  const baseline = results['in-memory Yjs (baseline)'];
  for (const [name, runs] of Object.entries(results)) {
    runs.forEach((run, round) => {
      const p50 = percentile(run.latencies, 50);
      const p99 = percentile(run.latencies, 99);
      const base = baseline[round];
      console.log(
        `${name.padEnd(32)} round ${round + 1}: p50 ${p50.toFixed(2).padStart(7)} ms (x${(p50 / percentile(base.latencies, 50)).toFixed(0)})` +
          `  p99 ${p99.toFixed(2).padStart(7)} ms (x${(p99 / percentile(base.latencies, 99)).toFixed(0)})` +
          `  state ${run.before} -> ${run.after} bytes (+${run.after - run.before}, ${run.rows} row${run.rows === 1 ? '' : 's'}, ` +
          `x${(run.after / base.after).toFixed(2)} the document)`,
      );
    });
  }
} finally {
  await sync?.stop();
  await backend.stop();
  await rm(outDir, { recursive: true, force: true });
}
