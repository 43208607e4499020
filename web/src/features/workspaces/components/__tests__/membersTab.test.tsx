import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import { getToasts } from "@/lib/toast/toastStore";
import { WorkspaceMembersTab } from "../WorkspaceMembersTab";

// The backend as the roster reads it: the roster answer per test, and every call kept.
const backend = vi.hoisted(() => ({
  roster: null as unknown,
  calls: [] as { name: string; args: unknown }[],
  inviteAnswer: { data: "invite-1", error: null } as { data: unknown; error: unknown },
}));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u-admin" } }) }));

vi.mock("../../data/WorkspaceProvider", () => ({
  useActiveWorkspace: () => ({
    currentWorkspace: { id: "ws-1", name: "Northern Films", owner_id: "u-owner", type: "organisation", logo_url: null, role: "admin" },
  }),
  userWorkspacesKey: (userId: string) => ["user-workspaces", userId],
}));

vi.mock("@/lib/backend/supabase", () => {
  const channel = { on: () => channel, subscribe: () => channel };
  return {
    supabase: {
      rpc: async (name: string, args: unknown) => {
        backend.calls.push({ name, args });
        if (name === "get_workspace_roster") return { data: backend.roster, error: null };
        if (name === "create_workspace_invite") return backend.inviteAnswer;
        return { data: null, error: null };
      },
      functions: {
        invoke: async (name: string, options: unknown) => {
          backend.calls.push({ name, args: options });
          return { data: { emailed: true }, error: null };
        },
      },
      channel: () => channel,
      removeChannel: async () => "ok",
    },
  };
});

const member = (id: string, userId: string, role: string, displayName: string | null, username: string | null = null) => ({
  id,
  user_id: userId,
  role,
  created_at: "2026-01-01T00:00:00Z",
  display_name: displayName,
  username,
  avatar_url: null,
});

function renderTab() {
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <WorkspaceMembersTab />
    </QueryClientProvider>,
  );
  return screen.findByRole("region", { name: /^Members \(/ });
}

afterEach(() => {
  backend.calls = [];
  backend.inviteAnswer = { data: "invite-1", error: null };
});

describe("workspace members", () => {
  backend.roster = {
    members: [
      member("m1", "u-owner", "owner", "Olga"),
      member("m2", "u-admin", "admin", "Ada", "ada"),
      member("m3", "u-bea", "member", null, "bea"),
    ],
    pending: [{ id: "i1", email: "guest@example.com", role: "viewer" }],
  };

  it("offers role and removal only for members who are neither the owner nor the admin themself", async () => {
    const list = await renderTab();
    expect(list).toHaveAccessibleName("Members (3)");
    expect(within(list).getByText("Ada (you)")).toBeInTheDocument();
    expect(
      within(list)
        .getAllByRole("combobox")
        .map((select) => select.getAttribute("aria-label")),
    ).toEqual(["Role for Workspace member"]);
    expect(
      within(list)
        .getAllByRole("button", { name: /^Remove / })
        .map((button) => button.getAttribute("aria-label")),
    ).toEqual(["Remove Workspace member"]);
    expect(within(list).getByText("Pending")).toBeInTheDocument();
    expect(within(list).getByRole("button", { name: "Cancel invitation to guest@example.com" })).toBeInTheDocument();
  });

  it.each([
    ["@bea_two", { p_email: null, p_handle: "bea_two" }],
    ["  dana@example.com ", { p_email: "dana@example.com", p_handle: null }],
  ])("invites %j and mails the invitation", async (value, target) => {
    await renderTab();
    await userEvent.type(screen.getByLabelText("Email or username"), `${value}{Enter}`);
    await waitFor(() => expect(getToasts()[0]?.title).toBe("Invitation sent"));
    expect(backend.calls.find((call) => call.name === "create_workspace_invite")?.args).toEqual({
      p_workspace_id: "ws-1",
      ...target,
      p_role: "member",
    });
    expect(backend.calls.find((call) => call.name === "send-workspace-invite")?.args).toEqual({ body: { invite_id: "invite-1" } });
    expect(screen.getByLabelText("Email or username")).toHaveValue("");
  });

  it.each([
    [{ message: "Handle not found" }, "No user found with that username"],
    [{ message: "That user is already a member" }, "That user is already a member"],
  ])("tells why an invitation failed (%j)", async (error, text) => {
    backend.inviteAnswer = { data: null, error };
    await renderTab();
    await userEvent.type(screen.getByLabelText("Email or username"), "@someone{Enter}");
    await waitFor(() => expect(getToasts()[0]?.title).toBe(text));
    expect(backend.calls.some((call) => call.name === "send-workspace-invite")).toBe(false);
  });

  it("asks for a value before inviting", async () => {
    await renderTab();
    await userEvent.click(screen.getByRole("button", { name: "Send invite" }));
    expect(getToasts()[0]?.title).toBe("Enter an email or username");
    expect(backend.calls.some((call) => call.name === "create_workspace_invite")).toBe(false);
  });
});
