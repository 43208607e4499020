// Which addresses may be returned to after sign-in: in-app routes only. A path that a browser
// would read as another host ("//host", "/\host") or another scheme is refused.
const PROBE_ORIGIN = "https://reelmark.invalid";

export function isInAppPath(value: unknown): value is string {
  if (typeof value !== "string" || !value.startsWith("/")) return false;
  if (value[1] === "/" || value[1] === "\\") return false;
  // Browsers drop tabs and line breaks inside addresses, which could turn "/\t/host" into "//host".
  if (/[\u0000-\u001f\u007f]/.test(value)) return false;
  try {
    return new URL(value, PROBE_ORIGIN).origin === PROBE_ORIGIN;
  } catch {
    return false;
  }
}

// The path with query string and fragment of a location, as a return path.
export function pathOfLocation(location: { pathname: string; search: string; hash?: string }): string {
  return `${location.pathname}${location.search}${location.hash ?? ""}`;
}
