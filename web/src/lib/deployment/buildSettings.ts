import {
  DEFAULT_BACKEND_URL,
  DEFAULT_HELP_SITE_URL,
  DEFAULT_PRIVACY_URL,
  DEFAULT_PUBLIC_APP_ORIGIN,
  DEFAULT_TERMS_URL,
} from "./deploymentDefaults";
import { deploymentSetting } from "./deploymentSettings";

// The deployment's settings: the serving host's where it names them, else those fixed when the
// page was built (Vite's build environment).

function setting(value: string | undefined): string {
  return (value ?? "").trim();
}

function hostOf(address: string): string | null {
  try {
    return new URL(address).host;
  } catch {
    return null;
  }
}

function originOf(address: string): string | null {
  try {
    return new URL(address).origin;
  } catch {
    return null;
  }
}

export const BACKEND_URL = (deploymentSetting("backendUrl") || setting(import.meta.env.VITE_BACKEND_URL) || DEFAULT_BACKEND_URL).replace(
  /\/+$/,
  "",
);
export const BACKEND_ANON_KEY = deploymentSetting("backendAnonKey") || setting(import.meta.env.VITE_BACKEND_ANON_KEY);
// Without a configured key the backend refuses every call, which is the honest answer.
export const BACKEND_PUBLIC_KEY = BACKEND_ANON_KEY || "no-public-key-configured";

// The backend project's reference names the session keys; by default the first label of the
// backend's host name, as the backend client itself derives it.
export const BACKEND_PROJECT_REF =
  deploymentSetting("backendProjectRef") ||
  setting(import.meta.env.VITE_BACKEND_PROJECT_REF) ||
  (() => {
    try {
      return new URL(BACKEND_URL).hostname.split(".")[0] ?? "local";
    } catch {
      return "local";
    }
  })();

export const BACKEND_ORIGIN = originOf(BACKEND_URL);

export const PUBLIC_APP_ORIGIN = setting(import.meta.env.VITE_PUBLIC_APP_ORIGIN) || DEFAULT_PUBLIC_APP_ORIGIN;
// The web-font service's stylesheet endpoint for brand fonts; by default the backend's own, which
// serves the brand font families without the internet.
export const BRAND_FONT_STYLESHEET_URL = setting(import.meta.env.VITE_BRAND_FONT_STYLESHEET_URL) || `${BACKEND_URL}/fonts/v1/css2`;
export const HELP_SITE_URL = setting(import.meta.env.VITE_HELP_SITE_URL) || DEFAULT_HELP_SITE_URL;
export const TERMS_URL = setting(import.meta.env.VITE_TERMS_URL) || DEFAULT_TERMS_URL;
export const PRIVACY_URL = setting(import.meta.env.VITE_PRIVACY_URL) || DEFAULT_PRIVACY_URL;
// The host (with an optional path) whose paths are short-link slugs: "https://<host>/<slug>". By
// default the page's own short-link route, so a link works without a host of its own.
export const SHORT_LINK_HOST = (
  setting(import.meta.env.VITE_SHORT_LINK_HOST) || `${hostOf(PUBLIC_APP_ORIGIN) ?? hostOf(DEFAULT_PUBLIC_APP_ORIGIN)}/l`
).replace(/\/+$/, "");
// The canvas sync service's base address, without a trailing slash; empty when neither the host
// nor the build names one (canvases then cannot connect or upload).
export const SYNC_WORKER_URL = (deploymentSetting("syncUrl") || setting(import.meta.env.VITE_SYNC_URL)).replace(/\/+$/, "");

// The e-mail delivery service's dashboard page of one e-mail, to which the e-mail's id is
// appended; empty when the deployment names none, and then the console links nowhere.
export const EMAIL_DASHBOARD_URL = setting(import.meta.env.VITE_EMAIL_DASHBOARD_URL);

// The two public sites the analytics texts name: the landing site and the web application.
export const LANDING_SITE_HOST = setting(import.meta.env.VITE_LANDING_SITE_HOST) || "the landing site";
export const WEB_APP_HOST = setting(import.meta.env.VITE_WEB_APP_HOST) || "the web app";

// The canvas kit's license key, handed to every canvas editor; without one the kit marks each
// canvas with its license notice (and hides it on a production host).
export const CANVAS_LICENSE_KEY = setting(import.meta.env.VITE_TLDRAW_LICENSE_KEY) || undefined;
