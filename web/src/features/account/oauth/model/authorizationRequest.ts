// The authorization server's answer about one request, as the consent page reads it. Pure.

export type AuthorizationRequest =
  | { state: "granted"; redirectUrl: string }
  | { state: "pending"; authorizationId: string; redirectUri: string; clientName: string }
  | { state: "expired" }
  | { state: "failed"; status: number; message: string };

export const UNREADABLE_REQUEST = "This authorization request could not be read.";
export const SERVER_UNREACHABLE = "Reelmark could not reach the authorization server.";

function field(body: unknown, name: string): unknown {
  return typeof body === "object" && body !== null ? (body as Record<string, unknown>)[name] : undefined;
}

// A body that is not JSON counts as an empty object.
export function parseJsonBody(text: string): unknown {
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return {};
  }
}

export function readAuthorizationAnswer(status: number, body: unknown): AuthorizationRequest {
  if (status === 200) {
    const redirectUrl = field(body, "redirect_url");
    if (typeof redirectUrl === "string") return { state: "granted", redirectUrl };
    const authorizationId = field(body, "authorization_id");
    if (typeof authorizationId === "string") {
      const redirectUri = field(body, "redirect_uri");
      const name = field(field(body, "client"), "name");
      return {
        state: "pending",
        authorizationId,
        redirectUri: typeof redirectUri === "string" ? redirectUri : "",
        clientName: typeof name === "string" && name !== "" ? name : "Unnamed application",
      };
    }
  }
  if (status === 400 || status === 404 || status === 410) return { state: "expired" };
  const message = field(body, "msg");
  return { state: "failed", status, message: typeof message === "string" ? message : UNREADABLE_REQUEST };
}
