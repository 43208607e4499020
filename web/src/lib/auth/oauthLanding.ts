// The OAuth landing check: when a sign-in round trip comes back without a session, say why.
import { asOAuthProvider, classifyOAuthLanding, landingHasCallback, OAuthCallbackError } from "./authModel";
import { OAUTH_PROVIDER_KEY, OAUTH_RETURN_TARGET_KEY, readKey, removeKey } from "./authStorage";
import { supabase, SUPABASE_PKCE_VERIFIER_KEY } from "../backend/supabase";

// Captured while the main module loads, before the client can exchange a code and rewrite it.
const landingAddress: string | null = typeof window === "undefined" ? null : window.location.href;

let lastError: OAuthCallbackError | null = null;
const listeners = new Set<() => void>();

export function subscribeOAuthCallbackError(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

export function getOAuthCallbackError(): OAuthCallbackError | null {
  return lastError;
}

export function clearOAuthCallbackError(): void {
  if (lastError === null) return;
  lastError = null;
  for (const listener of [...listeners]) listener();
}

function announce(error: OAuthCallbackError): OAuthCallbackError {
  lastError = error;
  for (const listener of [...listeners]) listener();
  return error;
}

function clearStaleVerifier(): boolean {
  const had = readKey("local", SUPABASE_PKCE_VERIFIER_KEY) !== null;
  removeKey("local", SUPABASE_PKCE_VERIFIER_KEY);
  return had;
}

function logFailure(error: OAuthCallbackError, staleVerifierCleared: boolean): void {
  const suffix = error.detail ? `: ${error.detail}` : "";
  console.warn(`[oauth-callback] ${error.kind}${suffix}`, { staleVerifierCleared });
}

export function reportOAuthExchangeFailure(detail: string | null): OAuthCallbackError {
  const error = new OAuthCallbackError("exchange_failed", detail || null, null);
  logFailure(error, clearStaleVerifier());
  return announce(error);
}

const CALLBACK_PARAMS = ["code", "error", "error_code", "error_description"];

async function check(): Promise<void> {
  if (!landingAddress) return;
  const landing = new URL(landingAddress);
  if (!landingHasCallback(landing)) return;
  const storedTarget = readKey("session", OAUTH_RETURN_TARGET_KEY);
  const provider = asOAuthProvider(readKey("session", OAUTH_PROVIDER_KEY));
  removeKey("session", OAUTH_RETURN_TARGET_KEY);
  removeKey("session", OAUTH_PROVIDER_KEY);

  const { error: initError } = await supabase.auth.initialize();
  const { data } = await supabase.auth.getSession();
  if (data.session) return;

  const current = new URL(window.location.href);
  const { kind, detail } = classifyOAuthLanding({
    landing,
    current,
    storedTarget,
    initError: initError ? initError.message : null,
  });
  const error = new OAuthCallbackError(kind, detail, provider);
  logFailure(error, clearStaleVerifier());
  for (const name of CALLBACK_PARAMS) current.searchParams.delete(name);
  window.history.replaceState(window.history.state, "", `${current.pathname}${current.search}${current.hash}`);
  announce(error);
}

let ran = false;

export function runOAuthLandingCheck(): void {
  if (ran) return;
  ran = true;
  check().catch((error: unknown) => console.warn("[oauth-callback] detection failed", error));
}
