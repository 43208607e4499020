// Signed, card-sized URLs of document thumbnails, shared with the page's signed URL cache.
import { useEffect, useState } from "react";

import { ASSETS_BUCKET } from "../limits";
import { getSignedStorageUrl, invalidateSignedUrl, peekSignedStorageUrl } from "../signedUrlCache";
import type { ImageTransform } from "../imageTransform";

const CARD: ImageTransform = { width: "card", height: 400 };
const listeners = new Map<string, Set<(url: string) => void>>();

export function getCachedDocumentThumbUrl(path: string): string | null {
  return peekSignedStorageUrl(ASSETS_BUCKET, path, CARD);
}

export function resolveDocumentThumbUrl(path: string): Promise<string | null> {
  return getSignedStorageUrl(ASSETS_BUCKET, path, CARD);
}

// Waits for the browser to have the image, so a card never flashes empty when it switches.
function preload(url: string): Promise<void> {
  if (typeof Image === "undefined") return Promise.resolve();
  return new Promise((resolve) => {
    const image = new Image();
    image.onload = image.onerror = () => resolve();
    image.src = url;
  });
}

export async function refreshDocumentThumbUrl(path: string): Promise<string | null> {
  invalidateSignedUrl(ASSETS_BUCKET, path);
  const url = await resolveDocumentThumbUrl(path);
  if (!url) return null;
  await preload(url);
  for (const listener of [...(listeners.get(path) ?? [])]) listener(url);
  return url;
}

export function useThumbnailUrl(path: string | null | undefined): string | null {
  const [url, setUrl] = useState<string | null>(() => (path ? getCachedDocumentThumbUrl(path) : null));

  useEffect(() => {
    if (!path) {
      setUrl(null);
      return;
    }
    let live = true;
    const set = listeners.get(path) ?? new Set();
    listeners.set(path, set);
    const listener = (next: string) => setUrl(next);
    set.add(listener);
    const cached = getCachedDocumentThumbUrl(path);
    setUrl(cached);
    if (!cached) void resolveDocumentThumbUrl(path).then((next) => live && setUrl(next));
    return () => {
      live = false;
      set.delete(listener);
    };
  }, [path]);

  return url;
}
