import { render, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router-dom";
import { afterEach, beforeEach, expect, it, vi } from "vitest";

import { NATIVE_SHELL_HANDLER } from "@/lib/host/host";
import { SUPABASE_PKCE_VERIFIER_KEY } from "@/lib/backend/supabase";
import { NATIVE_OAUTH_CALLBACK_EVENT, useNativeOAuthCallback } from "../useNativeOAuthCallback";

function Callback() {
  useNativeOAuthCallback();
  return null;
}

const fetchCalls = vi.fn();

beforeEach(() => {
  vi.stubGlobal("fetch", async (input: RequestInfo | URL) => {
    fetchCalls(String(input));
    return new Response(null, { status: 500 });
  });
});

afterEach(() => {
  vi.unstubAllGlobals();
  fetchCalls.mockReset();
  localStorage.clear();
  delete (window as { webkit?: unknown }).webkit;
});

function callback(detail: unknown) {
  window.dispatchEvent(new CustomEvent(NATIVE_OAUTH_CALLBACK_EVENT, { detail }));
}

it("completes the native host's sign-in callback through the code exchange", async () => {
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
  (window as { webkit?: unknown }).webkit = { messageHandlers: { [NATIVE_SHELL_HANDLER]: { postMessage: () => undefined } } };
  localStorage.setItem(SUPABASE_PKCE_VERIFIER_KEY, JSON.stringify("native-verifier"));
  render(
    <MemoryRouter>
      <Callback />
    </MemoryRouter>,
  );
  callback({ url: 42 });
  callback({ url: "reelmark://live/abc" });
  expect(fetchCalls).not.toHaveBeenCalled();
  callback({ url: "reelmark://auth/callback?code=native-code" });
  await waitFor(() => expect(fetchCalls).toHaveBeenCalledWith(expect.stringContaining("/auth/v1/token?grant_type=pkce")));
});

it("listens to nothing outside the native host", async () => {
  localStorage.setItem(SUPABASE_PKCE_VERIFIER_KEY, JSON.stringify("a-verifier"));
  render(
    <MemoryRouter>
      <Callback />
    </MemoryRouter>,
  );
  callback({ url: "reelmark://auth/callback?code=any" });
  await new Promise((resolve) => setTimeout(resolve, 50));
  expect(fetchCalls).not.toHaveBeenCalled();
});
