// The environment name error reports carry, from where the page is served.
import { isDesktopAssetOrigin } from "../host/hostPlatform";

export type ReportingEnvironment = "production" | "preview" | "development";

// The desktop framework's own asset scheme, where a web view serves the page without a server.
const DESKTOP_ASSET_SCHEME = "reelmark:";

export function reportingEnvironment(
  location: Pick<Location, "protocol" | "hostname" | "port">,
  publicAppHost: string,
  previewDomain: string,
): ReportingEnvironment {
  const host = location.hostname.toLowerCase();
  if (
    location.protocol === DESKTOP_ASSET_SCHEME ||
    isDesktopAssetOrigin(location) ||
    (publicAppHost !== "" && host === publicAppHost.toLowerCase())
  ) {
    return "production";
  }
  const preview = previewDomain.toLowerCase();
  if ((preview !== "" && (host === preview || host.endsWith(`.${preview}`))) || host.startsWith("beta.")) {
    return "preview";
  }
  return "development";
}
