import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router-dom";
import { describe, expect, it, vi } from "vitest";

import type { FakePresenceChannel } from "@/test/fakePresenceClient";
import { ShareActionsProvider, useShareActions } from "../../share/shareActions";
import { TeamAvatarStack } from "../TeamAvatarStack";

const backend = vi.hoisted(() => ({
  rows: {} as Record<string, unknown>,
  fake: null as null | ReturnType<typeof import("@/test/fakePresenceClient").fakePresenceClient>,
}));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u-me", email: "me@reelmark.test", user_metadata: {} } }) }));
vi.mock("@/lib/backend/supabase", async () => {
  const { fakePresenceClient } = await import("@/test/fakePresenceClient");
  backend.fake = fakePresenceClient();
  const from = (table: string) => {
    const chain: Record<string, unknown> = {};
    for (const name of ["select", "eq", "order", "in"]) chain[name] = () => chain;
    chain.maybeSingle = () => Promise.resolve({ data: backend.rows[`${table}:one`] ?? null, error: null });
    chain.then = (ok: (value: unknown) => unknown) => Promise.resolve({ data: backend.rows[table] ?? [], error: null }).then(ok);
    return chain;
  };
  return { supabase: Object.assign(backend.fake.client, { from, rpc: async () => ({ data: [], error: null }) }) };
});

const collaborator = (id: string, userId: string, name: string, role = "editor") => ({
  id,
  project_id: "p1",
  user_id: userId,
  role,
  page_permissions: {},
  created_at: "2026-01-01T00:00:00Z",
  profile: { display_name: name, avatar_url: null, username: null },
});

let openFromElsewhere: () => void = () => {};
function Opener() {
  openFromElsewhere = useShareActions().openCollaborators;
  return null;
}

function renderStack(onOpen: () => void) {
  return render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MemoryRouter initialEntries={["/project/p1"]}>
        <ShareActionsProvider>
          <Opener />
          <TeamAvatarStack project={{ id: "p1", user_id: "u-own", title: "Night Shoot" }} projectId="p1" onOpen={onOpen} />
        </ShareActionsProvider>
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

describe("TeamAvatarStack", () => {
  it("shows the viewer first, four circles and the rest as a count, with presence once it is known", async () => {
    backend.rows = {
      "projects:one": { user_id: "u-own" },
      "profiles:one": { display_name: "Olga Owner", avatar_url: null, username: null },
      project_collaborators: [
        collaborator("c1", "u-zed", "Zed Zimmer"),
        collaborator("c2", "u-me", "Mia Park", "viewer"),
        collaborator("c3", "u-ada", "Ada Lovelace"),
        collaborator("c4", "u-bo", "Bo"),
        collaborator("c5", "u-cy", ""),
      ],
    };
    const onOpen = vi.fn();
    const { container, unmount } = renderStack(onOpen);
    const stack = screen.getByRole("button", { name: "Manage team" });
    await waitFor(() => expect(container.querySelectorAll("[data-member-id]")).toHaveLength(4));
    const circles = () => [...container.querySelectorAll("[data-member-id]")].map((circle) => circle.textContent);
    expect(circles()).toEqual(["MP", "AL", "B", "OO"]);
    expect(stack).toHaveTextContent(/^MPALBOO\+2$/);
    expect(stack).toHaveAttribute("title", "Checking who is online");
    expect(screen.getByRole("status")).toHaveTextContent("Checking who is online.");
    const dots = () => [...container.querySelectorAll("[data-presence]")].map((dot) => dot.getAttribute("data-presence"));
    expect(dots()).toEqual(["unknown", "unknown", "unknown", "unknown"]);

    const channel = backend.fake?.open().find((c) => c.name === "presence:project:p1") as FakePresenceChannel;
    act(() => channel.report("SUBSCRIBED"));
    act(() => channel.sync({ "u-bo": [{ id: "u-bo", lastSeen: "2026-01-01T00:00:00Z" }] }));
    expect(dots()).toEqual(["online", "offline", "online", "offline"]);
    expect(stack).not.toHaveAttribute("title");
    expect(screen.queryByRole("status")).not.toBeInTheDocument();

    act(() => channel.report("CHANNEL_ERROR"));
    expect(stack).toHaveAttribute("title", "Who is online is unavailable");
    expect(screen.getByRole("status")).toHaveTextContent("Who is online is unavailable. The presence channel could not be joined.");
    expect(dots()).toEqual(["unknown", "unknown", "unknown", "unknown"]);

    await userEvent.click(stack);
    act(() => openFromElsewhere());
    expect(onOpen).toHaveBeenCalledTimes(2);
    unmount();
    openFromElsewhere();
    expect(onOpen).toHaveBeenCalledTimes(2);
  });

  it('adds a plus circle for a project administrator and names the owner viewer "You" without a profile name', async () => {
    backend.rows = { "projects:one": { user_id: "u-me" }, "profiles:one": { display_name: null, avatar_url: null, username: null } };
    const { container } = renderStack(vi.fn());
    const stack = screen.getByRole("button", { name: "Manage team" });
    await waitFor(() => expect(stack.querySelector("svg")).not.toBeNull());
    expect([...container.querySelectorAll("[data-member-id]")].map((circle) => circle.textContent)).toEqual(["Y"]);
  });
});
