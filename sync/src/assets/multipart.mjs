// Multipart uploads: created with the asset's key, type and size, filled part by part (each
// part its own file, its etag the SHA-256 of its bytes), then joined into the asset in one
// atomic write. An upload belongs to the caller who created it.
import { createHash, randomUUID } from 'node:crypto';
import { createReadStream } from 'node:fs';
import { mkdir, readFile, readdir, rm, stat } from 'node:fs/promises';
import { join } from 'node:path';
import { Readable } from 'node:stream';

import { HttpError } from '../http/errors.mjs';
import { checkedUploadKey } from './keys.mjs';
import { assetPath, indexAsset, writeAtomically } from './store.mjs';
import { storedContentType } from './types.mjs';

const MAX_PART_BYTES = 64 * 1024 * 1024;
const MAX_PARTS = 10_000;
const UPLOAD_ID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/;

export async function createUpload(config, scope, body) {
  const byteSize = body?.byteSize;
  if (!Number.isSafeInteger(byteSize) || byteSize < 0) throw new HttpError(400, 'byteSize must be a whole number of bytes.');
  if (byteSize > scope.limit) throw new HttpError(413, `The upload is larger than the ${scope.limit} bytes allowed here.`);
  const key = checkedUploadKey(body?.key, scope.prefix);
  const uploadId = randomUUID();
  const folder = join(config.uploadsDir, uploadId);
  await mkdir(folder, { recursive: true });
  const upload = {
    key,
    contentType: storedContentType(body?.contentType),
    byteSize,
    owner: scope.owner,
    projectId: scope.projectId,
    documentId: scope.documentId,
  };
  const record = Buffer.from(JSON.stringify(upload));
  await writeAtomically(join(folder, 'upload.json'), [() => Readable.from([record])], record.length);
  return { uploadId, key };
}

// The upload record, for its owner only.
async function ownUpload(config, scope, uploadId, key) {
  if (typeof uploadId !== 'string' || !UPLOAD_ID.test(uploadId)) throw new HttpError(404, 'No such upload.');
  let upload;
  try {
    upload = JSON.parse(await readFile(join(config.uploadsDir, uploadId, 'upload.json'), 'utf8'));
  } catch {
    throw new HttpError(404, 'No such upload.');
  }
  if (upload.owner !== scope.owner || upload.key !== key) throw new HttpError(404, 'No such upload.');
  return upload;
}

const partPath = (config, uploadId, partNumber) => join(config.uploadsDir, uploadId, `${partNumber}.part`);

export async function writePart(config, scope, query, request) {
  const uploadId = query.get('uploadId');
  const upload = await ownUpload(config, scope, uploadId, query.get('key'));
  const partNumber = Number(query.get('partNumber'));
  if (!Number.isSafeInteger(partNumber) || partNumber < 1 || partNumber > MAX_PARTS) {
    throw new HttpError(400, `partNumber must be a whole number from 1 to ${MAX_PARTS}.`);
  }
  // The parts together may not outgrow the size the upload announced.
  const others = (await readdir(join(config.uploadsDir, uploadId))).filter(
    (name) => name.endsWith('.part') && name !== `${partNumber}.part`,
  );
  let stored = 0;
  for (const name of others) stored += (await stat(join(config.uploadsDir, uploadId, name))).size;
  const hash = createHash('sha256');
  await writeAtomically(partPath(config, uploadId, partNumber), [() => request], Math.min(MAX_PART_BYTES, upload.byteSize - stored), hash);
  return { etag: hash.digest('hex') };
}

async function partEtag(path) {
  const hash = createHash('sha256');
  for await (const chunk of createReadStream(path)) hash.update(chunk);
  return hash.digest('hex');
}

export async function completeUpload(context, scope, body) {
  const { config, pool } = context;
  const upload = await ownUpload(config, scope, body?.uploadId, body?.key);
  const parts = body?.parts;
  if (!Array.isArray(parts) || parts.length === 0) throw new HttpError(400, 'parts must list the uploaded parts.');
  const paths = [];
  let total = 0;
  for (const [index, part] of parts.entries()) {
    if (part?.partNumber !== index + 1) throw new HttpError(400, 'parts must be numbered 1, 2, 3 … in order.');
    const path = partPath(config, body.uploadId, part.partNumber);
    const size = await stat(path).then(
      (info) => info.size,
      () => null,
    );
    if (size === null) throw new HttpError(400, `Part ${part.partNumber} was not uploaded.`);
    if ((await partEtag(path)) !== part.etag) throw new HttpError(400, `Part ${part.partNumber} does not match its etag.`);
    paths.push(path);
    total += size;
  }
  if (total !== upload.byteSize) throw new HttpError(400, `The parts hold ${total} bytes, not the ${upload.byteSize} announced.`);
  const known = (await readdir(join(config.uploadsDir, body.uploadId))).filter((name) => name.endsWith('.part')).length;
  if (known !== parts.length) throw new HttpError(400, 'The upload holds parts that the list leaves out.');
  await writeAtomically(
    assetPath(config.assetsDir, upload.key),
    paths.map((path) => () => createReadStream(path)),
    upload.byteSize,
  );
  await indexAsset(pool, { ...upload, byteSize: total });
  await rm(join(config.uploadsDir, body.uploadId), { recursive: true, force: true });
  return upload.key;
}
