// The backend on a database that fails over: a multi-host address whose first host is a standby
// or down still reaches the primary; while no server takes writes, requests get 503 with a
// message; once the standby is promoted the same backend process serves again, and realtime
// subscribers joined before the outage are made to join again (so the page refetches) and get
// the changes committed after it. A backend started afterwards on the same database delivers the
// others' changes to its own subscribers.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { startBackend } from '../support/backend.mjs';
import { startReplicatedDatabase } from '../support/replicatedDatabase.mjs';

let database;
let backend;
let exited = false;

const urlOf = (...servers) =>
  `postgresql:///postgres?host=${servers.map((s) => encodeURIComponent(s.socketDir)).join(',')}&user=postgres`;

// Waits until the async check resolves true, at most timeoutMs.
async function settled(check, what, timeoutMs = 60000) {
  const deadline = Date.now() + timeoutMs;
  while (!(await check())) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${typeof what === 'function' ? what() : what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Subscribes to the inserts of fo_notes; statuses and bodies fill as they come.
function watchNotes(sb, name) {
  const watch = { statuses: [], bodies: [] };
  watch.channel = sb
    .channel(name)
    .on('postgres_changes', { event: 'INSERT', schema: 'public', table: 'fo_notes' }, (change) =>
      watch.bodies.push(change.new.body),
    )
    .subscribe((status) => watch.statuses.push(status));
  return watch;
}

before(async () => {
  database = await startReplicatedDatabase();
  await database.primary.sql(`
    create table public.fo_notes (id bigint generated always as identity primary key,
                                  owner uuid not null default auth.uid(), body text not null);
    create policy fo_notes_own on public.fo_notes for all to authenticated
      using (owner = (select auth.uid())) with check (owner = (select auth.uid()));`);
  // The first host is the standby, which takes no writes: the backend must pass it by.
  backend = await startBackend({ databaseUrl: urlOf(database.standby, database.primary) });
  backend.exited.then(() => (exited = true));
});

after(async () => {
  await backend?.stop();
  await database?.remove();
});

test('the backend follows its database through a failover without a restart', async () => {
  const ann = await backend.signedInUser('ann');
  const admin = backend.serviceClient();
  await settled(async () => (await admin.from('fo_notes').select('id').limit(0)).error?.code !== 'PGRST205', 'the table API to see fo_notes');
  assert.equal(await database.standby.sql('select pg_is_in_recovery()'), 't');

  const watch = watchNotes(ann.sb, 'fo-ann');
  await settled(async () => watch.statuses.includes('SUBSCRIBED'), () => `the first join: ${watch.statuses}`);
  assert.equal((await ann.sb.from('fo_notes').insert({ body: 'before' })).error, null);
  await settled(async () => watch.bodies.includes('before'), 'the change written before the outage');

  await database.primary.crash();
  // No server takes writes now: a clear refusal, not a hang, from the tables and from auth.
  const refused = await ann.sb.from('fo_notes').insert({ body: 'during' });
  assert.equal(refused.status, 503, JSON.stringify(refused));
  assert.match(refused.error.message, /could not connect to the database/);
  const signIn = await backend.client().auth.signInWithPassword({ email: ann.email, password: ann.password });
  assert.equal(signIn.error?.status, 503, JSON.stringify(signIn.error));
  assert.match(signIn.error.message, /database is unavailable/);

  await database.standby.promote();
  await settled(async () => (await ann.sb.from('fo_notes').select('id')).error === null, 'requests to succeed again');
  const stored = await ann.sb.from('fo_notes').insert({ body: 'after' }).select('body');
  assert.equal(stored.error, null);
  assert.deepEqual(stored.data, [{ body: 'after' }]);
  const bodies = await ann.sb.from('fo_notes').select('body').order('id');
  assert.deepEqual(bodies.data.map((row) => row.body), ['before', 'after']);

  // The subscriber joined before the outage is told that it may have missed changes (the
  // channel errors and joins again, which makes the page refetch), then gets new changes.
  await settled(
    async () => watch.statuses.lastIndexOf('SUBSCRIBED') > watch.statuses.indexOf('CHANNEL_ERROR') && watch.statuses.includes('CHANNEL_ERROR'),
    () => `the channel to join again: ${watch.statuses}`,
  );
  assert.equal((await ann.sb.from('fo_notes').insert({ body: 'rejoined' })).error, null);
  await settled(async () => watch.bodies.includes('rejoined'), () => `the change after the rejoin: ${watch.bodies}`);
  await ann.sb.removeAllChannels();
  assert.equal(exited, false);
});

test('a backend started after the failover passes the dead first host and delivers the others\' changes', async () => {
  const second = await startBackend({
    databaseUrl: `${urlOf(database.primary, database.standby)}&target_session_attrs=read-write`,
  });
  try {
    // Each backend here signs with a secret of its own, so ben signs in on the second.
    const ben = await second.signedInUser('ben');
    const watch = watchNotes(ben.sb, 'fo-ben');
    await settled(async () => watch.statuses.includes('SUBSCRIBED'), () => `ben's join: ${watch.statuses}`);
    const written = await backend.serviceClient().from('fo_notes').insert({ body: 'for ben', owner: ben.id });
    assert.equal(written.error, null);
    await settled(async () => watch.bodies.includes('for ben'), 'the change written through the first backend');
    await ben.sb.removeAllChannels();
  } finally {
    await second.stop();
  }
});
