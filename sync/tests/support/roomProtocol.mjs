// A client of a canvas room speaking the room protocol directly (no store of its own), for tests
// and the benchmark: it connects with the canvas schema and hands over what the room sends.
import { randomUUID } from 'node:crypto';

import { getTlsyncProtocolVersion } from '@tldraw/sync-core';
import WebSocket from 'ws';

import { canvasSchema } from '../../src/rooms/schema.mjs';

/** Resolves with {socket, hello} (the room's connect reply, parsed) once connected; onText gets later messages. */
export function roomClient(url, onText = () => {}) {
  return new Promise((ready, fail) => {
    const socket = new WebSocket(url);
    const connectRequestId = randomUUID();
    socket.on('open', () =>
      socket.send(
        JSON.stringify({
          type: 'connect',
          connectRequestId,
          schema: canvasSchema.serialize(),
          protocolVersion: getTlsyncProtocolVersion(),
          lastServerClock: 0,
        }),
      ),
    );
    socket.on('error', fail);
    socket.on('close', (code, reason) => fail(new Error(`the room closed the connection: ${code} ${reason}`)));
    let connected = false;
    socket.on('message', (data) => {
      const text = data.toString();
      if (!connected && text.includes(connectRequestId)) {
        connected = true;
        ready({ socket, hello: JSON.parse(text) });
        return;
      }
      onText(text);
    });
  });
}

/** Pushes `diff` ({id: op}) and resolves with the room's answer to it ("commit", "rebase" …). */
export function pushDiff(socket, diff, clientClock) {
  return new Promise((answered) => {
    socket.on('message', function result(data) {
      const message = JSON.parse(data.toString());
      const entry = (message.type === 'data' ? message.data : [message]).find(
        (item) => item.type === 'push_result' && item.clientClock === clientClock,
      );
      if (!entry) return;
      socket.off('message', result);
      answered(entry.action);
    });
    socket.send(JSON.stringify({ type: 'push', clientClock, diff }));
  });
}

/** A colour card on the room's first page, a shape of the program's own with few props. */
export function colourCard(id, index, x = 0) {
  return {
    id,
    typeName: 'shape',
    type: 'reelmark-colour',
    x,
    y: 0,
    rotation: 0,
    index,
    parentId: 'page:page',
    isLocked: false,
    opacity: 1,
    meta: {},
    props: { color: '#E5484D', name: 'Key light', w: 200, h: 205 },
  };
}
