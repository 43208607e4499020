// One place that strips credentials from any text that leaves the page. Two rule sets live here:
// `redact` for error reports, breadcrumbs and analytics properties, and `redactForLog` for the
// lines the page copies into the desktop shell's log file. They differ on purpose: the log keeps
// error codes (code=42501) and marks what it removed ("[jwt]", "?[query]", "[email]").

const REDACTED = "[redacted]";

// Capability links carry their token in the path: /share/<kind>/<token>, /live/<token>,
// /invite/<token>, /l/<slug>, also as reelmark://live/<token>. Both rule sets remove them.
const PATH_TOKEN = /((?:^|[/\s"'(])(?:share|live|invite|l)\/)((?:[^\s/?#"'<>)]+\/)*)([^\s/?#"'<>)]+)/g;

function redactPathTokens(text: string): string {
  return text.replace(PATH_TOKEN, (_match, prefix: string, middle: string) => {
    // Share links name their surface before the token (/share/script/<token>); the surface stays.
    const kept = prefix.endsWith("share/") && middle ? middle.split("/")[0] + "/" : "";
    return `${prefix}${kept}${REDACTED}`;
  });
}

// --- Report rules ---------------------------------------------------------------------------

// Three Base64url segments starting with a JSON header: access tokens and other JWTs.
const JWT = /\beyJ[A-Za-z0-9_-]{4,}\.[A-Za-z0-9_-]{4,}\.[A-Za-z0-9_-]{4,}/g;
// "Bearer <token>" in headers or messages.
const BEARER = /\b(Bearer\s+)[^\s"',;]+/gi;
// token-like names in query strings, fragments, JSON and key=value text.
const NAMED =
  /((?:access_token|refresh_token|provider_token|provider_refresh_token|id_token|token_hash|token|apikey|api_key|password|code|code_verifier|secret)["']?\s*[:=]\s*["']?)([^\s"'&#,;}]+)/gi;

export function redact(text: string): string {
  return redactPathTokens(text.replace(JWT, REDACTED).replace(BEARER, `$1${REDACTED}`).replace(NAMED, `$1${REDACTED}`));
}

// --- Log rules ------------------------------------------------------------------------------

export const LOG_MESSAGE_CAP = 4_000;

// An http(s) or websocket URL (canvas rooms carry their token or share pair there), or one of the
// app's own scheme (sign-in callbacks carry their code and tokens there), followed by a query or
// fragment: scheme, host and path stay.
const LOG_URL_QUERY = /(\b(?:https?|wss?|reelmark):\/\/[^\s?#"'`<>)]+)[?#][^\s"'`<>)]*/gi;
// A JWT: its header, and up to two more dot-separated segments.
const LOG_JWT = /\beyJ[A-Za-z0-9_-]{8,}(?:\.[A-Za-z0-9_-]{4,}){0,2}/g;
const LOG_BEARER = /\bBearer\s+[A-Za-z0-9._~+/=-]+/gi;
const LOG_SECRET_KEY_VALUE =
  /\b(apikey|api_key|access_token|refresh_token|provider_token|provider_refresh_token|id_token|token|password|passwd|secret|authorization|cookie)\b["']?\s*[:=]\s*["']?[^\s"',;&}]+/gi;
const LOG_EMAIL = /[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}/g;

export function redactForLog(text: string): string {
  const redacted = redactPathTokens(
    text
      .replace(LOG_URL_QUERY, "$1?[query]")
      .replace(LOG_JWT, "[jwt]")
      .replace(LOG_BEARER, `Bearer ${REDACTED}`)
      .replace(LOG_SECRET_KEY_VALUE, `$1=${REDACTED}`)
      .replace(LOG_EMAIL, "[email]"),
  );
  if (redacted.length <= LOG_MESSAGE_CAP) return redacted;
  return `${redacted.slice(0, LOG_MESSAGE_CAP)} [truncated ${redacted.length - LOG_MESSAGE_CAP} chars]`;
}
