// The connection pool to the backend's PostgreSQL: the embedded cluster's socket in the data
// directory, or the database the backend was given. The address may list several hosts with
// target_session_attrs (read-write finds the primary after a failover); a lost connection is
// replaced by the next query, so the service goes on without a restart.
import postgres from 'postgres';

const EMBEDDED_PORT = 5432;

// Failures to reach the database rather than of a statement: a connection lost, refused or timed
// out, the server shutting down, or a server that no longer takes writes (a failover under way).
const CONNECTION_FAILURES = new Set([
  'CONNECTION_CLOSED',
  'CONNECTION_ENDED',
  'CONNECTION_DESTROYED',
  'CONNECT_TIMEOUT',
  'ECONNREFUSED',
  'ECONNRESET',
  'ENOENT',
  'EPIPE',
  'ETIMEDOUT',
  'EHOSTUNREACH',
]);
const UNAVAILABLE_STATES = new Set(['57P01', '57P02', '57P03', '25006']);

/** Whether `error` says the database could not be reached for now (a retry may succeed). */
export function isDatabaseUnavailable(error) {
  const code = error?.code;
  return typeof code === 'string' && (CONNECTION_FAILURES.has(code) || UNAVAILABLE_STATES.has(code) || code.startsWith('08'));
}

// After each failed attempt to reach the database the client library waits longer before the
// next, by default up to 20 s: after a long outage, rooms would stay refused that long once the
// database is back. The waits grow the same way here but stop at a second.
const LONGEST_RECONNECT_WAIT_S = 1;

/** Seconds to wait before attempt `retries` + 1 to reach the database. */
function reconnectWait(retries) {
  return (0.5 + Math.random() / 2) * Math.min(3 ** retries / 100, LONGEST_RECONNECT_WAIT_S);
}

// The client library's settings for `config`; `name` names the connections in the database's
// list of sessions.
function clientSettings(config, name, max) {
  const common = { max, onnotice: false, backoff: reconnectWait, connection: { application_name: name } };
  if (config.databaseUrl) return [config.databaseUrl, common];
  return [{ ...common, host: config.socketDir, port: EMBEDDED_PORT, database: 'postgres', username: 'postgres' }];
}

// What the service's modules run their statements on: one pool, or one transaction of it.
function statements(sql) {
  return {
    /** Runs one parameterised statement: {rows, rowCount}. */
    async query(text, params = []) {
      const result = await sql.unsafe(text, params);
      return { rows: [...result], rowCount: result.count };
    },
  };
}

export function openDatabase(config, { name = 'reelmark-sync', max = 8 } = {}) {
  const sql = postgres(...clientSettings(config, name, max));
  return {
    ...statements(sql),
    /** Runs `work` with the statements of one transaction, committed when `work` resolves. */
    transaction: (work) => sql.begin((tx) => work(statements(tx))),
    /**
     * Listens to `channel` on a connection of its own. `onListening` runs each time the channel
     * is heard, again after a lost connection is replaced; `onLost` gets each failure meanwhile.
     */
    listen: (channel, onNotification, onListening, onLost) => sql.listen(channel, onNotification, onListening, onLost),
    end: () => sql.end({ timeout: 5 }),
  };
}

// Runs `work(client)` in one transaction in which the database's access functions answer for
// `userId` (as the backend's table API does for a request with that user's token).
export function asUser(pool, userId, work) {
  return pool.transaction(async (client) => {
    await client.query("select pg_catalog.set_config('request.jwt.claim.sub', $1, true)", [userId ?? '']);
    return work(client);
  });
}
