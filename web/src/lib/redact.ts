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

export function redact(text: string): string {
  return text.replace(JWT, REDACTED).replace(BEARER, `$1${REDACTED}`).replace(NAMED, `$1${REDACTED}`);
}
