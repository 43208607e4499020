// Settings of the page's outside services: the serving deployment's, else the build's. An empty
// value switches its service off: the page then sends nothing anywhere and the feature is
// quietly absent.
import { deploymentSetting } from "./deploymentSettings";

const env = import.meta.env;

function setting(value: unknown): string {
  return typeof value === "string" ? value.trim() : "";
}

export const serviceSettings = {
  // Product analytics: project key, the product's proxy host, the service's own UI host.
  analyticsKey: deploymentSetting("analyticsKey") || setting(env.VITE_ANALYTICS_KEY),
  analyticsHost: deploymentSetting("analyticsHost") || setting(env.VITE_ANALYTICS_HOST),
  analyticsUiHost: deploymentSetting("analyticsUiHost") || setting(env.VITE_ANALYTICS_UI_HOST),
  // The canvas kit's CDN host, whose asset-fetch errors are noise.
  canvasCdnHost: setting(env.VITE_CANVAS_CDN_HOST),
  // The product's parent domain (for deleting analytics cookies set on it).
  productDomain: setting(env.VITE_PRODUCT_DOMAIN),
  // Error reporting ingest address (DSN).
  errorReportingDsn: setting(env.VITE_ERROR_REPORTING_DSN),
  // Host of the public web application and the static host's preview domain.
  publicAppHost: setting(env.VITE_PUBLIC_APP_HOST),
  previewDomain: setting(env.VITE_PREVIEW_DOMAIN),
  // The schedule's place and weather services: the public geocoder's search address, the daily
  // forecast and climate hosts, and the map pages a location shows.
  geocoderUrl: setting(env.VITE_GEOCODER_URL),
  weatherUrl: setting(env.VITE_WEATHER_URL),
  climateUrl: setting(env.VITE_CLIMATE_URL),
  // The recorded-weather host (past dates) and the reverse geocoder that names a position.
  weatherArchiveUrl: setting(env.VITE_WEATHER_ARCHIVE_URL),
  reverseGeocoderUrl: setting(env.VITE_REVERSE_GEOCODER_URL),
  mapEmbedUrl: setting(env.VITE_MAP_EMBED_URL),
} as const;

// The desktop shell serves the page from its local asset server on this origin.
export const DESKTOP_ASSET_HOST = "localhost";
export const DESKTOP_ASSET_PORT = "17421";
