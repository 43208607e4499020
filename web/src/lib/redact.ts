// One place that strips credentials from any text that leaves the page (console lines forwarded
// to the desktop log, error reports, analytics properties).

const REDACTED = "[redacted]";

// Three Base64url segments starting with a JSON header: access tokens and other JWTs.
const JWT = /\beyJ[A-Za-z0-9_-]{4,}\.[A-Za-z0-9_-]{4,}\.[A-Za-z0-9_-]{4,}/g;
// "Bearer <token>" in headers or messages.
const BEARER = /\b(Bearer\s+)[^\s"',;]+/gi;
// token-like names in query strings, fragments, JSON and key=value text.
const NAMED =
  /((?:access_token|refresh_token|provider_token|provider_refresh_token|id_token|token_hash|token|apikey|api_key|password|code|code_verifier|secret)["']?\s*[:=]\s*["']?)([^\s"'&#,;}]+)/gi;

// Capability links carry their token in the path: /share/<kind>/<token>, /live/<token>,
// /invite/<token>, /l/<slug>, also as reelmark://live/<token>.
const PATH_TOKEN = /((?:^|[/\s"'(])(?:share|live|invite|l)\/)((?:[^\s/?#"'<>)]+\/)*)([^\s/?#"'<>)]+)/g;

function redactPathTokens(text: string): string {
  return text.replace(PATH_TOKEN, (_match, prefix: string, middle: string) => {
    // Share links name their surface before the token (/share/script/<token>); the surface stays.
    const kept = prefix.endsWith("share/") && middle ? middle.split("/")[0] + "/" : "";
    return `${prefix}${kept}${REDACTED}`;
  });
}

export function redact(text: string): string {
  return redactPathTokens(
    text.replace(JWT, REDACTED).replace(BEARER, `$1${REDACTED}`).replace(NAMED, `$1${REDACTED}`),
  );
}
