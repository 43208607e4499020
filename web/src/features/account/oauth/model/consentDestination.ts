// Where an approval sends the user's data, as the consent card names it. Pure.

export function describeDestination(redirectUri: string): string {
  let parsed: URL;
  try {
    parsed = new URL(redirectUri);
  } catch {
    return redirectUri === "" ? "unknown destination" : redirectUri;
  }
  // An application's own scheme has no host name to show; the whole address says more.
  if (parsed.hostname === "") return redirectUri;
  return parsed.port === "" ? parsed.hostname : `${parsed.hostname}:${parsed.port}`;
}
