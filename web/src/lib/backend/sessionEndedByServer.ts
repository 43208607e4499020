// Answers that say the session is over on the server: signed out everywhere, revoked after its
// refresh token was reused, its account deleted. The backend client keeps a session whose access
// token has not expired yet when a refresh is refused, and never looks at what the table, file
// and function services answer, so the page would go on looking signed in while every request
// fails; the answers are read here, where every backend request passes, and the auth provider
// ends the session at once. Network failures never get here: they keep the session.

// The auth API's codes for a refresh token whose session no longer exists.
const SESSION_ENDED_CODES: ReadonlySet<string> = new Set([
  "refresh_token_not_found",
  "refresh_token_already_used",
  "session_expired",
  "session_not_found",
  "user_not_found",
]);

// The code with which every backend service refuses the access token of an ended session; an
// expired token, which a refresh mends, is refused without it.
const ENDED_SESSION_TOKEN_CODE = "session_not_found";

function addressOf(input: RequestInfo | URL): string {
  return typeof input === "string" ? input : input instanceof URL ? input.href : input.url;
}

export function isRefreshRequest(input: RequestInfo | URL): boolean {
  try {
    const url = new URL(addressOf(input), "http://relative.invalid");
    return url.pathname.endsWith("/auth/v1/token") && url.searchParams.get("grant_type") === "refresh_token";
  } catch {
    return false;
  }
}

function errorCodeOf(status: number, body: unknown): string | null {
  if (status < 400 || status >= 500 || typeof body !== "object" || body === null) return null;
  const code = (body as { error_code?: unknown }).error_code;
  return typeof code === "string" ? code : null;
}

/** A refused refresh whose session no longer exists. */
export function refusalEndsSession(status: number, body: unknown): boolean {
  const code = errorCodeOf(status, body);
  return code !== null && SESSION_ENDED_CODES.has(code);
}

/** Any other request refused because the access token it carried belongs to an ended session. */
export function tokenRefusedAsEnded(status: number, body: unknown): boolean {
  return (status === 401 || status === 403) && errorCodeOf(status, body) === ENDED_SESSION_TOKEN_CODE;
}

/** The bearer token a request carried, or null. */
export function bearerTokenOf(input: RequestInfo | URL, init?: RequestInit): string | null {
  const headers = new Headers(init?.headers ?? (input instanceof Request ? input.headers : undefined));
  const match = /^Bearer\s+(\S+)$/i.exec(headers.get("authorization") ?? "");
  return match?.[1] ?? null;
}

// refusedToken: the access token a refused request carried; null for a refused refresh, which
// always speaks of the current session. What the listener does may finish later.
type SessionEndedListener = (refusedToken: string | null) => void | Promise<void>;

const listeners = new Set<SessionEndedListener>();

// Calls listener each time the server says that a session has ended.
export function onSessionEndedByServer(listener: SessionEndedListener): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

// Reads a backend answer (a copy of it, so its reader is not disturbed); resolves once the
// listeners have acted on it.
export async function noteBackendAnswer(input: RequestInfo | URL, init: RequestInit | undefined, response: Response): Promise<void> {
  if (response.status < 400 || response.status >= 500) return;
  const refresh = isRefreshRequest(input);
  const refusedToken = refresh ? null : bearerTokenOf(input, init);
  if (!refresh && refusedToken === null) return;
  const body: unknown = await response
    .clone()
    .json()
    .catch(() => null);
  const ended = refresh ? refusalEndsSession(response.status, body) : tokenRefusedAsEnded(response.status, body);
  if (!ended) return;
  await Promise.all([...listeners].map((listener) => listener(refusedToken)));
}
