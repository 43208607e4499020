import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { createMemoryRouter, RouterProvider, useLocation } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import type { AuthSession } from "@/lib/auth/AuthProvider";
import { LAZY_MODULE_WAIT } from "@/test/lazyModuleWait";
import { RequireAuth } from "../RequireAuth";

const auth = vi.hoisted(() => ({ value: null as AuthSession | null }));
const profile = vi.hoisted(() => ({ read: async () => ({ data: null as unknown, error: null as unknown }) }));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => auth.value }));
vi.mock("@/lib/backend/supabase", () => {
  const chain = { select: () => chain, eq: () => chain, maybeSingle: () => profile.read() };
  return { supabase: { from: () => chain } };
});

afterEach(() => {
  localStorage.clear();
  delete (window as { webkit?: unknown }).webkit;
});

function session(partial: Partial<AuthSession>): AuthSession {
  return { session: null, user: null, loading: false, logoutReason: null, recoveryPending: false, signOut: async () => {}, ...partial };
}

function SignInProbe() {
  const location = useLocation();
  return <p data-testid="signin">{JSON.stringify(location.state)}</p>;
}

function visit(path: string) {
  const router = createMemoryRouter(
    [
      { path: "/signin", element: <SignInProbe /> },
      { path: "/signup", element: <p>sign-up</p> },
      {
        path: "*",
        element: (
          <RequireAuth>
            <p>private page</p>
          </RequireAuth>
        ),
      },
    ],
    { initialEntries: [path] },
  );
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <RouterProvider router={router} />
    </QueryClientProvider>,
  );
  return router;
}

describe("RequireAuth", () => {
  it("sends a signed-out deep link to sign in with the page to return to", async () => {
    auth.value = session({});
    const router = visit("/project/7/shotlist?view=cards#s2");
    expect(await screen.findByTestId("signin")).toHaveTextContent('{"from":"/project/7/shotlist?view=cards#s2"}');
    expect(router.state.historyAction).toBe("REPLACE");
  });

  it("brings an involuntary logout back to the same page through Log in again", async () => {
    auth.value = session({ logoutReason: "involuntary" });
    visit("/project/7/shotlist?view=cards");
    expect(screen.getByRole("heading", { name: "You've been logged out" })).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Log in again" }));
    expect(await screen.findByTestId("signin")).toHaveTextContent('{"from":"/project/7/shotlist?view=cards"}');
  });

  it("leaves the page's address and carries no return path after a voluntary sign-out", async () => {
    auth.value = session({ logoutReason: "voluntary" });
    const router = visit("/project/7/shotlist");
    expect(await screen.findByText("You've signed out of your account. Sign back in whenever you're ready.")).toBeInTheDocument();
    expect(router.state.location.pathname).toBe("/");
    expect(router.state.historyAction).toBe("REPLACE");
    await userEvent.click(screen.getByRole("button", { name: "Back to login" }));
    expect(await screen.findByTestId("signin")).toHaveTextContent("null");
  });

  it("opens sign-up in the native host until its welcome was seen, then sign-in", async () => {
    (window as { webkit?: unknown }).webkit = { messageHandlers: { reelmarkShell: { postMessage: () => {} } } };
    auth.value = session({});
    visit("/");
    expect(await screen.findByText("sign-up")).toBeInTheDocument();
  });
});

describe("DisplayNameGate", () => {
  const signedIn = () =>
    session({
      session: { access_token: "t" } as AuthSession["session"],
      user: { id: "u1", user_metadata: { full_name: "Ada L" } } as unknown as AuthSession["user"],
    });

  it.each<[string, () => Promise<{ data: unknown; error: unknown }>]>([
    ["a failed read", async () => ({ data: null, error: { message: "boom" } })],
    ["no row", async () => ({ data: null, error: null })],
    ["a display name", async () => ({ data: { display_name: "Ada", username: null, avatar_url: null }, error: null })],
  ])("lets the page through for %s", async (_case, read) => {
    const settled = vi.fn(read);
    profile.read = settled;
    auth.value = signedIn();
    visit("/");
    await vi.waitFor(() => expect(settled).toHaveBeenCalled());
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(screen.getByText("private page")).toBeInTheDocument();
    expect(screen.queryByRole("heading", { name: "What should we call you?" })).toBeNull();
  });

  it("holds a user without a display name at the prompt, prefilled from the account", async () => {
    profile.read = async () => ({ data: { display_name: "  ", username: null, avatar_url: null }, error: null });
    auth.value = signedIn();
    visit("/");
    expect(await screen.findByRole("heading", { name: "What should we call you?" }, LAZY_MODULE_WAIT)).toBeInTheDocument();
    expect(screen.getByLabelText("Your name")).toHaveValue("Ada L");
    expect(screen.queryByText("private page")).toBeNull();
  });
});
