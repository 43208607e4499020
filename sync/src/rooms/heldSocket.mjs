// A room connection's socket that holds outgoing messages back until the room state they
// reflect is in the room's change log (changeLog.mjs): no client hears of a change that a crash
// of the service could still undo, neither its author's "commit" nor anyone else's copy.

/**
 * `socket` (a `ws` socket) as the room sees it: messages leave in order, each once the room's
 * state at the time it was sent is in `log`; while nothing waits they leave at once.
 */
export function heldSocket(socket, log) {
  let queue = Promise.resolve();
  let held = 0;
  return {
    get readyState() {
      return socket.readyState;
    },
    addEventListener: (type, listener) => socket.addEventListener(type, listener),
    removeEventListener: (type, listener) => socket.removeEventListener(type, listener),
    close: (code, reason) => socket.close(code, reason),
    send(data) {
      const stored = log.stored();
      if (!stored && held === 0) {
        socket.send(data);
        return;
      }
      held += 1;
      queue = queue
        .then(() => stored)
        .then(() => {
          held -= 1;
          if (socket.readyState === socket.OPEN) socket.send(data);
        });
    },
  };
}
