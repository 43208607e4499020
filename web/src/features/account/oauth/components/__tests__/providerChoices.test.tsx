import { act, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import type { AuthSession } from "@/lib/auth/AuthProvider";
import { OAuthCallbackError } from "@/lib/auth/authModel";
import { CONSENT_RETURN_KEY } from "../../../signin/data/consentReturn";
import { SignInForm } from "../../../signin/components/SignInForm";
import { CreateAccountStep } from "../../../signup/components/CreateAccountStep";
import { renderWithClient } from "@/test/renderWithClient";
import { OAuthFailureNotice } from "../OAuthFailureNotice";

const signInWithOAuth = vi.hoisted(() => vi.fn());
vi.mock("@/lib/backend/supabase", () => ({
  supabase: { auth: { signInWithOAuth } },
  SUPABASE_PKCE_VERIFIER_KEY: "sb-test-auth-token-code-verifier",
}));
vi.mock("@/lib/auth/AuthProvider", () => ({
  useAuth: (): Partial<AuthSession> => ({ session: null, user: null, loading: false }),
}));

// The kept failure of the landing check, set by the test.
const kept = vi.hoisted(() => {
  const listeners = new Set<() => void>();
  let error: OAuthCallbackError | null = null;
  const set = (next: OAuthCallbackError | null) => {
    error = next;
    for (const listener of [...listeners]) listener();
  };
  return {
    set,
    get: () => error,
    subscribe: (listener: () => void) => {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
  };
});
vi.mock("@/lib/auth/oauthLanding", () => ({
  getOAuthCallbackError: kept.get,
  subscribeOAuthCallbackError: kept.subscribe,
  clearOAuthCallbackError: () => kept.set(null),
}));

afterEach(() => {
  signInWithOAuth.mockReset();
  sessionStorage.clear();
  act(() => kept.set(null));
});

const SIGN_UP_HANDLERS = { onSignedUp: vi.fn(), onSignedUpAndVerified: vi.fn(), onSignIn: vi.fn(), onResetPassword: vi.fn() };

describe("provider buttons", () => {
  it("on the sign-in page return to a stored consent request, read without spending it", async () => {
    signInWithOAuth.mockResolvedValue({ data: {}, error: null });
    sessionStorage.setItem(CONSENT_RETURN_KEY, "/oauth/consent?authorization_id=a1");
    renderWithClient(<SignInForm revokeFailed={false} />, { route: "/signin" });
    await userEvent.click(screen.getByRole("button", { name: "Continue with Google" }));
    expect(signInWithOAuth).toHaveBeenCalledWith({
      provider: "google",
      options: { redirectTo: `${window.location.origin}/oauth/consent?authorization_id=a1` },
    });
    expect(sessionStorage.getItem(CONSENT_RETURN_KEY)).toBe("/oauth/consent?authorization_id=a1");
  });

  it("on the sign-in page return to the origin without a consent request, and show a refusal", async () => {
    signInWithOAuth.mockResolvedValue({ data: {}, error: { message: "Unsupported provider: provider is not enabled" } });
    renderWithClient(<SignInForm revokeFailed={false} />, { route: "/signin" });
    await userEvent.click(screen.getByRole("button", { name: "Continue with Apple" }));
    expect(signInWithOAuth).toHaveBeenCalledWith({ provider: "apple", options: { redirectTo: window.location.origin } });
    expect(await screen.findByRole("alert")).toHaveTextContent("Unsupported provider: provider is not enabled");
  });

  it("on the sign-up step return to /signup", async () => {
    signInWithOAuth.mockResolvedValue({ data: {}, error: null });
    renderWithClient(<CreateAccountStep {...SIGN_UP_HANDLERS} />, { route: "/signup" });
    await userEvent.click(screen.getByRole("button", { name: "Continue with Google" }));
    expect(signInWithOAuth).toHaveBeenCalledWith({ provider: "google", options: { redirectTo: `${window.location.origin}/signup` } });
    expect(screen.getByText("or sign up with email")).toBeInTheDocument();
  });
});

describe("OAuthFailureNotice", () => {
  it("shows nothing while no round trip failed", () => {
    const { container } = renderWithClient(<OAuthFailureNotice onRetry={vi.fn()} />);
    expect(container).toBeEmptyDOMElement();
  });

  it.each([
    ["google", "Try Google again"],
    ["apple", "Try Apple again"],
    [null, "Try signing in again"],
  ] as const)("after a %s failure offers %s; the retry clears it and passes the provider on", async (provider, label) => {
    const onRetry = vi.fn();
    renderWithClient(<OAuthFailureNotice onRetry={onRetry} />);
    act(() => kept.set(new OAuthCallbackError("provider_error", "access_denied: the user cancelled", provider)));
    const alert = screen.getByRole("alert");
    expect(alert).toHaveTextContent("We could not finish signing you in. Your account is fine, only this sign in attempt failed.");
    expect(alert).toHaveTextContent("access_denied: the user cancelled");
    await userEvent.click(screen.getByRole("button", { name: label }));
    expect(onRetry).toHaveBeenCalledWith(provider);
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it.each([
    ["apple", "apple"],
    [null, "google"],
  ] as const)("on the sign-up step a retry after a %s failure starts %s", async (failed, started) => {
    signInWithOAuth.mockResolvedValue({ data: {}, error: null });
    kept.set(new OAuthCallbackError("verifier_missing", null, failed));
    renderWithClient(<CreateAccountStep {...SIGN_UP_HANDLERS} />, { route: "/signup" });
    expect(screen.getByRole("alert")).toHaveTextContent("this browser did not have the record that started it");
    await userEvent.click(screen.getByRole("button", { name: failed === "apple" ? "Try Apple again" : "Try signing in again" }));
    expect(signInWithOAuth).toHaveBeenCalledWith({ provider: started, options: { redirectTo: `${window.location.origin}/signup` } });
  });
});
