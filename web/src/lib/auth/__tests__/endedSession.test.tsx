import type { AuthChangeEvent, Session } from "@supabase/supabase-js";
import { act, render, screen } from "@testing-library/react";
import { beforeEach, expect, it, vi } from "vitest";

import { noteBackendAnswer } from "../../backend/sessionEndedByServer";
import { AuthProvider, useAuth } from "../AuthProvider";

// The backend client as the provider uses it: one stored session, and a local sign-out that
// drops it and announces the sign-out as the client does.
const client = vi.hoisted(() => {
  const state = {
    session: null as Session | null,
    listener: null as ((event: AuthChangeEvent, session: Session | null) => void) | null,
  };
  const signOut = vi.fn(async () => {
    state.session = null;
    state.listener?.("SIGNED_OUT", null);
    return { error: null };
  });
  return { state, signOut };
});

vi.mock("../../backend/supabase", () => ({
  isStorageLockTimeout: () => false,
  supabase: {
    auth: {
      getSession: async () => ({ data: { session: client.state.session }, error: null }),
      onAuthStateChange: (listener: (event: AuthChangeEvent, session: Session | null) => void) => {
        client.state.listener = listener;
        return { data: { subscription: { unsubscribe: () => undefined } } };
      },
      signOut: client.signOut,
      refreshSession: async () => ({ data: { session: null }, error: null }),
    },
    rpc: async () => ({ error: null }),
  },
}));

const TABLE = "http://127.0.0.1:54321/rest/v1/projects?select=id";
const ENDED = { code: "PGRST303", message: "the token's session has ended", error_code: "session_not_found" };

function refusedWith(token: string): Promise<void> {
  return noteBackendAnswer(TABLE, { headers: { Authorization: `Bearer ${token}` } }, new Response(JSON.stringify(ENDED), { status: 401 }));
}

function Probe() {
  const { session, logoutReason } = useAuth();
  return <p>{session ? "signed in" : `signed out: ${logoutReason ?? "no reason"}`}</p>;
}

beforeEach(() => {
  client.signOut.mockClear();
  client.state.session = { access_token: "current", refresh_token: "r", user: { id: "user-1" } } as Session;
});

it("a request refused because its session ended signs the page out once, with the involuntary reason", async () => {
  render(
    <AuthProvider>
      <Probe />
    </AuthProvider>,
  );
  await screen.findByText("signed in");

  // A refusal of a token this page no longer holds says nothing about its session.
  await act(() => refusedWith("earlier"));
  expect(client.signOut).not.toHaveBeenCalled();
  expect(screen.getByText("signed in")).toBeTruthy();

  await act(() => Promise.all([refusedWith("current"), refusedWith("current"), refusedWith("current")]));
  await screen.findByText("signed out: involuntary");
  expect(client.signOut).toHaveBeenCalledTimes(1);
  expect(client.signOut).toHaveBeenCalledWith({ scope: "local" });
});
