// Tokens for tests, signed with a backend's own secret (or deliberately not).
import { createHmac } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';

const base64url = (value) => Buffer.from(value).toString('base64url');

// An HS256 token over claims with the given key; header overrides the JOSE header.
export function signToken(claims, key, header = { alg: 'HS256', typ: 'JWT' }) {
  const unsigned = `${base64url(JSON.stringify(header))}.${base64url(JSON.stringify(claims))}`;
  const signature = createHmac('sha256', key).update(unsigned).digest('base64url');
  return `${unsigned}.${signature}`;
}

// A token with alg "none" and an empty signature.
export function unsignedToken(claims) {
  return `${base64url(JSON.stringify({ alg: 'none', typ: 'JWT' }))}.${base64url(JSON.stringify(claims))}.`;
}

// The token secret of a running backend's data directory.
export async function backendSecret(dataDir) {
  return (await readFile(join(dataDir, 'jwt_secret'), 'utf8')).trim();
}

export const nowSeconds = () => Math.floor(Date.now() / 1000);
