import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { getToasts } from "@/lib/toast/toastStore";
import { WorkspaceDangerZone } from "../WorkspaceDangerZone";

const backend = vi.hoisted(() => ({ calls: [] as { name: string; args: unknown }[], setActive: [] as string[] }));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u-owner" } }) }));

vi.mock("../../data/WorkspaceProvider", () => ({
  useActiveWorkspace: () => ({
    currentWorkspace: { id: "ws-1", name: "Harbour Crew", owner_id: "u-owner", type: "organisation", logo_url: null, role: "owner" },
    personalWorkspaceId: "ws-personal",
    setActiveWorkspace: (id: string) => backend.setActive.push(id),
  }),
  userWorkspacesKey: (userId: string) => ["user-workspaces", userId],
}));

vi.mock("@/lib/backend/supabase", () => {
  const counted = { select: () => counted, eq: () => Promise.resolve({ count: 1, error: null }) };
  return {
    supabase: {
      from: () => counted,
      rpc: async (name: string, args: unknown) => {
        backend.calls.push({ name, args });
        return { data: null, error: null };
      },
    },
  };
});

describe("deleting a workspace", () => {
  it("needs the exact name, then deletes, switches to the personal workspace and closes", async () => {
    const onDeleted = vi.fn();
    render(
      <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
        <WorkspaceDangerZone onDeleted={onDeleted} />
      </QueryClientProvider>,
    );
    expect(await screen.findByText(/, including 1 project and its contents/)).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Delete workspace" }));
    const field = await screen.findByLabelText('Type "Harbour Crew" to confirm');
    const confirm = () => screen.getAllByRole("button", { name: "Delete workspace" }).at(-1)!;

    await userEvent.type(field, "harbour crew");
    expect(confirm()).toBeDisabled();
    await userEvent.clear(field);
    await userEvent.type(field, " Harbour Crew ");
    expect(confirm()).toBeEnabled();
    await userEvent.click(confirm());

    await waitFor(() => expect(onDeleted).toHaveBeenCalled());
    expect(backend.calls).toEqual([{ name: "delete_workspace", args: { p_workspace_id: "ws-1" } }]);
    expect(backend.setActive).toEqual(["ws-personal"]);
    expect(getToasts()[0]).toMatchObject({
      title: "Workspace deleted",
      description: "You can recover it from the workspace switcher within 30 days.",
    });
  });
});
