// Signed URLs of private objects, cached per object variant until five minutes before they expire.
// Concurrent requests for one variant share one signing request; nothing here throws.
import { supabase } from "../backend/supabase";
import {
  imageTransformOf,
  isTransformableImagePath,
  variantSuffix,
  type ImageTransform,
  type NormalizedImageTransform,
} from "./imageTransform";
import { guestAuthForPath, signGuestDocumentAsset } from "./guestDocumentAssets";
import { ASSETS_BUCKET, PRIVATE_CANVAS_BUCKETS, SIGNED_URL_LIFETIME_SECONDS, SIGNED_URL_RENEWAL_MS } from "./limits";
import { parseStorageRef, storagePathInBucket } from "./storageRef";

export type Signer = (bucket: string, path: string, transform: NormalizedImageTransform | null) => Promise<string | null>;
type UrlListener = (url: string) => void;

interface Entry {
  url: string;
  expiresAt: number;
}

export function createSignedUrlCache(sign: Signer, now: () => number = Date.now) {
  const entries = new Map<string, Entry>();
  const pending = new Map<string, Promise<string | null>>();
  const variants = new Map<string, Map<string, NormalizedImageTransform | null>>();
  const listeners = new Map<string, Set<UrlListener>>();

  const store = (key: string, url: string) => entries.set(key, { url, expiresAt: now() + SIGNED_URL_LIFETIME_SECONDS * 1000 });

  function fresh(key: string): string | null {
    const entry = entries.get(key);
    return entry && now() <= entry.expiresAt - SIGNED_URL_RENEWAL_MS ? entry.url : null;
  }

  function variantOf(path: string, transform: ImageTransform | undefined): NormalizedImageTransform | null {
    return isTransformableImagePath(path) ? imageTransformOf(transform) : null;
  }

  async function signVariant(bucket: string, path: string, variant: NormalizedImageTransform | null): Promise<string | null> {
    const objectKey = `${bucket}/${path}`;
    const key = objectKey + variantSuffix(variant);
    try {
      if (variant) {
        const url = await sign(bucket, path, variant);
        if (url) {
          store(key, url);
          return url;
        }
      }
      const plain = await sign(bucket, path, null);
      if (!plain) return null;
      store(objectKey, plain);
      if (variant) store(key, plain);
      return plain;
    } catch {
      return null;
    }
  }

  function register(bucket: string, path: string, variant: NormalizedImageTransform | null): string {
    const objectKey = `${bucket}/${path}`;
    const suffix = variantSuffix(variant);
    let known = variants.get(objectKey);
    if (!known) variants.set(objectKey, (known = new Map()));
    known.set(suffix, variant);
    return objectKey + suffix;
  }

  async function get(bucket: string, reference: string | null | undefined, transform?: ImageTransform): Promise<string | null> {
    if (!reference) return null;
    const path = storagePathInBucket(bucket, reference);
    if (!path) return reference;
    const variant = variantOf(path, transform);
    const key = register(bucket, path, variant);
    const cached = fresh(key);
    if (cached) return cached;
    let request = pending.get(key);
    if (!request) {
      request = signVariant(bucket, path, variant).finally(() => pending.delete(key));
      pending.set(key, request);
    }
    return request;
  }

  function peek(bucket: string, reference: string | null | undefined, transform?: ImageTransform): string | null {
    if (!reference) return null;
    const path = storagePathInBucket(bucket, reference);
    if (!path) return reference;
    return fresh(`${bucket}/${path}${variantSuffix(variantOf(path, transform))}`);
  }

  function onChange(bucket: string, reference: string, listener: UrlListener, transform?: ImageTransform): () => void {
    const path = storagePathInBucket(bucket, reference);
    if (!path) return () => {};
    const key = register(bucket, path, variantOf(path, transform));
    let set = listeners.get(key);
    if (!set) listeners.set(key, (set = new Set()));
    set.add(listener);
    return () => set.delete(listener);
  }

  function knownVariants(bucket: string, path: string): Array<[string, NormalizedImageTransform | null]> {
    const known = new Map(variants.get(`${bucket}/${path}`));
    known.set("", null);
    return [...known];
  }

  async function refresh(bucket: string, reference: string): Promise<string | null> {
    const path = storagePathInBucket(bucket, reference);
    if (!path) return null;
    let plain: string | null = null;
    for (const [suffix, variant] of knownVariants(bucket, path)) {
      const key = `${bucket}/${path}${suffix}`;
      entries.delete(key);
      const url = await signVariant(bucket, path, variant);
      if (suffix === "") plain = url;
      if (url) for (const listener of [...(listeners.get(key) ?? [])]) listener(url);
    }
    return plain;
  }

  function invalidate(bucket: string, reference: string): void {
    const path = storagePathInBucket(bucket, reference);
    if (!path) return;
    for (const [suffix] of knownVariants(bucket, path)) entries.delete(`${bucket}/${path}${suffix}`);
  }

  return { get, peek, onChange, refresh, invalidate };
}

// A share-link guest has no session: the files of the document they opened are signed by the
// server function under their share auth (whole files only, no transformed variants).
const backendSigner: Signer = async (bucket, path, transform) => {
  const guest = bucket === ASSETS_BUCKET ? guestAuthForPath(path) : null;
  if (guest) return transform ? null : signGuestDocumentAsset(guest, path);
  const { data, error } = await supabase.storage
    .from(bucket)
    .createSignedUrl(path, SIGNED_URL_LIFETIME_SECONDS, transform ? { transform } : undefined);
  return error || !data?.signedUrl ? null : data.signedUrl;
};

const cache = createSignedUrlCache(backendSigner);

export const getSignedStorageUrl = cache.get;
export const peekSignedStorageUrl = cache.peek;
export const onSignedUrlChange = cache.onChange;
export const refreshSignedUrl = cache.refresh;
export const invalidateSignedUrl = cache.invalidate;

/** Signs references into the canvases' private buckets; anything else is returned as given. */
export async function resolvePrivateStorageRef(reference: string | null | undefined): Promise<string | null> {
  if (!reference) return null;
  const parsed = parseStorageRef(reference);
  if (!parsed || !(PRIVATE_CANVAS_BUCKETS as readonly string[]).includes(parsed.bucket)) return reference;
  return cache.get(parsed.bucket, reference);
}
