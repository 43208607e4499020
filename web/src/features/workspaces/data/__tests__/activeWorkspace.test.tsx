import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { WorkspaceProvider, useActiveWorkspace } from "../WorkspaceProvider";
import {
  activeWorkspaceKey,
  resolveActiveWorkspaceId,
  workspacesOfMemberships,
  type MembershipRow,
  type Workspace,
} from "../../model/workspaceModel";

const backend = vi.hoisted(() => ({ rows: [] as unknown[], error: null as { message: string } | null, asked: [] as string[] }));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "user-1" } }) }));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: (table: string) => ({
      select: (columns: string) => ({
        eq: async (column: string, value: string) => {
          backend.asked.push(`${table}?select=${columns}&${column}=${value}`);
          return { data: backend.error ? null : backend.rows, error: backend.error };
        },
      }),
    }),
  },
}));

const membership = (id: string, type: string, extra: Partial<NonNullable<MembershipRow["workspaces"]>> = {}): MembershipRow => ({
  role: type === "personal" ? "owner" : "member",
  workspaces: { id, name: `${id} name`, owner_id: "user-1", type, logo_url: null, ...extra },
});

const PERSONAL = membership("ws-personal", "personal");
const STUDIO = membership("ws-studio", "organisation");

afterEach(() => {
  backend.rows = [];
  backend.error = null;
  backend.asked = [];
  localStorage.clear();
});

describe("reading memberships", () => {
  it("keeps live workspaces with the member's role and drops missing or deleted ones", () => {
    const list = workspacesOfMemberships([
      PERSONAL,
      { role: "admin", workspaces: null },
      membership("ws-gone", "organisation", { deleted_at: "2026-12-01T00:00:00Z" }),
      { ...STUDIO, role: "viewer" },
    ]);
    expect(list.map(({ id, role, type }) => [id, role, type])).toEqual([
      ["ws-personal", "owner", "personal"],
      ["ws-studio", "viewer", "organisation"],
    ]);
  });

  const list: Workspace[] = workspacesOfMemberships([STUDIO, PERSONAL]);
  it.each([
    ["a remembered member workspace", "ws-studio", "ws-studio"],
    ["a workspace the user left", "ws-left", "ws-personal"],
    ["nothing remembered", null, "ws-personal"],
  ])("picks the active one from %s", (_, remembered, active) => {
    expect(resolveActiveWorkspaceId(list, remembered)).toBe(active);
  });

  it("falls back to the first listed without a personal workspace", () => {
    expect(resolveActiveWorkspaceId(workspacesOfMemberships([STUDIO]), "ws-left")).toBe("ws-studio");
  });
});

function Probe() {
  const { currentWorkspace, setActiveWorkspace, memberWorkspaceIds, personalWorkspaceId } = useActiveWorkspace();
  return (
    <div>
      <p data-testid="current">{currentWorkspace?.id ?? "none"}</p>
      <p data-testid="personal">{personalWorkspaceId ?? "none"}</p>
      <p data-testid="members">{[...memberWorkspaceIds].join(",")}</p>
      <button onClick={() => setActiveWorkspace("ws-studio")}>studio</button>
      <button onClick={() => setActiveWorkspace("ws-stranger")}>stranger</button>
    </div>
  );
}

function mount() {
  return render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <WorkspaceProvider>
        <Probe />
      </WorkspaceProvider>
    </QueryClientProvider>,
  );
}

describe("WorkspaceProvider", () => {
  it("reads the user's memberships with their workspaces", async () => {
    backend.rows = [PERSONAL];
    mount();
    await waitFor(() => expect(screen.getByTestId("current")).toHaveTextContent("ws-personal"));
    expect(backend.asked).toEqual([
      "workspace_members?select=role, workspaces(id, name, owner_id, type, logo_url, deleted_at)&user_id=user-1",
    ]);
  });

  it("replaces a remembered workspace the user no longer belongs to and rewrites the key", async () => {
    backend.rows = [STUDIO, PERSONAL];
    localStorage.setItem(activeWorkspaceKey("user-1"), "ws-left");
    mount();
    await waitFor(() => expect(screen.getByTestId("current")).toHaveTextContent("ws-personal"));
    expect(localStorage.getItem("reelmark.activeWorkspaceId.user-1")).toBe("ws-personal");
    expect(screen.getByTestId("members")).toHaveTextContent("ws-studio,ws-personal");
  });

  it("switches only to a member workspace and remembers it", async () => {
    backend.rows = [PERSONAL, STUDIO];
    mount();
    await waitFor(() => expect(screen.getByTestId("current")).toHaveTextContent("ws-personal"));
    act(() => screen.getByText("stranger").click());
    expect(screen.getByTestId("current")).toHaveTextContent("ws-personal");
    act(() => screen.getByText("studio").click());
    expect(screen.getByTestId("current")).toHaveTextContent("ws-studio");
    expect(localStorage.getItem(activeWorkspaceKey("user-1"))).toBe("ws-studio");
  });

  it("has no current workspace when the read fails, and keeps the remembered key", async () => {
    backend.error = { message: "permission denied" };
    localStorage.setItem(activeWorkspaceKey("user-1"), "ws-studio");
    mount();
    await waitFor(() => expect(backend.asked).toHaveLength(1));
    expect(screen.getByTestId("current")).toHaveTextContent("none");
    expect(localStorage.getItem(activeWorkspaceKey("user-1"))).toBe("ws-studio");
  });

  it("throws its own message outside the provider", () => {
    const quiet = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(() => render(<Probe />)).toThrow("useActiveWorkspace must be used within WorkspaceProvider");
    quiet.mockRestore();
  });
});
