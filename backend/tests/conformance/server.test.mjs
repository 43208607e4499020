// The server itself: start-up on a fresh and on an existing data directory, crash recovery,
// migrations, the token gate, limits, CORS and shutdown.
import assert from 'node:assert/strict';
import { mkdtemp, rm, stat } from 'node:fs/promises';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { createClient } from '@supabase/supabase-js';

import { clientOptions, migrationsWith, startBackend } from '../support/backend.mjs';
import { backendSecret, nowSeconds, signToken, unsignedToken } from '../support/tokens.mjs';

// A table readable and writable by anyone, one without policies, and a function that reports
// who the database thinks is calling.
const testMigration = `
create table public.conformance_notes (id bigint generated always as identity primary key, body text not null);
create policy anyone_reads on public.conformance_notes for select to anon, authenticated using (true);
create policy anyone_writes on public.conformance_notes for insert to anon, authenticated with check (true);
create table public.conformance_closed (id bigint generated always as identity primary key, body text not null);
create function public.conformance_slow() returns text language sql as $$
  select 'done' from pg_sleep(1)
$$;
create function public.conformance_whoami() returns jsonb language sql stable as $$
  select jsonb_build_object('uid', auth.uid(), 'role', auth.role(), 'current_user', current_user,
                            'claims', auth.jwt())
$$;
`;

const exists = (path) => stat(path).then(() => true, () => false);

function raw(url, text) {
  const { hostname, port } = new URL(url);
  return new Promise((resolve, reject) => {
    let reply = '';
    const socket = connect(Number(port), hostname, () => socket.end(text));
    socket.setEncoding('utf8').on('data', (chunk) => (reply += chunk));
    socket.on('end', () => resolve(reply)).on('error', reject);
  });
}

