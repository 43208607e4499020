// The picture a shot card shows for its storyboard reference. Objects of the storyboard storage
// (a bare path, as the shot list stores them, or a storage reference) are signed; a board's files
// are used as they are, or signed when they sit in a private bucket. An address that stops loading
// (a signature run out) is signed once more; when that fails too, the picture counts as broken
// until the reference changes.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useState } from "react";

import { STORYBOARD_BUCKET } from "@/features/shotlist/model/storyboardPath";
import { getSignedStorageUrl, invalidateSignedUrl, resolvePrivateStorageRef } from "@/lib/storage/signedUrlCache";
import { parseStorageRef, storagePathInBucket } from "@/lib/storage/storageRef";

import { toSyncWorkerAssetUrl } from "../../data/canvasAssetStore";

function bucketOf(address: string): string | null {
  return storagePathInBucket(STORYBOARD_BUCKET, address) ? STORYBOARD_BUCKET : (parseStorageRef(address)?.bucket ?? null);
}

/** A loadable address of a storyboard reference: signed when it is a stored object. */
export function resolveStoryboardPicture(reference: string): Promise<string | null> {
  const address = toSyncWorkerAssetUrl(reference);
  return bucketOf(address) === STORYBOARD_BUCKET ? getSignedStorageUrl(STORYBOARD_BUCKET, address) : resolvePrivateStorageRef(address);
}

interface Retry {
  reference: string;
  state: "signing" | "retried" | "broken";
}

export function useStoryboardPicture(reference: string | null): { picture: string | null; onError: () => void } {
  const client = useQueryClient();
  const key = ["canvas-storyboard-image", reference];
  const resolved = useQuery({ queryKey: key, enabled: !!reference, queryFn: () => resolveStoryboardPicture(reference as string) });
  const [retry, setRetry] = useState<Retry | null>(null);
  // A new reference starts afresh.
  const current = retry?.reference === reference ? retry : null;
  const picture = !reference || (current && current.state !== "retried") ? null : (resolved.data ?? null);

  const onError = () => {
    if (!reference) return;
    if (current) {
      if (current.state === "retried") setRetry({ ...current, state: "broken" });
      return;
    }
    setRetry({ reference, state: "signing" });
    const address = toSyncWorkerAssetUrl(reference);
    const bucket = bucketOf(address);
    if (bucket) invalidateSignedUrl(bucket, address);
    void resolveStoryboardPicture(reference).then((url) => {
      if (url) client.setQueryData(key, url);
      setRetry((now) => (now?.reference === reference ? { reference, state: url ? "retried" : "broken" } : now));
    });
  };
  return { picture, onError };
}
