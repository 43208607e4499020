// Ports for test servers that are named to others before they listen, or that must come back on
// the same port after a restart. The kernel gives outgoing connections their local ports from its
// ephemeral range, and on a busy machine one of them can take such a port in between; below that
// range only programs that choose a port on purpose take one, and they check first.
import { readFileSync } from 'node:fs';
import { createServer } from 'node:net';

const LOWEST = 10000;

function ephemeralPortsStart() {
  try {
    return Number(readFileSync('/proc/sys/net/ipv4/ip_local_port_range', 'utf8').trim().split(/\s+/)[0]);
  } catch {
    return 32768;
  }
}

function portIsFree(port) {
  return new Promise((answer) => {
    const server = createServer();
    server.once('error', () => answer(false));
    server.listen(port, '127.0.0.1', () => server.close(() => answer(true)));
  });
}

/** Whether every one of `ports` is free. */
export async function portsAreFree(ports) {
  const free = await Promise.all(ports.map(portIsFree));
  return free.every(Boolean);
}

/**
 * The first port of a free block below the ephemeral range: `size` ports from it, aligned to
 * `size`, of which those at `offsets` (all by default) must be free.
 */
export async function freePortBlock(size, offsets = Array.from({ length: size }, (_, i) => i)) {
  const blocks = Math.floor((ephemeralPortsStart() - LOWEST) / size);
  if (blocks < 1) throw new Error(`no block of ${size} loopback ports below the ephemeral range`);
  for (let attempt = 0; attempt < 200; attempt++) {
    const base = LOWEST + size * Math.floor(Math.random() * blocks);
    if (await portsAreFree(offsets.map((offset) => base + offset))) return base;
  }
  throw new Error(`no free block of ${size} loopback ports below the ephemeral range`);
}

/** A free port below the ephemeral range. */
export const freeStablePort = () => freePortBlock(1);
