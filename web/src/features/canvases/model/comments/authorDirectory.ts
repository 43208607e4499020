// Who wrote a comment, as its name, colour and picture: from the people on the canvas now, from
// the author entry each comment stores when it is posted, and from the current canvas user, a
// later source winning for the same author id.
export interface CommentAuthor {
  name: string;
  color?: string;
  image?: string;
}

export interface CanvasUser {
  id: string;
  name: string;
  color: string;
  imageUrl: string;
}

export interface LiveCollaborator {
  userId: string;
  userName: string;
  color: string;
}

export type AuthorEntry = readonly [authorId: string, author: CommentAuthor];

/** The meta key under which a comment keeps its author as they were when posting. */
export const STORED_AUTHOR_KEY = "reelmarkAuthor";

/** A kit user id as a comment author id: the account id, or "guest:<guestId>". */
export function authorIdOf(userId: string): string {
  return userId.startsWith("user:") ? userId.slice("user:".length) : userId;
}

const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value) && Object.getPrototypeOf(value) === Object.prototype;

/** The stored author of a comment's meta, or null unless it is a well-formed entry. */
export function storedAuthorOf(meta: unknown): CommentAuthor | null {
  if (!isPlainObject(meta)) return null;
  const entry = meta[STORED_AUTHOR_KEY];
  if (!isPlainObject(entry) || typeof entry.name !== "string") return null;
  if (entry.color !== undefined && typeof entry.color !== "string") return null;
  if (entry.image !== undefined && typeof entry.image !== "string") return null;
  return {
    name: entry.name,
    ...(entry.color !== undefined ? { color: entry.color } : {}),
    ...(entry.image !== undefined ? { image: entry.image } : {}),
  };
}

/** The author the current canvas user posts as. */
export function authorOfUser(user: CanvasUser): CommentAuthor {
  return { name: user.name || "Guest", ...(user.color ? { color: user.color } : {}), ...(user.imageUrl ? { image: user.imageUrl } : {}) };
}

export function liveAuthorEntries(collaborators: readonly LiveCollaborator[]): AuthorEntry[] {
  return collaborators.map((peer) => [authorIdOf(peer.userId), { name: peer.userName || "Guest", color: peer.color }] as const);
}

export function storedAuthorEntries(
  comments: ReadonlyArray<{ authorId: string; meta: unknown }>,
  colorOf: (authorId: string) => string,
): AuthorEntry[] {
  const entries: AuthorEntry[] = [];
  for (const comment of comments) {
    const stored = storedAuthorOf(comment.meta);
    if (stored) entries.push([comment.authorId, { ...stored, color: stored.color ?? colorOf(comment.authorId) }]);
  }
  return entries;
}

/** A list of entries as one text, sorted by author id: equal texts mean an equal directory source. */
export function authorEntriesKey(entries: readonly AuthorEntry[]): string {
  return JSON.stringify([...entries].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)));
}

/** The directory: live collaborators, then stored authors, then the current canvas user. */
export function buildAuthorDirectory(
  live: readonly AuthorEntry[],
  stored: readonly AuthorEntry[],
  current: CanvasUser | null,
): Map<string, CommentAuthor> {
  const directory = new Map<string, CommentAuthor>();
  for (const [id, author] of [...live, ...stored]) directory.set(id, author);
  if (current) directory.set(authorIdOf(current.id), authorOfUser(current));
  return directory;
}

/**
 * The meta a posted comment is stored again with: its own meta plus the current user's author
 * entry, or null when the comment is not the current user's (it is then left as it is).
 */
export function metaWithStoredAuthor(
  comment: { authorId: string; meta: unknown },
  current: CanvasUser | null,
): Record<string, unknown> | null {
  if (!current || comment.authorId !== authorIdOf(current.id)) return null;
  return { ...(isPlainObject(comment.meta) ? comment.meta : {}), [STORED_AUTHOR_KEY]: authorOfUser(current) };
}
