// Asset keys: paths under the asset folder, chosen or checked by the service. A document's assets
// lie under "whiteboard/<projectId>/<documentId>/" ("whiteboard/unscoped/<documentId>/" without
// a project), a project's under "whiteboard/<projectId>/", and what a signed-in user uploads
// outside any document under "whiteboard/users/<userId>/".
import { randomUUID } from 'node:crypto';

import { HttpError } from '../http/errors.mjs';

const SEGMENT = /^[A-Za-z0-9][A-Za-z0-9._-]{0,199}$/;

export function documentPrefix(projectId, documentId) {
  return projectId ? `whiteboard/${projectId}/${documentId}/` : `whiteboard/unscoped/${documentId}/`;
}

export const projectPrefix = (projectId) => `whiteboard/${projectId}/`;

export const userPrefix = (userId) => `whiteboard/users/${userId}/`;

/** Whether `key` is a well-formed key: segments of safe characters, none of them "." or "..". */
export function isValidKey(key) {
  if (typeof key !== 'string' || key.length > 1024) return false;
  const segments = key.split('/');
  return segments.every((segment) => SEGMENT.test(segment) && segment !== '.' && segment !== '..' && !segment.includes('..'));
}

export const newKey = (prefix) => `${prefix}${randomUUID()}`;

/**
 * The key a multipart upload writes: a proposed key under the caller's prefix is kept, a bare
 * file name is placed under it, anything else is refused.
 */
export function checkedUploadKey(proposed, prefix) {
  if (proposed === undefined || proposed === null || proposed === '') return newKey(prefix);
  if (typeof proposed !== 'string' || !isValidKey(proposed)) throw new HttpError(400, 'The asset key is not a valid key.');
  if (!proposed.includes('/')) return `${prefix}${proposed}`;
  if (!proposed.startsWith(prefix) || proposed.slice(prefix.length).includes('/')) {
    throw new HttpError(403, 'The asset key lies outside this document\u2019s folder.');
  }
  return proposed;
}
