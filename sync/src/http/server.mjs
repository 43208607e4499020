// The HTTP and websocket server. Failures are logged with the method and path only: query
// strings carry access tokens and guest secrets.
import { createServer } from 'node:http';

import { WebSocketServer } from 'ws';

import { callerOf, roomAccess } from '../credentials.mjs';
import { HttpError, decodedSegment } from './errors.mjs';
import { CORS_HEADERS, sendEmpty, sendError } from './replies.mjs';
import { route } from './routes.mjs';

const CLOSE_CODE = 4099; // the kit's code for a refused room connection

function refusalReason(error) {
  if (error instanceof HttpError) {
    if (error.status === 401) return 'NOT_AUTHENTICATED';
    if (error.status === 404) return 'NOT_FOUND';
    if (error.status === 403) return 'FORBIDDEN';
  }
  return 'UNKNOWN_ERROR';
}

async function openRoom(context, socket, request, url) {
  // The client speaks first; what it says while its credentials are checked and the room loads
  // is kept for the room.
  const early = [];
  const keep = (data) => early.push(data);
  socket.on('message', keep);
  try {
    const roomId = decodedSegment(url.pathname.slice('/rooms/'.length));
    const caller = await callerOf(context, request, url.searchParams, { allowQueryToken: true });
    const access = await roomAccess(context.pool, caller, roomId);
    const sessionId = url.searchParams.get('sessionId') || crypto.randomUUID();
    await context.rooms.connect(roomId, socket, {
      sessionId,
      isReadonly: access.access !== 'edit',
      meta: { kind: caller.kind, owner: access.owner },
      early,
    });
  } catch (error) {
    if (!(error instanceof HttpError)) console.error(`sync: opening a room failed: ${error.message}`);
    socket.close(CLOSE_CODE, refusalReason(error));
  } finally {
    socket.off('message', keep);
  }
}

export function startServer(context) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://sync.local');
    if (request.method === 'OPTIONS') {
      sendEmpty(response, 204);
      return;
    }
    try {
      await route(context, request, response, url);
    } catch (error) {
      const status = error instanceof HttpError ? error.status : 500;
      if (status === 500) console.error(`sync: ${request.method} ${url.pathname} failed: ${error.stack ?? error.message}`);
      request.resume();
      sendError(response, status, status === 500 ? 'The sync service failed to answer.' : error.message);
    }
  });
  const sockets = new WebSocketServer({ noServer: true, maxPayload: 16 * 1024 * 1024 });
  server.on('upgrade', (request, socket, head) => {
    const url = new URL(request.url, 'http://sync.local');
    if (!/^\/rooms\/[^/]+$/.test(url.pathname)) {
      socket.end(`HTTP/1.1 404 Not Found\r\naccess-control-allow-origin: ${CORS_HEADERS['access-control-allow-origin']}\r\n\r\n`);
      return;
    }
    sockets.handleUpgrade(request, socket, head, (ws) => void openRoom(context, ws, request, url));
  });
  return { server, sockets };
}
