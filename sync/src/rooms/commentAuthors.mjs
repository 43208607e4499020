import { isDeepStrictEqual } from 'node:util';

// Who may write which comment record. The page fills in the author of what it posts, but a
// client can send any record, so the room checks each comment write against the connection's
// own identity: a comment and a reaction are written, edited and removed only by their author,
// a thread only by its creator, except that anyone who may comment resolves or reopens it.

/** The author id of a connection: the account id, or "guest:<guestId>" for a share guest. */
export function authorIdOf(meta) {
  const owner = meta?.owner;
  if (typeof owner !== 'string' || !owner) return null;
  return owner.startsWith('user:') ? owner.slice('user:'.length) : owner;
}

// A resolve or reopen changes nothing of the thread but its resolution, and a resolve names its
// resolver.
function onlyResolutionChanged(prev, next, author) {
  const { resolved: _prevResolved, ...prevRest } = prev;
  const { resolved, ...nextRest } = next;
  if (!isDeepStrictEqual(prevRest, nextRest)) return false;
  return resolved === null || resolved.by === author;
}

// An authorizer for a record whose author sits in `field`: the author never changes, and only
// the author writes the record.
function authoredBy(field, { othersMay = () => false } = {}) {
  return ({ session, type, prev, next }) => {
    const author = authorIdOf(session.meta);
    if (!author) return null;
    if (type === 'create') return next[field] === author ? next : null;
    if (type === 'delete') return prev[field] === author ? prev : null;
    if (next[field] !== prev[field]) return null;
    if (prev[field] === author || othersMay(prev, next, author)) return next;
    return null;
  };
}

export const commentAuthorizers = {
  'comment-thread': authoredBy('createdBy', { othersMay: onlyResolutionChanged }),
  comment: authoredBy('authorId'),
  'comment-reaction': authoredBy('userId'),
};
