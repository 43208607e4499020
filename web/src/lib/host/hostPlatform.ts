// Which host runs the page, as far as analytics and error reporting need to know it.
import { isDesktop, isNativeHosted } from "./host";
import { DESKTOP_ASSET_HOST, DESKTOP_ASSET_PORT } from "../deployment/serviceSettings";

// The desktop shell's local asset server.
export function isDesktopAssetOrigin(location: Pick<Location, "hostname" | "port">): boolean {
  return location.hostname === DESKTOP_ASSET_HOST && location.port === DESKTOP_ASSET_PORT;
}

export function analyticsPlatform(): "desktop" | "native_ios" | "web" {
  if (typeof window === "undefined") return "web";
  if (isDesktop() || isDesktopAssetOrigin(window.location)) return "desktop";
  if (isNativeHosted()) return "native_ios";
  return "web";
}
