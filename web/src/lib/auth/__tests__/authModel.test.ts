import { describe, expect, it } from "vitest";
import { classifyLogout, classifyOAuthLanding, keepsSessionOnReturn, OAuthCallbackError } from "../authModel";

describe("classifyLogout", () => {
  it.each([
    [{ voluntary: true, hadSession: true, online: true }, "voluntary"],
    [{ voluntary: true, hadSession: false, online: false }, "voluntary"],
    [{ voluntary: false, hadSession: true, online: true }, "involuntary"],
    [{ voluntary: false, hadSession: true, online: false }, null],
    [{ voluntary: false, hadSession: false, online: true }, null],
  ])("%o -> %s", (input, expected) => {
    expect(classifyLogout(input)).toBe(expected);
  });
});

describe("keepsSessionOnReturn", () => {
  const now = 1_700_000_000_000;
  it.each([
    [now / 1000 + 61, true],
    [now / 1000 + 60, false],
    [now / 1000 + 59.5, false],
    [now / 1000 - 5, false],
    [undefined, true],
    [null, true],
  ])("expiry %s keeps: %s", (expiresAt, expected) => {
    expect(keepsSessionOnReturn(expiresAt, now)).toBe(expected);
  });
});

describe("classifyOAuthLanding", () => {
  const url = (address: string) => new URL(address);
  it.each([
    {
      name: "provider error text wins",
      landing: "https://app.test/auth/callback?code=c1&error_description=Access%20denied",
      current: "https://app.test/auth/callback",
      storedTarget: "https://app.test/elsewhere",
      initError: "exchange refused",
      kind: "provider_error",
      detail: "Access denied",
    },
    {
      name: "plain error without description",
      landing: "https://app.test/?error=access_denied",
      current: "https://app.test/",
      storedTarget: null,
      initError: null,
      kind: "provider_error",
      detail: "access_denied",
    },
    {
      name: "initialisation error",
      landing: "https://app.test/auth/callback?code=c1",
      current: "https://app.test/auth/callback?code=c1",
      storedTarget: null,
      initError: "invalid flow state",
      kind: "exchange_failed",
      detail: "invalid flow state",
    },
    {
      name: "stored target on another path",
      landing: "https://app.test/dashboard/?code=c1",
      current: "https://app.test/dashboard/?code=c1",
      storedTarget: "https://app.test/auth/callback",
      initError: null,
      kind: "return_target_changed",
      detail: "asked to return to https://app.test/auth/callback, arrived at https://app.test/dashboard",
    },
    {
      name: "stored target equal up to the trailing slash",
      landing: "https://app.test/auth/callback/?code=c1",
      current: "https://app.test/auth/callback/?code=c1",
      storedTarget: "https://app.test/auth/callback",
      initError: null,
      kind: "verifier_missing",
      detail: null,
    },
    {
      name: "code gone from the address before the exchange",
      landing: "https://app.test/auth/callback?code=c1",
      current: "https://app.test/projects?tab=2",
      storedTarget: null,
      initError: null,
      kind: "return_target_changed",
      detail: "the address changed from /auth/callback?code=[redacted] to /projects?tab=2 before the exchange ran",
    },
  ])("$name", ({ landing, current, storedTarget, initError, kind, detail }) => {
    const result = classifyOAuthLanding({ landing: url(landing), current: url(current), storedTarget, initError });
    expect(result.kind).toBe(kind);
    expect(new OAuthCallbackError(result.kind, result.detail, null).detail).toBe(detail);
  });

  it("gives each kind its user text", () => {
    expect(new OAuthCallbackError("verifier_missing", null, "google").message).toMatch(
      /^We could not finish signing you in, because this browser/,
    );
    expect(new OAuthCallbackError("exchange_failed", null, null).message).toBe(
      "We could not finish signing you in. Your account is fine, only this sign in attempt failed.",
    );
  });
});
