// Where the consent page may send the browser after a decision. An application returns to a web
// address or to its own scheme; an address the browser would run or read in place (javascript:,
// data: and their kin) would act inside this page with the user's session, so it is refused even
// when the authorization server hands it over.
const IN_PLACE_SCHEMES: ReadonlySet<string> = new Set(["javascript:", "data:", "vbscript:", "file:", "blob:", "about:", "filesystem:"]);

export const REFUSED_REDIRECT = "The application asked to return to an address Reelmark does not open.";

export function isAllowedConsentRedirect(address: string): boolean {
  // Browsers drop tabs and line breaks inside addresses, so "java\tscript:" still runs.
  if (/[\u0000-\u0020\u007f]/.test(address)) return false;
  let parsed: URL;
  try {
    parsed = new URL(address);
  } catch {
    return false;
  }
  return !IN_PLACE_SCHEMES.has(parsed.protocol);
}
