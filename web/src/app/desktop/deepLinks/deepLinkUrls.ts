// What a link handed to the app through its URL scheme (or a universal link) asks for: an auth
// callback, or the live feed of a token. Pure; never throws.
import { PUBLIC_APP_ORIGIN } from "@/lib/deployment/buildSettings";

const SCHEME_LIVE_PREFIX = "reelmark://live/";
const PUBLIC_LIVE_PREFIX = "/live/";

function parse(text: string): URL | null {
  try {
    return new URL(text);
  } catch {
    return null;
  }
}

export function isAuthCallbackUrl(url: string): boolean {
  const parsed = parse(url);
  if (!parsed || parsed.protocol !== "reelmark:" || parsed.host.toLowerCase() !== "auth") return false;
  return parsed.pathname.toLowerCase().replace(/\/$/, "") === "/callback";
}

/** The link as log lines show it: without its query and fragment, which may carry codes. */
export function linkForLog(url: string): string {
  const end = url.search(/[?#]/);
  return end === -1 ? url : url.slice(0, end);
}

// A feed token is one path segment. Anything else ("a/../../settings", "..", "%2e%2e") could
// resolve to another page of the app once the router or the browser normalises the path.
function liveFeedPath(rest: string): string | null {
  const token = rest.endsWith("/") ? rest.slice(0, -1) : rest;
  if (token === "" || token.includes("/")) return null;
  let decoded: string;
  try {
    decoded = decodeURIComponent(token);
  } catch {
    return null;
  }
  if (decoded === "." || decoded === ".." || decoded.includes("/")) return null;
  return PUBLIC_LIVE_PREFIX + token;
}

/** The page a live-feed link opens, or null when the link is none. */
export function liveFeedPathOf(url: string): string | null {
  if (url.startsWith(SCHEME_LIVE_PREFIX)) {
    const end = url.search(/[?#]/);
    return liveFeedPath(url.slice(SCHEME_LIVE_PREFIX.length, end === -1 ? undefined : end));
  }
  const parsed = parse(url);
  const publicApp = parse(PUBLIC_APP_ORIGIN);
  if (!parsed || !publicApp || parsed.hostname !== publicApp.hostname) return null;
  if (!parsed.pathname.startsWith(PUBLIC_LIVE_PREFIX)) return null;
  return liveFeedPath(parsed.pathname.slice(PUBLIC_LIVE_PREFIX.length));
}
