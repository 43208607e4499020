import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { MemoryRouter, useNavigate } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import type { FakePresenceChannel } from "@/test/fakePresenceClient";
import { useProjectOnlineUsers } from "../useProjectOnlineUsers";

const backend = vi.hoisted(() => ({
  user: null as null | { id: string; email: string; user_metadata: Record<string, unknown> },
  profile: { display_name: "Ada Lovelace", avatar_url: "avatars/ada.png", username: "ada" } as unknown,
  fake: null as null | ReturnType<typeof import("@/test/fakePresenceClient").fakePresenceClient>,
}));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: backend.user }) }));
vi.mock("@/lib/backend/supabase", async () => {
  const { fakePresenceClient } = await import("@/test/fakePresenceClient");
  backend.fake = fakePresenceClient();
  const from = () => {
    const chain = { select: () => chain, eq: () => chain, maybeSingle: async () => ({ data: backend.profile, error: null }) };
    return chain;
  };
  return { supabase: Object.assign(backend.fake.client, { from }) };
});

let navigate: (path: string) => void = () => {};

function wrapper({ children }: { children: ReactNode }) {
  function Navigator() {
    navigate = useNavigate();
    return null;
  }
  return (
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MemoryRouter initialEntries={["/project/p1/script"]}>
        <Navigator />
        {children}
      </MemoryRouter>
    </QueryClientProvider>
  );
}

const presenceChannel = () => backend.fake?.open().find((c) => c.name === "presence:project:p1") as FakePresenceChannel | undefined;

afterEach(() => {
  backend.user = null;
});

describe("useProjectOnlineUsers", () => {
  it("opens nothing without a signed-in user", () => {
    const { result } = renderHook(() => useProjectOnlineUsers("p1"), { wrapper });
    expect(result.current).toEqual({ activeUsers: [], connection: "connecting", isConnected: false });
    expect(presenceChannel()).toBeUndefined();
  });

  it("announces the profile's name and rebuilds the payload when the route changes", async () => {
    backend.user = { id: "u-ada", email: "ada@reelmark.test", user_metadata: {} };
    const { result, unmount } = renderHook(() => useProjectOnlineUsers("p1"), { wrapper });
    const channel = presenceChannel() as FakePresenceChannel;
    act(() => channel.report("SUBSCRIBED"));
    expect(result.current.isConnected).toBe(true);
    await waitFor(() => expect(channel.tracked.at(-1)).toMatchObject({ displayName: "Ada Lovelace", avatarUrl: "avatars/ada.png" }));
    expect(channel.tracked[0]).toMatchObject({ id: "u-ada", displayName: "ada", currentPage: "/project/p1/script" });

    act(() => navigate("/project/p1/shots"));
    expect(channel.tracked.at(-1)).toMatchObject({ displayName: "Ada Lovelace", currentPage: "/project/p1/shots" });

    act(() =>
      channel.sync({ "u-ada": [{ id: "u-ada" }], "u-bea": [{ id: "u-bea", displayName: "Bea", lastSeen: "2026-01-01T00:00:00Z" }] }),
    );
    expect(result.current.activeUsers.map((user) => user.id)).toEqual(["u-bea"]);
    unmount();
    expect(channel.removed).toBe(true);
  });
});
