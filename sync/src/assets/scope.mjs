// Where a caller may put assets for a request and how much: under the document's folder for a
// caller who may edit the document, or the signed-in user's own folder when no document is
// named; at most one asset's limit and what is left of the project's quota.
import { callerOf, roomAccess } from '../credentials.mjs';
import { HttpError } from '../http/errors.mjs';
import { documentPrefix, userPrefix } from './keys.mjs';
import { projectBytes } from './store.mjs';

export async function uploadScope(context, request, query, documentId) {
  const { config, pool } = context;
  const caller = await callerOf(context, request, query);
  if (!documentId || documentId === 'anon') {
    if (caller?.kind !== 'user') throw new HttpError(401, 'Sign in to upload without a document.');
    return {
      prefix: userPrefix(caller.userId),
      projectId: null,
      documentId: null,
      owner: `user:${caller.userId}`,
      limit: config.maxAssetBytes,
    };
  }
  const access = await roomAccess(pool, caller, documentId);
  if (access.access !== 'edit') throw new HttpError(403, 'This canvas is view only.');
  const projectId = query.get('projectId');
  if (projectId && projectId !== access.projectId) throw new HttpError(400, 'The project does not match the document.');
  let limit = config.maxAssetBytes;
  if (access.projectId) {
    const left = config.projectQuotaBytes - (await projectBytes(pool, access.projectId));
    if (left <= 0) throw new HttpError(413, 'This project has used all of its storage for canvas files.');
    limit = Math.min(limit, left);
  }
  return { prefix: documentPrefix(access.projectId, documentId), projectId: access.projectId, documentId, owner: access.owner, limit };
}
