import { HttpError } from './errors.mjs';

// Replies of the service. Every reply allows any origin: the page and the canvases' media
// elements load from the page's own origin, and credentials travel in headers or the query,
// never in cookies.

export const CORS_HEADERS = {
  'access-control-allow-origin': '*',
  'access-control-allow-methods': 'GET, POST, OPTIONS',
  'access-control-allow-headers': 'authorization, content-type, range',
  'access-control-expose-headers': 'content-length, content-range, accept-ranges',
  'access-control-max-age': '600',
};

export function sendJson(response, status, value) {
  response.writeHead(status, { ...CORS_HEADERS, 'content-type': 'application/json', 'cache-control': 'no-store' });
  response.end(JSON.stringify(value));
}

export function sendEmpty(response, status) {
  response.writeHead(status, { ...CORS_HEADERS, 'cache-control': 'no-store' });
  response.end();
}

// Error replies are the message as plain text: the page shows "<status> <reply text>".
export function sendError(response, status, message) {
  if (response.headersSent) {
    response.destroy();
    return;
  }
  response.writeHead(status, { ...CORS_HEADERS, 'content-type': 'text/plain; charset=utf-8', 'cache-control': 'no-store' });
  response.end(message);
}

// Large enough for the part list of the largest multipart upload.
export async function readJson(request, limit = 1024 * 1024) {
  let text = '';
  for await (const chunk of request) {
    text += chunk;
    if (text.length > limit) throw new HttpError(413, 'The request body is too large.');
  }
  try {
    return JSON.parse(text);
  } catch {
    throw new HttpError(400, 'The request body is not JSON.');
  }
}
