// Which host runs the page, as far as analytics and error reporting need to know it.
import { DESKTOP_ASSET_HOST, DESKTOP_ASSET_PORT } from "./serviceSettings";

// The desktop shell's local asset server.
export function isDesktopAssetOrigin(location: Pick<Location, "hostname" | "port">): boolean {
  return location.hostname === DESKTOP_ASSET_HOST && location.port === DESKTOP_ASSET_PORT;
}

// The native Apple host is recognised only by its own message handler being present.
function hasNativeShellHandler(): boolean {
  const webkit = (window as { webkit?: { messageHandlers?: Record<string, unknown> } }).webkit;
  return webkit?.messageHandlers?.["reelmarkShell"] !== undefined;
}

export function analyticsPlatform(): "desktop" | "native_ios" | "web" {
  if (typeof window === "undefined") return "web";
  if (isDesktopAssetOrigin(window.location)) return "desktop";
  if (hasNativeShellHandler()) return "native_ios";
  return "web";
}