describe('a fresh data directory', () => {
  let migrations;
  let backend;
  before(async () => {
    migrations = await migrationsWith({ '9000_conformance.sql': testMigration });
    backend = await startBackend({ migrations });
  });
  after(async () => {
    await backend?.stop();
    await rm(migrations, { recursive: true, force: true });
  });

  test('is ready with its keys written', async (t) => {
    t.diagnostic(`fresh data directory ready in ${Math.round(backend.readyMs)} ms`);
    assert.equal(backend.keys.url, backend.url);
    assert.match(backend.url, /^http:\/\/127\.0\.0\.1:\d+$/);
    for (const [key, role] of [[backend.anonKey, 'anon'], [backend.serviceKey, 'service_role']]) {
      const [header, payload, signature] = key.split('.');
      assert.deepEqual(JSON.parse(Buffer.from(header, 'base64url')), { alg: 'HS256', typ: 'JWT' });
      assert.equal(JSON.parse(Buffer.from(payload, 'base64url')).role, role);
      assert.equal(Buffer.from(signature, 'base64url').length, 32);
    }
    for (const file of ['keys.json', 'jwt_secret']) {
      assert.equal((await stat(join(backend.dataDir, file))).mode & 0o777, 0o600, file);
    }
    assert.equal((await backendSecret(backend.dataDir)).length, 64);
  });

  test('the keys command prints keys.json', async () => {
    const { execFile } = await import('node:child_process');
    const { backendBinary } = await import('../support/backend.mjs');
    const stdout = await new Promise((resolve, reject) =>
      execFile(backendBinary, ['keys', '--data-dir', backend.dataDir], (error, out) =>
        error ? reject(error) : resolve(out)),
    );
    assert.deepEqual(JSON.parse(stdout), backend.keys);
  });

  test('every new public table has row-level security; the service role passes it', async () => {
    const service = backend.serviceClient();
    const inserted = await service.from('conformance_closed').insert({ body: 'hidden' }).select();
    assert.equal(inserted.error, null);
    const asAnon = await backend.client().from('conformance_closed').select('body');
    assert.equal(asAnon.error, null);
    assert.deepEqual(asAnon.data, []);
    const asService = await service.from('conformance_closed').select('body');
    assert.deepEqual(asService.data, [{ body: 'hidden' }]);
  });

  test('requests run as the token role with its claims', async () => {
    const secret = await backendSecret(backend.dataDir);
    const sub = '5d8c3e2a-1b4f-4c6d-9e0a-2f7b8c9d0e1f';
    const userToken = signToken({ sub, role: 'authenticated', exp: nowSeconds() + 600 }, secret);
    const asUser = createClient(backend.url, backend.anonKey, clientOptions({
      global: { headers: { Authorization: `Bearer ${userToken}` } },
    }));
    const cases = [
      [backend.client(), { uid: null, role: 'anon', current_user: 'anon' }],
      [backend.serviceClient(), { uid: null, role: 'service_role', current_user: 'service_role' }],
      [asUser, { uid: sub, role: 'authenticated', current_user: 'authenticated' }],
    ];
    for (const [client, expected] of cases) {
      const { data, error } = await client.rpc('conformance_whoami');
      assert.equal(error, null);
      const { claims, ...who } = data;
      assert.deepEqual(who, expected);
      assert.equal(claims.role, expected.role);
    }
  });

  test('tokens that are not ours are refused with 401', async () => {
    const secret = await backendSecret(backend.dataDir);
    const claims = { sub: '5d8c3e2a-1b4f-4c6d-9e0a-2f7b8c9d0e1f', role: 'authenticated' };
    const cases = [
      ['wrong signature', signToken({ ...claims, exp: nowSeconds() + 600 }, 'not-the-secret-not-the-secret-xx'), 'PGRST301'],
      ['expired', signToken({ ...claims, exp: nowSeconds() - 1 }, secret), 'PGRST303'],
      ['alg none', unsignedToken({ ...claims, exp: nowSeconds() + 600 }), 'PGRST301'],
      ['alg HS512 header', signToken({ ...claims, exp: nowSeconds() + 600 }, secret, { alg: 'HS512' }), 'PGRST301'],
      ['not a token', 'garbage', 'PGRST301'],
      ['another role', signToken({ role: 'postgres', exp: nowSeconds() + 600 }, secret), 'PGRST301'],
    ];
    for (const [name, token, code] of cases) {
      const client = createClient(backend.url, backend.anonKey, clientOptions({
        global: { headers: { Authorization: `Bearer ${token}` } },
      }));
      const { data, error, status } = await client.from('conformance_notes').select('body');
      assert.equal(status, 401, name);
      assert.equal(data, null, name);
      assert.equal(error.code, code, name);
      assert.ok(error.message.length > 0, name);
    }
    const auth = await backend.client().auth.getUser(signToken({ ...claims, exp: nowSeconds() - 1 }, secret));
    assert.equal(auth.error?.status, 401);
  });

  test('a missing or foreign API key is refused with 401', async () => {
    const target = `${backend.url}/rest/v1/conformance_notes?select=body`;
    const secret = await backendSecret(backend.dataDir);
    const userToken = signToken({ role: 'authenticated', exp: nowSeconds() + 600 }, secret);
    for (const headers of [{}, { apikey: 'x.y.z' }, { apikey: userToken }]) {
      const response = await fetch(target, { headers });
      assert.equal(response.status, 401, JSON.stringify(headers));
      assert.equal((await response.json()).code, 'PGRST301');
    }
    const byQuery = await fetch(`${target}&apikey=${backend.anonKey}`);
    assert.equal(byQuery.status, 200);
  });

  test('an oversized body is refused with 413 and nothing is written', async () => {
    const huge = JSON.stringify({ body: 'x'.repeat(11 * 1024 * 1024) });
    const response = await fetch(`${backend.url}/rest/v1/conformance_notes`, {
      method: 'POST',
      headers: { apikey: backend.anonKey, 'content-type': 'application/json' },
      body: huge,
    });
    assert.equal(response.status, 413);
    assert.equal((await response.json()).code, 'PGRST413');
    // Without a length up front (chunked), the limit stops the read part-way.
    const chunks = new ReadableStream({
      start(controller) {
        controller.enqueue(new TextEncoder().encode(huge));
        controller.close();
      },
    });
    const streamed = await fetch(`${backend.url}/rest/v1/conformance_notes`, {
      method: 'POST',
      headers: { apikey: backend.anonKey, 'content-type': 'application/json' },
      body: chunks,
      duplex: 'half',
    });
    assert.equal(streamed.status, 413);
    assert.match((await streamed.json()).message, /larger than 10485760 bytes/);
    const { data } = await backend.client().from('conformance_notes').select('body').like('body', 'xxx%');
    assert.deepEqual(data, []);
  });

  test('malformed JSON and malformed requests are refused with 400', async () => {
    const response = await fetch(`${backend.url}/rest/v1/conformance_notes`, {
      method: 'POST',
      headers: { apikey: backend.anonKey, 'content-type': 'application/json' },
      body: '{"body": "unclosed',
    });
    assert.equal(response.status, 400);
    assert.ok((await response.json()).message);

    const reply = await raw(backend.url, 'NOT AN HTTP REQUEST\r\n\r\n');
    assert.match(reply, /^HTTP\/1\.1 400 /);
    assert.match(reply, /"code":"PGRST100"/);
    for (const target of ['/rest/v1/%zz', '/rest/v1/%2e%2e/auth/v1/user', '/rest/v1/a%00b', 'rest/v1']) {
      const reply = await raw(backend.url, `GET ${target} HTTP/1.1\r\nHost: x\r\n\r\n`);
      assert.match(reply, /^HTTP\/1\.1 400 /, target);
    }
  });

  test('an unknown service answers 404 in JSON', async () => {
    const response = await fetch(`${backend.url}/nowhere/v1/x`, { headers: { apikey: backend.anonKey } });
    assert.equal(response.status, 404);
    assert.equal((await response.json()).code, 'PGRST125');
  });

  test('CORS: preflights are answered and answers expose the client headers', async () => {
    const preflight = await fetch(`${backend.url}/rest/v1/conformance_notes`, {
      method: 'OPTIONS',
      headers: {
        origin: 'http://localhost:17421',
        'access-control-request-method': 'POST',
        'access-control-request-headers': 'authorization, apikey, content-type, x-client-info, prefer',
      },
    });
    assert.equal(preflight.status, 204);
    assert.equal(preflight.headers.get('access-control-allow-origin'), '*');
    assert.match(preflight.headers.get('access-control-allow-methods'), /PATCH/);
    assert.match(preflight.headers.get('access-control-allow-headers'), /x-client-info, prefer/);

    const answer = await fetch(`${backend.url}/rest/v1/conformance_notes?select=body`, {
      headers: { apikey: backend.anonKey, origin: 'http://localhost:17421' },
    });
    assert.equal(answer.headers.get('access-control-allow-origin'), '*');
    assert.match(answer.headers.get('access-control-expose-headers'), /Content-Range/);
    assert.match(answer.headers.get('server-timing'), /total;dur=/);
  });

  test('HEAD answers carry the length but no body', async () => {
    const target = `${backend.url}/nowhere`;
    const get = await fetch(target, { headers: { apikey: backend.anonKey } });
    const head = await fetch(target, { method: 'HEAD', headers: { apikey: backend.anonKey } });
    assert.equal(head.status, get.status);
    assert.equal(head.headers.get('content-length'), String(Buffer.byteLength(await get.text())));
    assert.equal(await head.text(), '');
  });
});

