// The sign-in callback against the real backend client; only the backend's token endpoint is
// stood in for, so the test sees what the client would send and store.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { clearOAuthCallbackError, getOAuthCallbackError } from "@/lib/auth/oauthLanding";
import { SUPABASE_AUTH_STORAGE_KEY, SUPABASE_PKCE_VERIFIER_KEY } from "@/lib/backend/supabase";
import { handleAuthCallbackUrl } from "../handleAuthCallbackUrl";
import { hasPendingSignIn } from "../pendingSignIn";

const VERIFIER = "verifier-of-this-sign-in";

interface TokenRequest {
  url: string;
  body: Record<string, unknown>;
}

let tokenRequests: TokenRequest[];
let tokenAnswer: () => Response;

function session(): Response {
  return Response.json({
    access_token: "access-1",
    refresh_token: "refresh-1",
    expires_in: 3600,
    token_type: "bearer",
    user: { id: "7b0c3c1e-2f7a-4c39-9d51-6a0c1f1d2e3f", aud: "authenticated", email: "dop@example.com" },
  });
}

beforeEach(() => {
  localStorage.clear();
  clearOAuthCallbackError();
  tokenRequests = [];
  tokenAnswer = session;
  vi.stubGlobal(
    "fetch",
    vi.fn(async (input: RequestInfo | URL, init?: RequestInit) => {
      const url = String(input instanceof Request ? input.url : input);
      if (!url.includes("/auth/v1/token")) return new Response(null, { status: 404 });
      tokenRequests.push({ url, body: JSON.parse(String(init?.body ?? "{}")) as Record<string, unknown> });
      return tokenAnswer();
    }),
  );
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});

afterEach(() => {
  vi.unstubAllGlobals();
  localStorage.clear();
});

function startSignIn(): void {
  localStorage.setItem(SUPABASE_PKCE_VERIFIER_KEY, JSON.stringify(VERIFIER));
}

function storedSession(): { access_token?: string } | null {
  const text = localStorage.getItem(SUPABASE_AUTH_STORAGE_KEY);
  return text === null ? null : (JSON.parse(text) as { access_token?: string });
}

describe("handleAuthCallbackUrl", () => {
  it("exchanges the code of a sign-in this app started, with its verifier, and goes home", async () => {
    startSignIn();
    const navigate = vi.fn();
    await handleAuthCallbackUrl("reelmark://auth/callback?code=the-code", navigate);
    expect(tokenRequests).toHaveLength(1);
    expect(tokenRequests[0]?.url).toContain("grant_type=pkce");
    expect(tokenRequests[0]?.body).toEqual({ auth_code: "the-code", code_verifier: VERIFIER });
    expect(storedSession()?.access_token).toBe("access-1");
    expect(navigate).toHaveBeenCalledWith("/", { replace: true });
    expect(hasPendingSignIn()).toBe(false);
  });

  it.each([
    ["a code nobody here asked for", "reelmark://auth/callback?code=someone-elses-code", false],
    ["tokens in the fragment", "reelmark://auth/callback#access_token=a&refresh_token=r", false],
    ["tokens in the fragment during a sign-in", "reelmark://auth/callback#access_token=a&refresh_token=r", true],
    ["tokens in the query", "reelmark://auth/callback?access_token=a&refresh_token=r", true],
    ["a link that is no callback", "reelmark://auth/callback/extra?code=the-code", true],
  ])("refuses %s: no request, no session, no navigation", async (_case, url, signInStarted) => {
    if (signInStarted) startSignIn();
    const navigate = vi.fn();
    await handleAuthCallbackUrl(url, navigate);
    expect(tokenRequests).toEqual([]);
    expect(storedSession()).toBeNull();
    expect(navigate).not.toHaveBeenCalled();
    expect(getOAuthCallbackError()).toBeNull();
  });

  it.each([
    ["reelmark://auth/callback?error=access_denied&error_description=User+said+no&code=c", "User said no"],
    ["reelmark://auth/callback?error=access_denied", "access_denied"],
  ])("records the failure of %s and exchanges nothing", async (url, detail) => {
    startSignIn();
    const navigate = vi.fn();
    await handleAuthCallbackUrl(url, navigate);
    expect(tokenRequests).toEqual([]);
    expect(navigate).not.toHaveBeenCalled();
    const error = getOAuthCallbackError();
    expect(error?.kind).toBe("exchange_failed");
    expect(error?.detail).toBe(detail);
    expect(error?.message).toBe("We could not finish signing you in. Your account is fine, only this sign in attempt failed.");
    expect(hasPendingSignIn()).toBe(false);
  });

  it("records a refused exchange with the backend's message", async () => {
    startSignIn();
    tokenAnswer = () =>
      Response.json({ code: 400, error_code: "bad_code_verifier", msg: "code challenge does not match" }, { status: 400 });
    const navigate = vi.fn();
    await handleAuthCallbackUrl("reelmark://auth/callback?code=the-code", navigate);
    expect(tokenRequests).toHaveLength(1);
    expect(navigate).not.toHaveBeenCalled();
    expect(getOAuthCallbackError()?.detail).toBe("code challenge does not match");
    expect(storedSession()).toBeNull();
  });

  it("ignores an error link when no sign-in of this app waits for it", async () => {
    await handleAuthCallbackUrl("reelmark://auth/callback?error=access_denied", vi.fn());
    expect(getOAuthCallbackError()).toBeNull();
  });
});

describe("hasPendingSignIn", () => {
  it.each([
    [null, false],
    [JSON.stringify("abc"), true],
    [JSON.stringify("abc/PASSWORD_RECOVERY"), true],
    [JSON.stringify(""), false],
    [JSON.stringify("/PASSWORD_RECOVERY"), false],
    [JSON.stringify(42), false],
    ["not json", false],
  ])("stored %s → %s", (stored, expected) => {
    if (stored !== null) localStorage.setItem(SUPABASE_PKCE_VERIFIER_KEY, stored);
    expect(hasPendingSignIn()).toBe(expected);
  });
});
