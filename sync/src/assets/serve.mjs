// Serving an asset: its stored type, never sniffed; raster images, audio and video inline,
// everything else as a download under a sandboxing policy; single byte ranges for media seeking.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';

import { HttpError } from '../http/errors.mjs';
import { CORS_HEADERS } from '../http/replies.mjs';
import { assetPath, assetRow } from './store.mjs';
import { opensInline } from './types.mjs';

function byteRange(header, size) {
  const match = /^bytes=(\d*)-(\d*)$/.exec(header ?? '');
  if (!match || (match[1] === '' && match[2] === '')) return null;
  let start;
  let end;
  if (match[1] === '') {
    start = Math.max(0, size - Number(match[2]));
    end = size - 1;
  } else {
    start = Number(match[1]);
    end = match[2] === '' ? size - 1 : Math.min(Number(match[2]), size - 1);
  }
  return start <= end && start < size ? { start, end } : 'unsatisfiable';
}

export async function serveAsset(context, request, response, key) {
  const { config, pool } = context;
  const path = assetPath(config.assetsDir, key);
  const row = await assetRow(pool, key);
  const size = row
    ? await stat(path).then(
        (info) => info.size,
        () => null,
      )
    : null;
  if (size === null) throw new HttpError(404, 'No such asset.');
  const type = row.content_type;
  const headers = {
    ...CORS_HEADERS,
    'content-type': type,
    'x-content-type-options': 'nosniff',
    'content-security-policy': "default-src 'none'; style-src 'unsafe-inline'; sandbox",
    'cross-origin-resource-policy': 'cross-origin',
    'accept-ranges': 'bytes',
    // Keys are never reused, so an asset never changes.
    'cache-control': 'public, max-age=31536000, immutable',
  };
  if (!opensInline(type)) headers['content-disposition'] = 'attachment';
  const range = byteRange(request.headers.range, size);
  if (range === 'unsatisfiable') {
    response.writeHead(416, { ...headers, 'content-range': `bytes */${size}` });
    response.end();
    return;
  }
  if (range) {
    response.writeHead(206, {
      ...headers,
      'content-range': `bytes ${range.start}-${range.end}/${size}`,
      'content-length': range.end - range.start + 1,
    });
  } else {
    response.writeHead(200, { ...headers, 'content-length': size });
  }
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  createReadStream(path, range ?? {})
    .on('error', () => response.destroy())
    .pipe(response);
}
