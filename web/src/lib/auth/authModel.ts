import { redact } from "../errors/redact";

// Pure rules of the signed-in session: why a session ended, when one needs a refresh, and what
// went wrong with an OAuth landing.

export type LogoutReason = "voluntary" | "involuntary";

export function classifyLogout(input: { voluntary: boolean; hadSession: boolean; online: boolean }): LogoutReason | null {
  if (input.voluntary) return "voluntary";
  if (!input.hadSession || !input.online) return null;
  return "involuntary";
}

export const REFRESH_MARGIN_SECONDS = 60;

// A session whose expiry is unknown or more than a minute away is kept as it is.
export function keepsSessionOnReturn(expiresAt: number | null | undefined, nowMs: number): boolean {
  if (expiresAt === null || expiresAt === undefined || !Number.isFinite(expiresAt)) return true;
  return expiresAt - nowMs / 1000 > REFRESH_MARGIN_SECONDS;
}

export type OAuthErrorKind = "provider_error" | "exchange_failed" | "return_target_changed" | "verifier_missing";
export type OAuthProvider = "google" | "apple";

const OAUTH_MESSAGES: Record<OAuthErrorKind, string> = {
  verifier_missing:
    "We could not finish signing you in, because this browser did not have the record that started it. That happens when the sign in opens in a different browser or inside an app's built in one. Try again here and it will complete.",
  return_target_changed:
    "We could not finish signing you in, because the sign in came back to the wrong place and the confirmation was lost on the way. This is our fault, not yours. Trying again usually works.",
  provider_error: "We could not finish signing you in. Your account is fine, only this sign in attempt failed.",
  exchange_failed: "We could not finish signing you in. Your account is fine, only this sign in attempt failed.",
};

export class OAuthCallbackError extends Error {
  readonly kind: OAuthErrorKind;
  readonly detail: string | null;
  readonly provider: OAuthProvider | null;

  constructor(kind: OAuthErrorKind, detail: string | null, provider: OAuthProvider | null) {
    super(OAUTH_MESSAGES[kind]);
    this.name = "OAuthCallbackError";
    this.kind = kind;
    // Details quote landing addresses; their codes must not travel into logs or reports.
    this.detail = detail === null ? null : redact(detail);
    this.provider = provider;
  }
}

export function asOAuthProvider(value: string | null | undefined): OAuthProvider | null {
  return value === "google" || value === "apple" ? value : null;
}

// The landing address as origin and path, without a trailing slash ("/" when empty).
export function originAndPath(address: URL): string {
  const path = address.pathname.replace(/\/+$/, "");
  return `${address.origin}${path || "/"}`;
}

function normalizedTarget(target: string): string {
  try {
    return originAndPath(new URL(target));
  } catch {
    return target;
  }
}

export type OAuthLanding = {
  landing: URL;
  current: URL;
  storedTarget: string | null;
  initError: string | null;
};

export function landingHasCallback(landing: URL): boolean {
  const params = landing.searchParams;
  return params.has("code") || params.has("error_description") || params.has("error");
}

// Classifies a landing that ended without a session; the first matching rule wins.
export function classifyOAuthLanding({ landing, current, storedTarget, initError }: OAuthLanding): {
  kind: OAuthErrorKind;
  detail: string | null;
} {
  const params = landing.searchParams;
  const errorText = params.get("error_description") || params.get("error");
  if (errorText) return { kind: "provider_error", detail: errorText };
  if (initError) return { kind: "exchange_failed", detail: initError };
  const arrived = originAndPath(landing);
  if (storedTarget && normalizedTarget(storedTarget) !== arrived) {
    return { kind: "return_target_changed", detail: `asked to return to ${storedTarget}, arrived at ${arrived}` };
  }
  const code = params.get("code");
  if (code && current.searchParams.get("code") !== code) {
    const from = `${landing.pathname}${landing.search}`;
    const to = `${current.pathname}${current.search}`;
    return { kind: "return_target_changed", detail: `the address changed from ${from} to ${to} before the exchange ran` };
  }
  return { kind: "verifier_missing", detail: null };
}
