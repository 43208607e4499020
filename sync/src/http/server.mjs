// The HTTP and websocket server. Failures are logged with the method and path only: query
// strings carry access tokens and guest secrets.
import { createServer } from 'node:http';

import { WebSocketServer } from 'ws';

import { callerOf, roomAccess } from '../credentials.mjs';
import { isDatabaseUnavailable } from '../database.mjs';
import { HttpError, decodedSegment, roomRefusalReason } from './errors.mjs';
import { CORS_HEADERS, sendEmpty, sendError } from './replies.mjs';
import { route } from './routes.mjs';

const CLOSE_CODE = 4099; // the kit's code for a refused room connection

async function openRoom(context, socket, request, url) {
  // The client speaks first; what it says while its credentials are checked and the room loads
  // is kept for the room.
  const early = [];
  const keep = (data) => early.push(data);
  socket.on('message', keep);
  try {
    const roomId = decodedSegment(url.pathname.slice('/rooms/'.length));
    const caller = await callerOf(context, request, url.searchParams, { allowQueryToken: true });
    const generation = context.access.generation;
    const access = await roomAccess(context.pool, caller, roomId);
    const sessionId = url.searchParams.get('sessionId') || crypto.randomUUID();
    const userId = caller.kind === 'user' ? caller.userId : null;
    await context.rooms.connect(roomId, socket, {
      sessionId,
      isReadonly: access.access !== 'edit',
      meta: { kind: caller.kind, owner: access.owner, userId },
      early,
    });
    // An access change announced while this one was checked may not be in what was read.
    if (userId && context.access.generation !== generation) void context.access.recheck([userId]);
  } catch (error) {
    if (!(error instanceof HttpError)) console.error(`sync: opening a room failed: ${error.message}`);
    // While the database cannot be reached (a failover under way) the client is not refused: it
    // reconnects and tries again.
    if (isDatabaseUnavailable(error)) socket.close();
    else socket.close(CLOSE_CODE, roomRefusalReason(error));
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
