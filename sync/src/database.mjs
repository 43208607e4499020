// The connection pool to the backend's PostgreSQL: the embedded cluster's socket in the data
// directory, or the database the backend was given.
import pg from 'pg';

/** Where the database is, for a pool or a single connection. */
export function connectionSettings(config) {
  return config.databaseUrl
    ? { connectionString: config.databaseUrl }
    : { host: config.socketDir, port: 5432, database: 'postgres', user: 'postgres' };
}

export function openDatabase(config) {
  const pool = new pg.Pool({ ...connectionSettings(config), max: 8 });
  pool.on('error', (error) => console.error(`sync: database connection failed: ${error.message}`));
  return pool;
}

// Runs `work(client)` in one transaction in which the database's access functions answer for
// `userId` (as the backend's table API does for a request with that user's token).
export async function asUser(pool, userId, work) {
  const client = await pool.connect();
  try {
    await client.query('begin');
    await client.query("select pg_catalog.set_config('request.jwt.claim.sub', $1, true)", [userId ?? '']);
    const result = await work(client);
    await client.query('commit');
    return result;
  } catch (error) {
    await client.query('rollback').catch(() => {});
    throw error;
  } finally {
    client.release();
  }
}
