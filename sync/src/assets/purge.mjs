// Purges: removing the stored assets of a deleted document or project, or the own folder of an
// erased account. A purge runs only once the row is gone and only for the person who deleted it
// (the deletion logs say who) or for the backend, which removes the projects and documents of
// workspaces it removed for good and what an account's erasure left; it
// walks the index a page of keys at a time and answers `truncated` when keys are left for
// another call.
import { rm } from 'node:fs/promises';

import { HttpError } from '../http/errors.mjs';
import { documentPrefix, projectPrefix, userPrefix } from './keys.mjs';
import { assetPath } from './store.mjs';

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;

function requireId(name, value) {
  if (!value || !UUID.test(value)) throw new HttpError(400, `${name} must be an id.`);
  return value;
}

// Removes the keys under `prefixes`, page by page.
async function purgePrefixes(context, prefixes) {
  const { config, pool } = context;
  const reply = { attempted: 0, removed: 0, survivors: [], errors: [], truncated: false };
  for (const prefix of prefixes) {
    let after = '';
    for (let page = 0; ; page += 1) {
      const { rows } = await pool.query(
        `select key from reelmark_sync.assets
         where pg_catalog.starts_with(key, $1) and key > $2 order by key limit $3`,
        [prefix, after, config.purgePageSize],
      );
      if (!rows.length) break;
      if (page === config.purgePages) {
        reply.truncated = true;
        return reply;
      }
      for (const { key } of rows) {
        reply.attempted += 1;
        try {
          await rm(assetPath(config.assetsDir, key), { force: true });
          await pool.query('delete from reelmark_sync.assets where key = $1', [key]);
          reply.removed += 1;
        } catch (error) {
          reply.survivors.push(key);
          reply.errors.push(`${key}: ${error.message}`);
        }
      }
      after = rows[rows.length - 1].key;
    }
  }
  return reply;
}

// `caller` is {kind: "service"} or {kind: "user", userId}.
export async function purgeDocument(context, caller, query) {
  const { pool, rooms } = context;
  const documentId = requireId('documentId', query.get('documentId'));
  const live = await pool.query('select 1 from public.documents where id = $1', [documentId]);
  if (live.rowCount) throw new HttpError(409, 'The document still exists; delete it before purging its files.');
  const service = caller.kind === 'service';
  const { rows } = await pool.query(
    `select project_id from public.document_deletion_log
     where document_id = $1 and ($2::boolean or deleted_by = $3) order by created_at desc limit 1`,
    [documentId, service, service ? null : caller.userId],
  );
  if (!rows.length) {
    if (service) throw new HttpError(404, 'No deleted document has this id.');
    throw new HttpError(403, 'Only the person who deleted this document may purge its files.');
  }
  const projectId = rows[0].project_id;
  const given = query.get('projectId');
  if (given && given !== projectId) throw new HttpError(400, 'The project does not match the deleted document.');
  await rooms.discard([documentId]);
  const prefixes = [documentPrefix(projectId, documentId)];
  if (projectId) prefixes.push(documentPrefix(null, documentId));
  return purgePrefixes(context, prefixes);
}

// `caller` is {kind: "service"} or {kind: "user", userId}.
export async function purgeProject(context, caller, query) {
  const { pool, rooms } = context;
  const projectId = requireId('projectId', query.get('projectId'));
  const live = await pool.query('select 1 from public.projects where id = $1', [projectId]);
  if (live.rowCount) throw new HttpError(409, 'The project still exists; delete it before purging its files.');
  if (caller.kind !== 'service') {
    const deleted = await pool.query('select 1 from public.project_deletion_log where project_id = $1 and deleted_by = $2 limit 1', [
      projectId,
      caller.userId,
    ]);
    if (!deleted.rowCount) throw new HttpError(403, 'Only the person who deleted this project may purge its files.');
  }
  const { rows } = await pool.query('select document_id::text as room from public.document_deletion_log where project_id = $1', [
    projectId,
  ]);
  await rooms.discard(rows.map((row) => row.room));
  return purgePrefixes(context, [projectPrefix(projectId)]);
}

// Only the backend purges an account's own folder, once the account is erased.
export async function purgeUser(context, caller, query) {
  const { pool } = context;
  const userId = requireId('userId', query.get('userId'));
  if (caller.kind !== 'service') throw new HttpError(403, 'Only the server purges the folder of an erased account.');
  const live = await pool.query('select 1 from auth.users where id = $1', [userId]);
  if (live.rowCount) throw new HttpError(409, 'The account still exists; erase it before purging its folder.');
  return purgePrefixes(context, [userPrefix(userId)]);
}
