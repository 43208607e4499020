// Writing an asset's bytes: a write that fails, however early, leaves no temporary file beside
// the folder's assets, and one that succeeds leaves only the asset.
import assert from 'node:assert/strict';
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PassThrough, Readable } from 'node:stream';
import { test } from 'node:test';

import { writeAtomically } from '../src/assets/store.mjs';

const failures = [
  {
    name: 'a source that fails before giving a byte',
    sources: [
      () => {
        throw new Error('source refused');
      },
    ],
    limit: 10,
    message: /source refused/,
  },
  { name: 'bytes over the limit', sources: [() => Readable.from([Buffer.alloc(11)])], limit: 10, message: /larger than the 10 bytes/ },
  {
    name: 'a second source that fails after the first was written',
    sources: [() => Readable.from([Buffer.from('abc')]), () => Promise.reject(new Error('part two missing'))],
    limit: 10,
    message: /part two missing/,
  },
];

test('a failed write leaves nothing in the folder', async (t) => {
  for (const { name, sources, limit, message } of failures) {
    await t.test(name, async () => {
      const folder = await mkdtemp(join(tmpdir(), 'reelmark-store-'));
      try {
        await assert.rejects(writeAtomically(join(folder, 'asset.png'), sources, limit), message);
        assert.deepEqual(await readdir(folder), []);
      } finally {
        await rm(folder, { recursive: true, force: true });
      }
    });
  }
});

test('a write of several sources leaves the joined asset alone in its folder', async () => {
  const folder = await mkdtemp(join(tmpdir(), 'reelmark-store-'));
  try {
    const parts = ['take', '-', '3'].map((text) => () => Readable.from([Buffer.from(text)]));
    assert.equal(await writeAtomically(join(folder, 'asset.bin'), parts, 10), 6);
    assert.deepEqual(await readdir(folder), ['asset.bin']);
    assert.equal(await readFile(join(folder, 'asset.bin'), 'utf8'), 'take-3');
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
});

test('two writers of one key at once (two services sharing the folder) leave one of the two whole', async () => {
  const folder = await mkdtemp(join(tmpdir(), 'reelmark-store-'));
  try {
    const path = join(folder, 'asset.bin');
    const slow = new PassThrough();
    const first = writeAtomically(path, [() => slow], 100);
    slow.write('first-');
    assert.equal(await writeAtomically(path, [() => Readable.from([Buffer.from('second')])], 100), 6);
    assert.equal(await readFile(path, 'utf8'), 'second');
    slow.end('whole');
    assert.equal(await first, 11);
    assert.deepEqual(await readdir(folder), ['asset.bin']);
    assert.equal(await readFile(path, 'utf8'), 'first-whole');
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
});
