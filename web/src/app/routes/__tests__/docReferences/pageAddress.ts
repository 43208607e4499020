// Which backticked texts of the documentation are addresses of the page, and whether the route
// table has them.
//
// The rule: a code span is a page address when its whole text is one word that either
// - starts with the desktop shell's asset server (http://localhost:17421 or
//   http://127.0.0.1:17421), which serves the page: the path after it is the address; or
// - starts with "/" and is neither a file path (its first folder is one of the file system's
//   top-level folders, as in /etc/... or /tmp/..., or its last segment has a file-name extension,
//   as the host's /deployment.js has) nor an address of a service beside the page (the backend's
//   /rest/v1, /auth/v1, /functions/v1, /storage/v1, /realtime, /fonts/v1 and /health, the canvas
//   sync service's /rooms and /assets).
// Any other web address (the backend's http://127.0.0.1:54321/...) is not the page's.

const ASSET_SERVER_ORIGINS = ["http://localhost:17421", "http://127.0.0.1:17421"];

const FILE_SYSTEM_FOLDERS = new Set([
  "bin",
  "boot",
  "dev",
  "etc",
  "home",
  "lib",
  "media",
  "mnt",
  "opt",
  "proc",
  "root",
  "run",
  "srv",
  "sys",
  "tmp",
  "usr",
  "var",
]);

const SERVICE_PREFIXES = ["/rest/v1", "/auth/v1", "/functions/v1", "/storage/v1", "/realtime", "/fonts/v1", "/health", "/rooms", "/assets"];

const FILE_EXTENSION = /\.[A-Za-z0-9]+$/;

function underPrefix(path: string, prefix: string): boolean {
  return path === prefix || path.startsWith(`${prefix}/`);
}

function pathnameOf(address: string): string {
  return address.split(/[?#]/, 1)[0]!;
}

function segmentsOf(path: string): string[] {
  return path.split("/").filter(Boolean);
}

function isPageAddress(path: string): boolean {
  const pathname = pathnameOf(path);
  const segments = segmentsOf(pathname);
  if (segments.length > 0 && FILE_SYSTEM_FOLDERS.has(segments[0]!)) return false;
  if (segments.length > 0 && FILE_EXTENSION.test(segments.at(-1)!)) return false;
  return !SERVICE_PREFIXES.some((prefix) => underPrefix(pathname, prefix));
}

/** The page address a code span names ("/project/<project>/shotlist"), or null for any other text. */
export function pageAddressOf(code: string): string | null {
  const text = code.trim();
  if (/\s/.test(text)) return null;
  const origin = ASSET_SERVER_ORIGINS.find((candidate) => text.startsWith(candidate) && /^([/?#]|$)/.test(text.slice(candidate.length)));
  const rest = origin === undefined ? text : text.slice(origin.length);
  const path = origin === undefined || rest.startsWith("/") ? rest : `/${rest}`;
  if (!path.startsWith("/") || path.startsWith("//")) return null;
  return isPageAddress(path) ? path : null;
}

// A documented parameter: "<project>" as the guide writes it, or ":id" as the route table does.
const PARAMETER = /^(<[^<>/]+>|:[A-Za-z_][A-Za-z0-9_]*)$/;

/**
 * Whether a documented address is one of the route patterns: a parameter stands where the pattern
 * has a parameter, every other segment equals the pattern's, and a "*" takes the rest, whatever
 * it is. A query string or a fragment after the path is not part of it.
 */
export function matchesRoutePattern(address: string, pattern: string): boolean {
  const documented = segmentsOf(pathnameOf(address));
  const expected = segmentsOf(pattern);
  for (const [index, segment] of expected.entries()) {
    if (segment === "*") return true;
    const named = documented[index];
    if (named === undefined) return false;
    if (segment.startsWith(":") ? !PARAMETER.test(named) : named !== segment) return false;
  }
  return documented.length === expected.length;
}
