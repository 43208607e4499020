// Refresh answers that say the session is over on the server: signed out everywhere, revoked
// after its refresh token was reused, its account deleted. The backend client keeps a session
// whose access token has not expired yet when a refresh is refused, so the page would go on
// looking signed in; the answer is read here, where every backend request passes, and the auth
// provider ends the session at once. Network failures never get here: they keep the session.

// The auth API's codes for a refresh token whose session no longer exists.
const SESSION_ENDED_CODES: ReadonlySet<string> = new Set([
  "refresh_token_not_found",
  "refresh_token_already_used",
  "session_expired",
  "session_not_found",
  "user_not_found",
]);

export function isRefreshRequest(input: RequestInfo | URL): boolean {
  const address = typeof input === "string" ? input : input instanceof URL ? input.href : input.url;
  try {
    const url = new URL(address, "http://relative.invalid");
    return url.pathname.endsWith("/auth/v1/token") && url.searchParams.get("grant_type") === "refresh_token";
  } catch {
    return false;
  }
}

export function refusalEndsSession(status: number, body: unknown): boolean {
  if (status < 400 || status >= 500 || typeof body !== "object" || body === null) return false;
  const code = (body as { error_code?: unknown }).error_code;
  return typeof code === "string" && SESSION_ENDED_CODES.has(code);
}

const listeners = new Set<() => void>();

// Calls listener each time a refresh is refused because its session has ended.
export function onSessionEndedByServer(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

// Reads a refresh answer (a copy of it, so its reader is not disturbed).
export async function noteRefreshAnswer(response: Response): Promise<void> {
  if (response.ok) return;
  const body: unknown = await response
    .clone()
    .json()
    .catch(() => null);
  if (!refusalEndsSession(response.status, body)) return;
  for (const listener of listeners) listener();
}
