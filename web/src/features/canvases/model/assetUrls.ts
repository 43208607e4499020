// Where a canvas asset is loaded from: stored asset addresses of the sync service (also those
// saved while it ran under another trusted host) are rewritten onto the configured service, and
// an image shown small uses its preview rendition.

export interface SyncHosts {
  /** The sync service's base URL, without a trailing slash. */
  base: string;
  /** Further deployments of the service: a host-name prefix and a domain suffix. */
  deploymentHost?: { prefix: string; suffix: string } | null;
}

const LOCAL_HOSTS = new Set(["localhost", "127.0.0.1"]);
const PREVIEW_HEADROOM = 1.15;
const DEFAULT_PREVIEW_EDGE = 640;

function parsed(url: string, relativeTo?: string): URL | null {
  try {
    return relativeTo ? new URL(url, relativeTo) : new URL(url);
  } catch {
    return null;
  }
}

export function originOf(url: string): string {
  return parsed(url)?.origin ?? url;
}

export function isTrustedSyncHost(url: URL, hosts: SyncHosts): boolean {
  if (url.origin === originOf(hosts.base) || LOCAL_HOSTS.has(url.hostname)) return true;
  const pattern = hosts.deploymentHost;
  return !!pattern && url.hostname.startsWith(pattern.prefix) && url.hostname.endsWith(pattern.suffix);
}

/** An "/assets/" address on a trusted host, moved onto the configured service; others unchanged. */
export function toSyncWorkerAssetUrl(url: string, hosts: SyncHosts): string {
  if (!url) return "";
  const address = parsed(url);
  if (!address || (address.protocol !== "http:" && address.protocol !== "https:")) return url;
  if (!isTrustedSyncHost(address, hosts) || !address.pathname.startsWith("/assets/")) return url;
  const rest = address.pathname.slice("/assets/".length);
  return rest ? `${hosts.base}/assets/${rest}` : url;
}

export interface ImageSourceChoice {
  src: string;
  w: number;
  h: number;
  previewSrc?: string | null;
  previewMaxEdge?: number | null;
  screenScale?: number;
  pixelRatio?: number;
}

/** The preview when it covers the on-screen size with 15 % headroom, else the full source. */
export function chooseImageSource(choice: ImageSourceChoice): string {
  const { src, w, h, previewSrc } = choice;
  if (!previewSrc) return src;
  const maxEdge = choice.previewMaxEdge || DEFAULT_PREVIEW_EDGE;
  const onScreen = Math.max(w, h) * (choice.screenScale ?? 1) * (choice.pixelRatio ?? 1);
  return onScreen <= PREVIEW_HEADROOM * maxEdge ? previewSrc : src;
}

/** Media that must load in anonymous cross-origin mode: the service's assets and backend files. */
export function isCanvasMediaCorsUrl(url: string, hosts: SyncHosts, backendHost: string, pageAddress: string): boolean {
  if (!url || url.startsWith("blob:") || url.startsWith("data:")) return false;
  const address = parsed(url, pageAddress);
  if (!address) return false;
  if (address.pathname.startsWith("/assets/") && isTrustedSyncHost(address, hosts)) return true;
  return address.host === backendHost && address.pathname.startsWith("/storage/v1/object/");
}
