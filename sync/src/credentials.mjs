// Who is calling: a signed-in user (the backend's access token, as a bearer header or, for a
// room's websocket, the `token` query parameter), a share guest (the `share` and `guest` query
// parameters) or, for purges, the backend itself (a service token), and what that caller may
// do with one room.
import { jwtVerify } from 'jose';

import { asUser } from './database.mjs';
import { HttpError } from './http/errors.mjs';

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;

// A verified access token's user id; refuses a bad signature, an expired token, any token that
// is not a signed-in user's (the public and service keys) and one whose session has ended (signed
// out or revoked), as the backend does.
export async function verifyAccessToken({ config, pool }, token) {
  let payload;
  try {
    ({ payload } = await jwtVerify(token, config.jwtSecret, { algorithms: ['HS256'] }));
  } catch {
    throw new HttpError(401, 'The access token is not valid.');
  }
  if (payload.role !== 'authenticated' || typeof payload.sub !== 'string' || !UUID.test(payload.sub)) {
    throw new HttpError(401, 'The access token is not a signed-in user\u2019s.');
  }
  if (typeof payload.exp !== 'number') throw new HttpError(401, 'The access token has no expiry.');
  if (typeof payload.session_id !== 'string' || !UUID.test(payload.session_id))
    throw new HttpError(401, 'The access token has no session.');
  const { rowCount } = await pool.query('select 1 from auth.sessions where id = $1 and user_id = $2', [payload.session_id, payload.sub]);
  if (!rowCount) throw new HttpError(401, 'The session of this access token has ended.');
  return payload.sub;
}

// Whether `token` is a service token the backend signed (its service role, with an expiry).
async function isServiceToken({ config }, token) {
  try {
    const { payload } = await jwtVerify(token, config.jwtSecret, { algorithms: ['HS256'] });
    return payload.role === 'service_role' && typeof payload.exp === 'number';
  } catch {
    return false;
  }
}

function bearerToken(request) {
  const header = request.headers.authorization ?? '';
  const match = /^Bearer\s+(\S+)$/i.exec(header);
  return match ? match[1] : null;
}

/**
 * The caller of a request: {kind: "user", userId} or {kind: "guest", shareToken, guestSecret},
 * or null for none. `allowQueryToken` admits the `token` query parameter (websockets cannot
 * send headers).
 */
export async function callerOf(context, request, query, { allowQueryToken = false } = {}) {
  const share = query.get('share');
  const guest = query.get('guest');
  if (share || guest) {
    if (!share || !guest) throw new HttpError(401, 'A share link needs both its token and the guest id.');
    return { kind: 'guest', shareToken: share, guestSecret: guest };
  }
  const token = bearerToken(request) ?? (allowQueryToken ? query.get('token') : null);
  if (!token) return null;
  return { kind: 'user', userId: await verifyAccessToken(context, token) };
}

/**
 * The caller of a purge: {kind: "service"} for the backend's own service token (it removes the
 * files of workspaces it removed for good), else {kind: "user", userId}; throws 401 for anyone else.
 */
export async function requirePurgeCaller(context, request, query) {
  const token = bearerToken(request);
  if (token && (await isServiceToken(context, token))) return { kind: 'service' };
  return { kind: 'user', userId: await requireUser(context, request, query) };
}

export async function requireUser(context, request, query) {
  const caller = await callerOf(context, request, query);
  if (caller?.kind !== 'user') throw new HttpError(401, 'Sign in to do this.');
  return caller.userId;
}

/**
 * What `caller` may do in room `room`: {access: "edit" | "view", projectId, owner} where owner
 * names the caller for upload ids ("user:<id>" or "guest:<id>"). Throws 401 without a caller,
 * 404 for a room that does not exist, 403 without access.
 */
export async function roomAccess(pool, caller, room) {
  if (!caller) throw new HttpError(401, 'Sign in or open a share link to use this canvas.');
  if (caller.kind === 'user') {
    const { access, project_id: projectId } = await asUser(pool, caller.userId, async (client) => {
      const { rows } = await client.query('select access, project_id from reelmark_sync.room_access($1)', [room]);
      return rows[0];
    });
    if (access === 'missing') throw new HttpError(404, 'This canvas does not exist.');
    if (access !== 'edit' && access !== 'view') throw new HttpError(403, 'You do not have access to this canvas.');
    return { access, projectId, owner: `user:${caller.userId}`, guestId: null };
  }
  if (!UUID.test(room)) throw new HttpError(403, 'This share link does not open this canvas.');
  const { rows } = await pool.query('select permission, guest_id, project_id from reelmark_sync.share_access($1, $2, $3)', [
    room,
    caller.shareToken,
    caller.guestSecret,
  ]);
  if (!rows.length) throw new HttpError(403, 'This share link is no longer valid.');
  const { permission, guest_id: guestId, project_id: projectId } = rows[0];
  return { access: permission === 'edit' ? 'edit' : 'view', projectId, owner: `guest:${guestId}`, guestId };
}
