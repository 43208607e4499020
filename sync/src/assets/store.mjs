// Asset bytes on disk under the asset folder, each written to a temporary file beside its place
// and renamed there, so a crash leaves either no asset or the whole one; and their index rows.
// Temporary names are random, so several processes sharing the folder never write one another's
// files, and the last of two writes of one key wins whole.
import { randomUUID } from 'node:crypto';
import { createWriteStream } from 'node:fs';
import { mkdir, open, rename, rm } from 'node:fs/promises';
import { dirname, join, resolve, sep } from 'node:path';
import { Transform } from 'node:stream';
import { pipeline } from 'node:stream/promises';

import { HttpError } from '../http/errors.mjs';
import { isValidKey } from './keys.mjs';

/** Where a key's bytes lie; refuses a key that would leave the folder. */
export function assetPath(folder, key) {
  if (!isValidKey(key)) throw new HttpError(400, 'The asset key is not a valid key.');
  const root = resolve(folder);
  const path = resolve(root, key);
  if (!path.startsWith(root + sep)) throw new HttpError(400, 'The asset key is not a valid key.');
  return path;
}

// Counts (and hashes, when given a hash) the bytes passing through; fails once they exceed `limit`.
function byteLimit(limit, counter, hash) {
  return new Transform({
    transform(chunk, _encoding, done) {
      counter.bytes += chunk.length;
      hash?.update(chunk);
      if (counter.bytes > limit) done(new HttpError(413, `The upload is larger than the ${limit} bytes allowed here.`));
      else done(null, chunk);
    },
  });
}

// Flushes a file, or a folder's entries (a rename is durable once its folder is flushed).
async function syncFile(path) {
  const handle = await open(path, 'r');
  try {
    await handle.sync();
  } finally {
    await handle.close();
  }
}

/**
 * Writes the streams that `sources` open (one after another) to `path` atomically; at most
 * `limit` bytes, fed to `hash` when given. Resolves with the size written.
 */
export async function writeAtomically(path, sources, limit, hash = null) {
  await mkdir(dirname(path), { recursive: true });
  const temporary = join(dirname(path), `.${randomUUID()}.partial`);
  const counter = { bytes: 0 };
  const out = createWriteStream(temporary, { flags: 'wx' });
  try {
    const limiter = byteLimit(limit, counter, hash);
    limiter.pipe(out);
    const written = new Promise((done, fail) => {
      out.on('finish', done);
      out.on('error', fail);
    });
    written.catch(() => {});
    for (const source of sources) await pipeline(await source(), limiter, { end: false });
    limiter.end();
    await written;
    await syncFile(temporary);
    await rename(temporary, path);
    await syncFile(dirname(path));
    return counter.bytes;
  } catch (error) {
    // The stream opens its file asynchronously: removing it before the stream has closed could run
    // ahead of that open and leave the temporary file behind.
    if (!out.closed) await new Promise((done) => out.once('close', done).destroy());
    await rm(temporary, { force: true });
    throw error;
  }
}

export async function indexAsset(pool, { key, projectId, documentId, contentType, byteSize, owner }) {
  await pool.query(
    `insert into reelmark_sync.assets (key, project_id, document_id, content_type, byte_size, uploaded_by)
     values ($1, $2, $3, $4, $5, $6)
     on conflict (key) do update set content_type = excluded.content_type, byte_size = excluded.byte_size`,
    [key, projectId, documentId, contentType, byteSize, owner],
  );
}

export async function assetRow(pool, key) {
  const { rows } = await pool.query('select content_type, byte_size from reelmark_sync.assets where key = $1', [key]);
  return rows[0] ?? null;
}

export async function projectBytes(pool, projectId) {
  const { rows } = await pool.query('select coalesce(sum(byte_size), 0)::bigint as used from reelmark_sync.assets where project_id = $1', [
    projectId,
  ]);
  return Number(rows[0].used);
}
