// The consent page's two calls to the backend's OAuth authorization server: read a request, and
// record the user's decision on it.
import { BACKEND_ANON_KEY, BACKEND_URL } from "@/lib/deployment/buildSettings";
import { parseJsonBody, readAuthorizationAnswer, SERVER_UNREACHABLE, type AuthorizationRequest } from "../model/authorizationRequest";

export const AUTHORIZATION_SERVER = `${BACKEND_URL}/auth/v1`;

export type ConsentDecision = "approve" | "deny";
export type DecisionOutcome = { ok: true; redirectUrl: string } | { ok: false; reachable: boolean };

function requestAddress(authorizationId: string): string {
  return `${AUTHORIZATION_SERVER}/oauth/authorizations/${encodeURIComponent(authorizationId)}`;
}

function headers(accessToken: string): Record<string, string> {
  return { apikey: BACKEND_ANON_KEY, authorization: `Bearer ${accessToken}` };
}

export async function readAuthorization(authorizationId: string, accessToken: string): Promise<AuthorizationRequest> {
  let response: Response;
  try {
    response = await fetch(requestAddress(authorizationId), { headers: headers(accessToken) });
  } catch {
    return { state: "failed", status: 0, message: SERVER_UNREACHABLE };
  }
  return readAuthorizationAnswer(response.status, parseJsonBody(await response.text().catch(() => "")));
}

export async function decideAuthorization(
  authorizationId: string,
  accessToken: string,
  decision: ConsentDecision,
): Promise<DecisionOutcome> {
  let response: Response;
  try {
    response = await fetch(`${requestAddress(authorizationId)}/consent`, {
      method: "POST",
      headers: { ...headers(accessToken), "content-type": "application/json" },
      body: JSON.stringify({ action: decision }),
    });
  } catch {
    return { ok: false, reachable: false };
  }
  const body = parseJsonBody(await response.text().catch(() => ""));
  const redirectUrl = typeof body === "object" && body !== null ? (body as { redirect_url?: unknown }).redirect_url : undefined;
  return response.ok && typeof redirectUrl === "string" ? { ok: true, redirectUrl } : { ok: false, reachable: true };
}
