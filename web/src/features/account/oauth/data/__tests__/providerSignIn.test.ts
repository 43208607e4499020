import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { OAUTH_PROVIDER_KEY, OAUTH_RETURN_TARGET_KEY } from "@/lib/auth/authStorage";
import { pickProvider, signInWithApple, signInWithGoogle } from "../providerSignIn";

const signInWithOAuth = vi.hoisted(() => vi.fn());
vi.mock("@/lib/backend/supabase", () => ({ supabase: { auth: { signInWithOAuth } } }));

const PROVIDER_PAGE = "http://backend.test/auth/v1/authorize?provider=google&code_challenge=c";
const SCHEME_START = { redirectTo: "reelmark://auth/callback", skipBrowserRedirect: true };

beforeEach(() => {
  signInWithOAuth.mockResolvedValue({ data: { provider: "google", url: PROVIDER_PAGE }, error: null });
});

afterEach(() => {
  signInWithOAuth.mockReset();
  sessionStorage.clear();
  delete (window as { __REELMARK_DESKTOP__?: unknown }).__REELMARK_DESKTOP__;
  delete (window as { webkit?: unknown }).webkit;
});

function inDesktopShell(invoke = vi.fn().mockResolvedValue(null)) {
  (window as { __REELMARK_DESKTOP__?: unknown }).__REELMARK_DESKTOP__ = { invoke, listen: vi.fn(), emit: vi.fn() };
  return invoke;
}

function inNativeHost() {
  const postMessage = vi.fn();
  (window as { webkit?: unknown }).webkit = { messageHandlers: { reelmarkShell: { postMessage } } };
  return postMessage;
}

describe("provider sign-in on the web", () => {
  it("records where the round trip returns and sends the page to the provider", async () => {
    expect(await signInWithGoogle({ webRedirectTo: "http://localhost:3000/oauth/consent?authorization_id=a" })).toBeNull();
    expect(signInWithOAuth).toHaveBeenCalledWith({
      provider: "google",
      options: { redirectTo: "http://localhost:3000/oauth/consent?authorization_id=a" },
    });
    expect(sessionStorage.getItem(OAUTH_RETURN_TARGET_KEY)).toBe("http://localhost:3000/oauth/consent?authorization_id=a");
    expect(sessionStorage.getItem(OAUTH_PROVIDER_KEY)).toBe("google");
  });

  it("returns to the page origin when no address is given", async () => {
    expect(await signInWithApple()).toBeNull();
    expect(signInWithOAuth).toHaveBeenCalledWith({ provider: "apple", options: { redirectTo: window.location.origin } });
    expect(sessionStorage.getItem(OAUTH_PROVIDER_KEY)).toBe("apple");
  });

  it.each([
    [
      "a refusal gives its message",
      () => signInWithOAuth.mockResolvedValue({ data: {}, error: { message: "Unsupported provider" } }),
      "Unsupported provider",
    ],
    ["a throw gives its message", () => signInWithOAuth.mockRejectedValue(new Error("storage is full")), "storage is full"],
    ["a throw without a message gives the fallback", () => signInWithOAuth.mockRejectedValue("nope"), "Google sign-in failed"],
  ])("%s", async (_case, arrange, text) => {
    arrange();
    await expect(signInWithGoogle()).resolves.toBe(text);
  });
});

describe("provider sign-in in the desktop shell", () => {
  it("opens the provider's page in the system browser and comes back through the app's scheme", async () => {
    const invoke = inDesktopShell();
    expect(await signInWithGoogle({ webRedirectTo: "http://ignored.test/" })).toBeNull();
    expect(signInWithOAuth).toHaveBeenCalledWith({ provider: "google", options: SCHEME_START });
    expect(invoke).toHaveBeenCalledWith("plugin:shell|open", { path: PROVIDER_PAGE });
    expect(sessionStorage.getItem(OAUTH_RETURN_TARGET_KEY)).toBeNull();
  });

  it("reports a browser that would not open", async () => {
    inDesktopShell(vi.fn().mockRejectedValue(new Error("no handler for https")));
    await expect(signInWithApple()).resolves.toBe("no handler for https");
  });

  it("opens nothing when the client refuses", async () => {
    const invoke = inDesktopShell();
    signInWithOAuth.mockResolvedValue({ data: {}, error: { message: "Unsupported provider" } });
    await expect(signInWithGoogle()).resolves.toBe("Unsupported provider");
    expect(invoke).not.toHaveBeenCalled();
  });
});

describe("provider sign-in in the native host", () => {
  it("hands the provider's page to the host", async () => {
    const postMessage = inNativeHost();
    expect(await signInWithApple()).toBeNull();
    expect(signInWithOAuth).toHaveBeenCalledWith({ provider: "apple", options: SCHEME_START });
    expect(postMessage).toHaveBeenCalledWith({ type: "oauth", url: PROVIDER_PAGE });
  });

  it("says so when there is no address to hand over", async () => {
    inNativeHost();
    signInWithOAuth.mockResolvedValue({ data: { provider: "apple", url: null }, error: null });
    await expect(signInWithApple()).resolves.toBe("Could not open the system browser for Apple sign-in.");
  });
});

describe("pickProvider", () => {
  it("clears the error line first and fills it with a returned text", async () => {
    signInWithOAuth.mockResolvedValue({ data: {}, error: { message: "Unsupported provider" } });
    const calls: string[] = [];
    pickProvider("google", {}, { clearError: () => calls.push("clear"), showError: (text) => calls.push(text) });
    expect(calls).toEqual(["clear"]);
    await vi.waitFor(() => expect(calls).toEqual(["clear", "Unsupported provider"]));
  });
});
