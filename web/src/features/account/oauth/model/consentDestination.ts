// Where an approval sends the user's data, as the consent card names it. Pure.

const WEB_SCHEMES = new Set(["http:", "https:"]);

export function describeDestination(redirectUri: string): string {
  let parsed: URL;
  try {
    parsed = new URL(redirectUri);
  } catch {
    return redirectUri === "" ? "unknown destination" : redirectUri;
  }
  // An application's own scheme (myapp://cb) names no web host: what follows the scheme is the
  // application's own route, so the whole address says more than the part a parser calls a host.
  if (!WEB_SCHEMES.has(parsed.protocol) || parsed.hostname === "") return redirectUri;
  return parsed.port === "" ? parsed.hostname : `${parsed.hostname}:${parsed.port}`;
}
