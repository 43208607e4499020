// The table schema kept in the data directory between starts: a start after one that changed
// nothing uses it, a schema changed by hand between starts is read again, and a damaged file is
// logged, read again and replaced. The answers are the same either way.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

import { copyCluster, startBackend } from '../support/backend.mjs';

const unchanged = /the catalog is unchanged since the schema was kept in/;

async function psql(dataDir, sql) {
  const { stdout } = await promisify(execFile)('psql', [
    '-h', join(dataDir, 'run'), '-U', 'postgres', '-d', 'postgres', '-v', 'ON_ERROR_STOP=1', '-At', '-c', sql,
  ]);
  return stdout.trim();
}

// Starts a backend on the directory, runs fn with it and stops it; gives back its log.
async function served(dataDir, fn = async () => {}) {
  const backend = await startBackend({ dataDir });
  try {
    await fn(backend);
  } finally {
    await backend.stop();
  }
  return backend.stderr();
}

describe('the schema kept between starts', () => {
  let dataDir;
  before(async () => {
    dataDir = await mkdtemp(join(tmpdir(), 'reelmark-kept-schema-'));
    if (process.env.REELMARK_CLUSTER_TEMPLATE) await copyCluster(process.env.REELMARK_CLUSTER_TEMPLATE, dataDir);
    await served(dataDir);
  });
  after(async () => {
    await rm(dataDir, { recursive: true, force: true });
  });

  test('a start after one that changed nothing uses it and answers alike', async () => {
    const log = await served(dataDir, async (backend) => {
      const { data, error } = await backend.serviceClient().from('projects').select('id').limit(1);
      assert.equal(error, null);
      assert.deepEqual(data, []);
    });
    assert.match(log, unchanged);
  });

  test('a function and a table changed by hand between starts are served as they are now', async () => {
    await served(dataDir, (backend) =>
      psql(backend.dataDir, "create function public.kept_numbers() returns int language sql as 'select 1'"),
    );
    await served(dataDir, async (backend) => {
      const { data, error } = await backend.serviceClient().rpc('kept_numbers');
      assert.equal(error, null);
      assert.equal(data, 1);
      // The same name and arguments, now a set, and a new table.
      await psql(
        backend.dataDir,
        'drop function public.kept_numbers(); ' +
          "create function public.kept_numbers() returns setof int language sql as 'select 1 union all select 2'; " +
          'create table public.kept_by_hand (id int primary key, note text not null default $$none$$); ' +
          'grant select, insert on public.kept_by_hand to service_role',
      );
    });
    const log = await served(dataDir, async (backend) => {
      const numbers = await backend.serviceClient().rpc('kept_numbers');
      assert.equal(numbers.error, null);
      assert.deepEqual(numbers.data, [1, 2]);
      const written = await backend
        .serviceClient()
        .from('kept_by_hand')
        .insert([{ id: 1 }, { id: 2, note: 'own' }], { defaultToNull: false })
        .select('id, note');
      assert.equal(written.error, null);
      assert.deepEqual(written.data, [{ id: 1, note: 'none' }, { id: 2, note: 'own' }]);
    });
    assert.doesNotMatch(log, unchanged);
  });

  test('a damaged file is logged, read again and replaced', async () => {
    const file = join(dataDir, 'schema_cache');
    const kept = await readFile(file);
    await writeFile(file, kept.subarray(0, kept.length / 2));
    const log = await served(dataDir, async (backend) => {
      const { error } = await backend.serviceClient().from('projects').select('id').limit(1);
      assert.equal(error, null);
    });
    assert.match(log, /ignoring the schema kept in .*schema_cache: the document does not match its checksum/);
    assert.doesNotMatch(log, unchanged);
    assert.match(await served(dataDir), unchanged);
  });
});
