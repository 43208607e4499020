// How soon a member's removal from a project reaches the connections the member opened before,
// ROUNDS times (median and slowest), beside a baseline in the same run:
//
// - sync room: the member's canvas room socket, from sending the removal (the table API's delete
//   of the membership row) to the service closing the socket;
// - realtime channel: the member's private project presence channel, from the same removal to
//   the backend closing the channel;
// - baseline: a NOTIFY from one database connection to another that LISTENs, from sending it to
//   its arrival (the database's own delivery of the announcement both ride on).
//
//   REELMARK_BACKEND_BIN=build/backend/reelmark-backend node bench/access/run.mjs
//   knobs: ROUNDS (20)
import { once } from 'node:events';
import { join } from 'node:path';

import { startBackend } from '../../backend/tests/support/backend.mjs';
import { openDatabase } from '../../sync/src/database.mjs';
import { joinProject, projectWithBoard } from '../../sync/tests/support/canvasRecords.mjs';
import { roomClient } from '../../sync/tests/support/roomProtocol.mjs';
import { startSync } from '../../sync/tests/support/syncService.mjs';

const ROUNDS = Number(process.env.ROUNDS ?? 20);


const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;

// Resolves once the channel is joined, with {closed}: when the channel closes.
function joinChannel(channel) {
  return new Promise((joined) => {
    let close;
    const closed = new Promise((done) => (close = done));
    channel.subscribe((status) => {
      if (status === 'SUBSCRIBED') joined({ closed });
      if (status === 'CLOSED') close(performance.now());
    });
  });
}

async function removals(backend, sync, owner) {
  const room = [];
  const channel = [];
  for (let round = 0; round < ROUNDS; round += 1) {
    const member = await backend.signedInUser(`member-${round}`);
    const board = await projectWithBoard(owner, `Bench Access ${round}`);
    await joinProject(backend, board.projectId, member, 'editor');
    const { socket } = await roomClient(`${sync.url.replace('http', 'ws')}/rooms/${board.documentId}?token=${member.token}`);
    const socketClosed = once(socket, 'close').then(() => performance.now());
    const { closed: channelClosed } = await joinChannel(
      member.sb.channel(`presence:project:${board.projectId}`, { config: { private: true } }),
    );

    const started = performance.now();
    const { error } = await backend
      .serviceClient()
      .from('project_collaborators')
      .delete()
      .eq('project_id', board.projectId)
      .eq('user_id', member.id);
    if (error) throw error;
    room.push((await socketClosed) - started);
    channel.push((await channelClosed) - started);
    await member.sb.removeAllChannels();
  }
  return { room, channel };
}

async function notifyRoundTrips(backend) {
  const config = { databaseUrl: null, socketDir: join(backend.dataDir, 'run') };
  const listener = openDatabase(config, { max: 1 });
  const sender = openDatabase(config, { max: 1 });
  let arrived = null;
  await listener.listen('bench_access', () => arrived?.(performance.now()));
  const trips = [];
  for (let round = 0; round < ROUNDS; round += 1) {
    const heard = new Promise((resolve) => (arrived = resolve));
    const started = performance.now();
    await sender.query(`select pg_notify('bench_access', $1)`, [String(round)]);
    trips.push((await heard) - started);
  }
  await Promise.all([listener.end(), sender.end()]);
  return trips;
}

const backend = await startBackend();
const sync = await startSync(backend);
try {
  const owner = await backend.signedInUser('bench-owner');
  const { room, channel } = await removals(backend, sync, owner);
  const baseline = await notifyRoundTrips(backend);
  console.log(`a member removed from a project, ${ROUNDS} rounds: median, slowest`);
  for (const [label, times] of [
    ['sync room closed', room],
    ['realtime channel closed', channel],
    ['NOTIFY -> LISTEN', baseline],
  ]) {
    console.log(`  ${label.padEnd(24)} ${ms(median(times))}  ${ms(Math.max(...times))}`);
  }
  console.log(
    `  ratio to the baseline    room ${(median(room) / median(baseline)).toFixed(1)}  channel ${(median(channel) / median(baseline)).toFixed(1)}`,
  );
} finally {
  await sync.stop();
  await backend.stop();
}
