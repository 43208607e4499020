// The service's HTTP endpoints.
import { completeUpload, createUpload, writePart } from '../assets/multipart.mjs';
import { purgeDocument, purgeProject, purgeUser } from '../assets/purge.mjs';
import { uploadScope } from '../assets/scope.mjs';
import { serveAsset } from '../assets/serve.mjs';
import { newKey } from '../assets/keys.mjs';
import { assetPath, indexAsset, writeAtomically } from '../assets/store.mjs';
import { storedContentType } from '../assets/types.mjs';
import { requirePurgeCaller, requireUser, roomAccess } from '../credentials.mjs';
import { HttpError, decodedSegment } from './errors.mjs';
import { readJson, sendEmpty, sendJson } from './replies.mjs';

const assetUrl = (context, key) => `${context.baseUrl}/assets/${key}`;

// One request body written as a new asset under the caller's folder.
async function storeUpload(context, request, scope, contentType) {
  const key = newKey(scope.prefix);
  const path = assetPath(context.config.assetsDir, key);
  const byteSize = await writeAtomically(path, [() => request], scope.limit);
  await indexAsset(context.pool, {
    key,
    projectId: scope.projectId,
    documentId: scope.documentId,
    contentType,
    byteSize,
    owner: scope.owner,
  });
  return key;
}

const KICK_REASONS = new Set(['access_revoked', 'permission_changed']);

async function kick(context, request, query, roomId) {
  const userId = await requireUser(context, request, query);
  const { access } = await roomAccess(context.pool, { kind: 'user', userId }, roomId);
  if (access !== 'edit') throw new HttpError(403, 'Only those who manage this document\u2019s share links may remove its guests.');
  const reason = query.get('reason') ?? '';
  if (!KICK_REASONS.has(reason)) throw new HttpError(400, 'reason must be access_revoked or permission_changed.');
  await context.kicks.kick(roomId, reason);
}

// Each step of a multipart upload, given the caller's upload scope for the named document.
const MULTIPART = {
  create: async (context, scope, request) => createUpload(context.config, scope, await readJson(request)),
  part: (context, scope, request, query) => writePart(context.config, scope, query, request),
  complete: async (context, scope, request) => ({
    url: assetUrl(context, await completeUpload(context, scope, await readJson(request))),
  }),
};

/** Answers one request; throws HttpError for a refused one. */
export async function route(context, request, response, url) {
  const { pathname, searchParams: query } = url;
  const segments = pathname.split('/').slice(1);
  const method = request.method;

  if (segments[0] === 'assets' && (method === 'GET' || method === 'HEAD') && segments.length > 1) {
    return serveAsset(context, request, response, decodedSegment(segments.slice(1).join('/')));
  }
  if (method !== 'POST') throw new HttpError(405, 'This address takes no such request.');

  if (segments[0] === 'rooms' && segments.length === 3 && segments[2] === 'kick') {
    await kick(context, request, query, decodedSegment(segments[1]));
    return sendEmpty(response, 204);
  }
  if (segments[0] !== 'assets') throw new HttpError(404, 'No such address.');

  if (segments[1] === 'upload-multipart' && segments.length === 3 && Object.hasOwn(MULTIPART, segments[2])) {
    const scope = await uploadScope(context, request, query, query.get('documentId'));
    return sendJson(response, 200, await MULTIPART[segments[2]](context, scope, request, query));
  }
  if (segments.length !== 2) throw new HttpError(404, 'No such address.');
  switch (segments[1]) {
    case 'upload': {
      const documentId = query.get('documentId');
      if (!documentId || !query.get('projectId')) throw new HttpError(400, 'projectId and documentId are required.');
      const scope = await uploadScope(context, request, query, documentId);
      const key = await storeUpload(
        context,
        request,
        scope,
        storedContentType(query.get('contentType') ?? request.headers['content-type']),
      );
      return sendJson(response, 200, { url: assetUrl(context, key) });
    }
    case 'purge-project':
      return sendJson(response, 200, await purgeProject(context, await requirePurgeCaller(context, request, query), query));
    case 'purge-document':
      return sendJson(response, 200, await purgeDocument(context, await requirePurgeCaller(context, request, query), query));
    case 'purge-user':
      return sendJson(response, 200, await purgeUser(context, await requirePurgeCaller(context, request, query), query));
    default: {
      const scope = await uploadScope(context, request, query, decodedSegment(segments[1]));
      const key = await storeUpload(context, request, scope, storedContentType(request.headers['content-type']));
      return sendJson(response, 200, { key });
    }
  }
}