describe('an existing data directory', () => {
  let migrations;
  let dataDir;
  before(async () => {
    migrations = await migrationsWith({ '9000_conformance.sql': testMigration });
    dataDir = await mkdtemp(join(tmpdir(), 'reelmark-backend-'));
  });
  after(async () => {
    await rm(dataDir, { recursive: true, force: true });
    await rm(migrations, { recursive: true, force: true });
  });

  test('keeps its data, keys and secret across a restart', async (t) => {
    const first = await startBackend({ dataDir, migrations });
    const written = await first.client().from('conformance_notes').insert({ body: 'kept' });
    assert.equal(written.error, null);
    const stopped = await first.stop();
    assert.deepEqual(stopped, { code: 0, signal: null });
    assert.equal(await exists(join(dataDir, 'pg', 'postmaster.pid')), false);

    const second = await startBackend({ dataDir, migrations });
    t.diagnostic(`existing data directory ready in ${Math.round(second.readyMs)} ms`);
    try {
      assert.equal(second.anonKey, first.anonKey);
      assert.equal(second.serviceKey, first.serviceKey);
      const { data } = await second.client().from('conformance_notes').select('body');
      assert.deepEqual(data, [{ body: 'kept' }]);
    } finally {
      await second.stop();
    }
  });

  test('a stopping server still answers the requests it is working on', async () => {
    const backend = await startBackend({ dataDir, migrations });
    // The query builder sends only once it is awaited; then() starts it now.
    const slow = new Promise((resolve) => backend.client().rpc('conformance_slow').then(resolve));
    await new Promise((resolve) => setTimeout(resolve, 300));
    const stopped = backend.stop();
    try {
      const { data, error } = await slow;
      assert.equal(error, null);
      assert.equal(data, 'done');
    } finally {
      assert.deepEqual(await stopped, { code: 0, signal: null });
    }
  });

  test('a second server on the same directory refuses to start', async () => {
    const first = await startBackend({ dataDir, migrations });
    try {
      await assert.rejects(startBackend({ dataDir, migrations }), (error) => {
        assert.equal(error.exitCode, 1);
        assert.match(error.stderr, /another reelmark-backend \(pid \d+\) is serving/);
        return true;
      });
      const { error } = await first.client().from('conformance_notes').select('body');
      assert.equal(error, null);
    } finally {
      await first.stop();
    }
  });

  test('recovers after the backend and its postmaster were killed', async (t) => {
    const first = await startBackend({ dataDir, migrations });
    await first.client().from('conformance_notes').insert({ body: 'before the crash' });
    const postmaster = await first.postmasterPid();
    process.kill(first.pid, 'SIGKILL');
    process.kill(postmaster, 'SIGKILL');
    await first.exited;
    assert.equal(await exists(join(dataDir, 'pg', 'postmaster.pid')), true);

    const second = await startBackend({ dataDir, migrations });
    t.diagnostic(`ready after a crash in ${Math.round(second.readyMs)} ms`);
    try {
      assert.notEqual(await second.postmasterPid(), postmaster);
      const { data } = await second.client().from('conformance_notes').select('body').order('id');
      assert.deepEqual(data.map((row) => row.body).slice(-1), ['before the crash']);
    } finally {
      await second.stop();
    }
  });

  test('a killed backend takes its postmaster down with it', async () => {
    const first = await startBackend({ dataDir, migrations });
    const postmaster = await first.postmasterPid();
    process.kill(first.pid, 'SIGKILL');
    await first.exited;
    const deadline = Date.now() + 20000;
    const alive = () => { try { process.kill(postmaster, 0); return true; } catch { return false; } };
    while (alive() && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
    assert.equal(alive(), false);
  });
});

describe('an existing PostgreSQL', () => {
  test('--database-url serves from it instead of an embedded cluster', async () => {
    const migrations = await migrationsWith({ '9000_conformance.sql': testMigration });
    const owner = await startBackend({ migrations });
    try {
      await owner.client().from('conformance_notes').insert({ body: 'shared' });
      const url = `postgresql:///postgres?host=${encodeURIComponent(join(owner.dataDir, 'run'))}&user=postgres`;
      const guest = await startBackend({ migrations, databaseUrl: url });
      try {
        assert.equal(await exists(join(guest.dataDir, 'pg')), false);
        const { data, error } = await guest.client().from('conformance_notes').select('body');
        assert.equal(error, null);
        assert.deepEqual(data, [{ body: 'shared' }]);
      } finally {
        await guest.stop();
      }
    } finally {
      await owner.stop();
      await rm(migrations, { recursive: true, force: true });
    }
  });
});

describe('start-up errors', () => {
  test('are reported clearly and leave no database running', async () => {
    const first = await startBackend();
    const dataDir = await mkdtemp(join(tmpdir(), 'reelmark-backend-'));
    try {
      const port = Number(new URL(first.url).port);
      await assert.rejects(startBackend({ dataDir, port }), (error) => {
        assert.equal(error.exitCode, 1);
        assert.match(error.stderr, new RegExp(`cannot listen on 127\\.0\\.0\\.1:${port}: `));
        return true;
      });
      // The port is taken before any database work starts.
      assert.equal(await exists(join(dataDir, 'pg')), false);
    } finally {
      await first.stop();
      await rm(dataDir, { recursive: true, force: true });
    }
  });

  test('the keys command before the first start says what to do', async () => {
    const { execFile } = await import('node:child_process');
    const { backendBinary } = await import('../support/backend.mjs');
    const dataDir = await mkdtemp(join(tmpdir(), 'reelmark-backend-'));
    try {
      const failure = await new Promise((resolve) =>
        execFile(backendBinary, ['keys', '--data-dir', dataDir], (error, stdout, stderr) => resolve({ error, stderr })),
      );
      assert.equal(failure.error.code, 1);
      assert.match(failure.stderr, /no keys in .* yet: run `reelmark-backend serve --data-dir/);
    } finally {
      await rm(dataDir, { recursive: true, force: true });
    }
  });

  test('a data directory the database user cannot reach is refused before initdb', { skip: process.getuid() !== 0 && 'only root hands the cluster to another user' }, async () => {
    const locked = await mkdtemp(join(tmpdir(), 'reelmark-locked-'));  // mode 0700, root's
    try {
      await assert.rejects(startBackend({ dataDir: join(locked, 'data') }), (error) => {
        assert.equal(error.exitCode, 1);
        assert.match(error.stderr, /the postgres user cannot reach .*reelmark-locked-.*\/data/);
        return true;
      });
    } finally {
      await rm(locked, { recursive: true, force: true });
    }
  });
});

describe('migrations', () => {
  test('a failing migration is rolled back and the server refuses to start, naming it', async () => {
    const migrations = await migrationsWith({
      '9000_conformance.sql': testMigration,
      '9001_broken.sql': 'create table public.conformance_partial (id int);\nselect 1 / 0;\n',
    });
    const dataDir = await mkdtemp(join(tmpdir(), 'reelmark-backend-'));
    try {
      await assert.rejects(startBackend({ dataDir, migrations }), (error) => {
        assert.equal(error.exitCode, 1);
        assert.match(error.stderr, /migration 9001_broken\.sql failed: division by zero \(SQLSTATE 22012\)/);
        return true;
      });
      await rm(join(migrations, '9001_broken.sql'));
      const backend = await startBackend({ dataDir, migrations });
      try {
        const partial = await backend.serviceClient().from('conformance_partial').select('id');
        assert.notEqual(partial.error, null, 'the broken migration left its table behind');
        const notes = await backend.client().from('conformance_notes').select('id');
        assert.equal(notes.error, null);
      } finally {
        await backend.stop();
      }
    } finally {
      await rm(dataDir, { recursive: true, force: true });
      await rm(migrations, { recursive: true, force: true });
    }
  });
});
