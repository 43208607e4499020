import { act, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { Route, Routes, useLocation } from "react-router-dom";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { AuthSession } from "@/lib/auth/AuthProvider";
import { CONSENT_RETURN_KEY } from "../../../signin/data/consentReturn";
import { renderWithClient } from "@/test/renderWithClient";
import OAuthConsent from "../OAuthConsent";

// The session as a small store, so a test can change it under a mounted page.
const auth = vi.hoisted(() => {
  const listeners = new Set<() => void>();
  return {
    value: { session: null, user: null, loading: false } as Partial<AuthSession>,
    listeners,
    set(value: Partial<AuthSession>) {
      this.value = value;
      for (const listener of listeners) listener();
    },
  };
});
vi.mock("@/lib/auth/AuthProvider", async () => {
  const { useSyncExternalStore } = await import("react");
  const subscribe = (listener: () => void) => {
    auth.listeners.add(listener);
    return () => auth.listeners.delete(listener);
  };
  return { useAuth: () => useSyncExternalStore(subscribe, () => auth.value) };
});
vi.mock("@/lib/deployment/buildSettings", async (importOriginal) => ({
  ...(await importOriginal<typeof import("@/lib/deployment/buildSettings")>()),
  BACKEND_URL: "http://backend.test",
  BACKEND_ANON_KEY: "anon-key",
}));

// Leaving is recorded instead of navigating jsdom away; the refusal rule stays the real one.
const left = vi.hoisted(() => [] as string[]);
vi.mock("../../components/leaveForApplication", async () => {
  const { isAllowedConsentRedirect } = await import("../../model/consentRedirect");
  return {
    leaveForApplication: (address: string) => {
      if (!isAllowedConsentRedirect(address)) return false;
      left.push(address);
      return true;
    },
  };
});

type Call = { url: string; method: string; headers: Record<string, string>; body: unknown };
let calls: Call[];
let answer: (call: Call) => Promise<Response>;

const PENDING = { authorization_id: "a 1", redirect_uri: "https://notes.example:8443/cb", client: { name: "Notes App" } };

function signedInAs(token: string) {
  auth.set({ session: { access_token: token } as AuthSession["session"], user: null, loading: false });
}

beforeEach(() => {
  left.length = 0;
  calls = [];
  answer = async () => Response.json(PENDING);
  signedInAs("token-1");
  vi.stubGlobal(
    "fetch",
    vi.fn(async (input: RequestInfo | URL, init?: RequestInit) => {
      const call = {
        url: String(input),
        method: init?.method ?? "GET",
        headers: (init?.headers ?? {}) as Record<string, string>,
        body: init?.body ? (JSON.parse(String(init.body)) as unknown) : undefined,
      };
      calls.push(call);
      return answer(call);
    }),
  );
});

afterEach(() => {
  vi.unstubAllGlobals();
  sessionStorage.clear();
});

function SignInProbe() {
  const location = useLocation();
  return <p>signin from {(location.state as { from?: string } | null)?.from}</p>;
}

function open(path = "/oauth/consent?authorization_id=a%201") {
  return renderWithClient(
    <Routes>
      <Route path="/oauth/consent" element={<OAuthConsent />} />
      <Route path="/signin" element={<SignInProbe />} />
    </Routes>,
    { route: path },
  );
}

const heading = (name: string) => screen.findByRole("heading", { name });

describe("OAuthConsent", () => {
  it("sends a signed-out visitor to sign in with the way back stored", async () => {
    auth.set({ session: null, user: null, loading: false });
    open("/oauth/consent?authorization_id=x");
    expect(await screen.findByText("signin from /oauth/consent?authorization_id=x")).toBeInTheDocument();
    expect(sessionStorage.getItem(CONSENT_RETURN_KEY)).toBe("/oauth/consent?authorization_id=x");
    expect(calls).toEqual([]);
  });

  it("waits for the session before anything else", async () => {
    auth.set({ session: null, user: null, loading: true });
    open();
    expect(await heading("Checking your session")).toBeInTheDocument();
    expect(calls).toEqual([]);
  });

  it("says a link without an authorization id is incomplete, even when signed in", async () => {
    sessionStorage.setItem(CONSENT_RETURN_KEY, "/oauth/consent");
    open("/oauth/consent");
    expect(await heading("This link is incomplete")).toBeInTheDocument();
    expect(screen.getByText(/The authorization request is missing\./)).toBeInTheDocument();
    expect(calls).toEqual([]);
    // Back on the page with a session, the stored way back is spent.
    expect(sessionStorage.getItem(CONSENT_RETURN_KEY)).toBeNull();
  });

  it("reads the request with the public key and the user's token, then shows who asks and where the data goes", async () => {
    open();
    expect(await heading("Approve this connection?")).toBeInTheDocument();
    expect(calls).toEqual([
      {
        url: "http://backend.test/auth/v1/oauth/authorizations/a%201",
        method: "GET",
        headers: { apikey: "anon-key", authorization: "Bearer token-1" },
        body: undefined,
      },
    ]);
    expect(screen.getByText("\u201CNotes App\u201D")).toBeInTheDocument();
    expect(screen.getByText("notes.example:8443")).toBeInTheDocument();
    expect(screen.getByText(/Scopes do not narrow this\./)).toBeInTheDocument();
  });

  it("approving records the decision and returns the browser to the application", async () => {
    open();
    await heading("Approve this connection?");
    answer = async () => Response.json({ redirect_url: "https://notes.example:8443/cb?code=c1" });
    await userEvent.click(screen.getByRole("button", { name: "Approve" }));
    await vi.waitFor(() => expect(left).toEqual(["https://notes.example:8443/cb?code=c1"]));
    expect(calls[1]).toEqual({
      url: "http://backend.test/auth/v1/oauth/authorizations/a%201/consent",
      method: "POST",
      headers: { apikey: "anon-key", authorization: "Bearer token-1", "content-type": "application/json" },
      body: { action: "approve" },
    });
  });

  it.each([
    [
      "a refused decision",
      async () => Response.json({ msg: "expired" }, { status: 410 }),
      "That decision could not be recorded. The request may have expired.",
    ],
    ["an answer without an address", async () => Response.json({}), "That decision could not be recorded. The request may have expired."],
    ["an unreachable server", () => Promise.reject(new TypeError("Failed to fetch")), "Reelmark could not reach the authorization server."],
  ])("after %s Cancel shows why and gives the buttons back", async (_case, decided, message) => {
    open();
    await heading("Approve this connection?");
    answer = decided;
    await userEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(await screen.findByRole("alert")).toHaveTextContent(message);
    expect(calls[1]?.body).toEqual({ action: "deny" });
    expect(screen.getByRole("button", { name: "Cancel" })).toBeEnabled();
    expect(screen.getByRole("button", { name: "Approve" })).toBeEnabled();
    expect(left).toEqual([]);
  });

  it("keeps the buttons disabled while the decision is on its way", async () => {
    open();
    await heading("Approve this connection?");
    let finish: (response: Response) => void = () => undefined;
    answer = () => new Promise((resolve) => (finish = resolve));
    await userEvent.click(screen.getByRole("button", { name: "Approve" }));
    expect(screen.getByRole("button", { name: "Approve" })).toHaveAttribute("aria-busy", "true");
    expect(screen.getByRole("button", { name: "Cancel" })).toBeDisabled();
    await act(async () => finish(Response.json({ redirect_url: "https://notes.example/cb?code=c" })));
    expect(left).toEqual(["https://notes.example/cb?code=c"]);
  });

  it("will not send the browser to a script address the server hands back", async () => {
    open();
    await heading("Approve this connection?");
    answer = async () => Response.json({ redirect_url: "javascript:alert(document.cookie)" });
    await userEvent.click(screen.getByRole("button", { name: "Approve" }));
    expect(await screen.findByRole("alert")).toHaveTextContent("The application asked to return to an address Reelmark does not open.");
    expect(left).toEqual([]);
    expect(screen.getByRole("button", { name: "Approve" })).toBeDisabled();
  });

  it("sends the browser on at once when the application was approved before", async () => {
    answer = async () => Response.json({ redirect_url: "notes-app://done?code=c" });
    open();
    expect(await heading("Returning you to the application")).toBeInTheDocument();
    // Leaving is an effect after the heading's render, so under load it may land a moment later.
    await vi.waitFor(() => expect(left).toEqual(["notes-app://done?code=c"]));
    expect(screen.queryByRole("button", { name: "Approve" })).toBeNull();
  });

  it.each([
    [
      "data:text/html,<script>alert(1)</script>",
      200,
      "This request could not be read",
      "The application asked to return to an address Reelmark does not open.",
    ],
    [
      null,
      410,
      "This request has expired or is no longer valid",
      "Authorization requests are valid for ten minutes. Start the connection again from the application you were using.",
    ],
    [null, 500, "This request could not be read", "database unavailable"],
  ])("an answer of %s / %i reads %s", async (redirect, status, title, body) => {
    answer = async () => Response.json(redirect === null ? { msg: "database unavailable" } : { redirect_url: redirect }, { status });
    open();
    expect(await heading(title)).toBeInTheDocument();
    expect(screen.getByText(body)).toBeInTheDocument();
    expect(left).toEqual([]);
  });

  it("drops an answer that arrives after the token changed", async () => {
    const answers: Array<(response: Response) => void> = [];
    answer = () => new Promise((resolve) => answers.push(resolve));
    open();
    await vi.waitFor(() => expect(answers).toHaveLength(1));
    act(() => signedInAs("token-2"));
    await vi.waitFor(() => expect(answers).toHaveLength(2));
    await act(async () => answers[0]?.(Response.json({ redirect_url: "https://notes.example/stale" })));
    expect(screen.getByRole("heading", { name: "Loading the request" })).toBeInTheDocument();
    await act(async () => answers[1]?.(Response.json(PENDING)));
    expect(await heading("Approve this connection?")).toBeInTheDocument();
    expect(calls[1]?.headers.authorization).toBe("Bearer token-2");
    expect(left).toEqual([]);
  });
});
