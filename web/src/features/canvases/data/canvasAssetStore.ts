// The asset store every live canvas gives the kit: files go to the sync service, stored
// references resolve to addresses the page can load.
import type { TLAsset, TLAssetContext, TLAssetStore } from "tldraw";

import { uploadSyncAsset, uploadSyncImageAsset } from "@/lib/canvas/syncAssets";
import { BACKEND_URL, SYNC_WORKER_URL } from "@/lib/deployment/buildSettings";
import { resolvePrivateStorageRef } from "@/lib/storage/signedUrlCache";

import { chooseImageSource, isCanvasMediaCorsUrl as isCorsUrl, toSyncWorkerAssetUrl as rewrite, type SyncHosts } from "../model/assetUrls";

const HOSTS: SyncHosts = { base: SYNC_WORKER_URL };

export const toSyncWorkerAssetUrl = (url: string) => rewrite(url, HOSTS);

function backendHost(): string {
  try {
    return new URL(BACKEND_URL).host;
  } catch {
    return "";
  }
}

export const isCanvasMediaCorsUrl = (url: string) => isCorsUrl(url, HOSTS, backendHost(), location.href);

export async function resolveCanvasAssetUrl(asset: TLAsset, context: Partial<TLAssetContext> = {}): Promise<string | null> {
  const props = asset.props as { src?: string | null; w?: number; h?: number };
  const meta = asset.meta as { reelmarkPreviewSrc?: unknown; reelmarkPreviewMaxEdge?: unknown };
  let source = props.src ?? "";
  if (asset.type === "image" && source) {
    source = chooseImageSource({
      src: source,
      w: props.w ?? 0,
      h: props.h ?? 0,
      previewSrc: typeof meta.reelmarkPreviewSrc === "string" ? meta.reelmarkPreviewSrc : null,
      previewMaxEdge: typeof meta.reelmarkPreviewMaxEdge === "number" ? meta.reelmarkPreviewMaxEdge : null,
      screenScale: context.steppedScreenScale ?? 1,
      pixelRatio: context.dpr ?? 1,
    });
  }
  if (!source) return null;
  return resolvePrivateStorageRef(toSyncWorkerAssetUrl(source));
}

export function createCanvasAssetStore(projectId: string | null, documentId: string): TLAssetStore {
  return {
    async upload(asset, file, signal) {
      if (asset.type === "image" && file.type !== "image/gif") return uploadSyncImageAsset(projectId, documentId, file, signal);
      return { src: await uploadSyncAsset(projectId, documentId, file, { signal }) };
    },
    resolve: resolveCanvasAssetUrl,
  };
}
