// Which stored link addresses an export may keep.
const KEPT_SCHEMES = /^(?:https?|ftps?|mailto|tel|callto|sms|cid|xmpp):/i;

/**
 * Whether a stored link may be written out as a link. Browsers ignore control characters and
 * white space inside a scheme ("java\tscript:"), so the address is judged as a browser parses it.
 */
export function isSafeLinkHref(href: string): boolean {
  let url: URL;
  try {
    url = new URL(href, "https://relative.invalid/");
  } catch {
    return false;
  }
  return KEPT_SCHEMES.test(url.protocol);
}
