// Where project covers live in storage, and which stored covers belong to whom: a cover is only
// ever deleted by the user who uploaded it, for the project it was uploaded to.

export const COVER_BUCKET = "project-covers";
export const COVER_PUBLIC_PREFIX = `/storage/v1/object/public/${COVER_BUCKET}/`;

const UNSAFE_NAME_CHARACTERS = /[/\\#?%\u0000-\u001f\u007f]/g;

export function sanitiseCoverFileName(name: string): string {
  return name.replace(UNSAFE_NAME_CHARACTERS, "_").trim() || "cover";
}

export function coverObjectKey(userId: string, projectId: string, uploadedAtMs: number, fileName: string): string {
  return `${userId}/${projectId}/${uploadedAtMs}-${sanitiseCoverFileName(fileName)}`;
}

const UPLOADED_NAME = /^\d{10,}-[^/\\]+$/;

function decoded(segment: string): string | null {
  try {
    return decodeURIComponent(segment);
  } catch {
    return null;
  }
}

/** The object key of a cover URL when it is this user's upload for this project, else null. */
export function ownCoverKey(url: string | null | undefined, userId: string, projectId: string): string | null {
  if (!url) return null;
  let parsed: URL;
  try {
    parsed = new URL(url);
  } catch {
    return null;
  }
  if (parsed.protocol !== "http:" && parsed.protocol !== "https:") return null;
  if (!parsed.pathname.startsWith(COVER_PUBLIC_PREFIX)) return null;
  const segments = parsed.pathname.slice(COVER_PUBLIC_PREFIX.length).split("/");
  if (segments.length !== 3) return null;
  const [owner, project, name] = segments.map(decoded);
  if (owner !== userId || project !== projectId || name === null || name === undefined || !UPLOADED_NAME.test(name)) return null;
  return `${owner}/${project}/${name}`;
}
