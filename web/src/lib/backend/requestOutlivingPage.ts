// Requests to the backend that outlive the page: the browser still delivers them after the tab is
// closed, left or discarded, which an ordinary request made at that moment is not, as the main
// client reaches the network only after a few asynchronous steps (the session lock, the token).
// The token is therefore kept at hand, and the request goes out before the caller returns.
// The browser carries at most 64 KiB of such bodies at once; a larger one answers null and the
// caller sends it the ordinary way.
import { BACKEND_PUBLIC_KEY, BACKEND_URL } from "../deployment/buildSettings";
import { supabase } from "./supabase";

const OUTLIVING_BODY_LIMIT = 60 * 1024;

let accessToken: string | null = null;
supabase.auth.onAuthStateChange((_event, session) => {
  accessToken = session?.access_token ?? null;
});

/**
 * Sends `body` as JSON to the backend's `path` as the signed-in user, with a request that outlives
 * the page; null when it cannot go so (signed out, offline, or too large).
 */
export function requestOutlivingPage(
  path: string,
  method: "POST" | "PATCH",
  body: unknown,
  headers: Record<string, string> = {},
): Promise<Response> | null {
  if (!accessToken || navigator.onLine === false) return null;
  const text = JSON.stringify(body);
  if (new Blob([text]).size > OUTLIVING_BODY_LIMIT) return null;
  return fetch(`${BACKEND_URL}${path}`, {
    method,
    keepalive: true,
    headers: {
      apikey: BACKEND_PUBLIC_KEY,
      authorization: `Bearer ${accessToken}`,
      "content-type": "application/json",
      ...headers,
    },
    body: text,
  });
}

/** The answer's JSON, or an error carrying the backend's message. */
export async function outlivingAnswer(response: Response): Promise<unknown> {
  const answer: unknown = await response.json().catch(() => null);
  if (response.ok) return answer;
  const message = (answer as { message?: unknown } | null)?.message;
  throw new Error(typeof message === "string" ? message : `The backend answered ${response.status}`);
}
