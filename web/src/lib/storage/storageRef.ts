// Stored file references: `supabase://<bucket>/<path>`, a storage URL of the backend, or a bare
// object path, all resolved to a bucket and an object path.
export interface StorageObject {
  bucket: string;
  path: string;
}

const STORAGE_URL_PREFIXES = [
  "/storage/v1/object/public/",
  "/storage/v1/render/image/public/",
  "/storage/v1/object/sign/",
  "/storage/v1/object/authenticated/",
  "/storage/v1/render/image/authenticated/",
];

function decode(text: string): string | null {
  try {
    return decodeURIComponent(text);
  } catch {
    return null;
  }
}

function split(rest: string): StorageObject | null {
  const slash = rest.indexOf("/");
  if (slash <= 0) return null;
  const bucket = decode(rest.slice(0, slash));
  const path = decode(rest.slice(slash + 1));
  return bucket && path ? { bucket, path } : null;
}

/** The bucket and path of a `supabase://` reference or a storage URL; null for anything else. */
export function parseStorageRef(reference: string): StorageObject | null {
  const scheme = /^supabase:\/\//i.exec(reference);
  if (scheme) return split(reference.slice(scheme[0].length));
  if (!/^https?:\/\//i.test(reference)) return null;
  let url: URL;
  try {
    url = new URL(reference);
  } catch {
    return null;
  }
  const prefix = STORAGE_URL_PREFIXES.find((p) => url.pathname.startsWith(p));
  return prefix ? split(url.pathname.slice(prefix.length)) : null;
}

/** The object path a reference names in the given bucket, or null when it names none there. */
export function storagePathInBucket(bucket: string, reference: string): string | null {
  const parsed = parseStorageRef(reference);
  if (parsed) return parsed.bucket === bucket ? parsed.path : null;
  if (/^[a-z][a-z0-9+.-]*:/i.test(reference) || reference.startsWith("//")) return null;
  const path = reference.replace(/^\/+/, "");
  return path || null;
}
