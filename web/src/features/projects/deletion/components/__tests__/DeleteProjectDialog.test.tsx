import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { Project } from "../../../model/project";
import { dismissToast, getToasts } from "@/lib/toast/toastStore";
import { DeleteProjectDialog } from "../DeleteProjectDialog";

const rpc = vi.fn();
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "user-1" } }) }));
vi.mock("@/lib/backend/supabase", () => ({ supabase: { rpc: (...args: unknown[]) => rpc(...args) } }));

const pier = { id: "p1", title: "Old Pier", user_id: "user-1", is_archived: true } as Project;
const other = { id: "p2", title: "Kept", user_id: "user-1", is_archived: false } as Project;

function renderDialog() {
  const client = new QueryClient();
  client.setQueryData(["projects", "user-1"], [pier, other]);
  const onClose = vi.fn();
  render(
    <QueryClientProvider client={client}>
      <DeleteProjectDialog project={pier} onClose={onClose} />
    </QueryClientProvider>,
  );
  return {
    client,
    onClose,
    input: screen.getByLabelText('Please type "Old Pier" below to proceed'),
    button: screen.getByRole("button", { name: "Delete forever" }),
  };
}

beforeEach(() => {
  rpc.mockReset();
  act(() => dismissToast());
});

describe("DeleteProjectDialog", () => {
  it("acts only on the exact title", async () => {
    const { input, button } = renderDialog();
    expect(button).toBeDisabled();
    await userEvent.type(input, "Old Pier ");
    expect(button).toBeDisabled();
    await userEvent.type(input, "{Enter}");
    expect(rpc).not.toHaveBeenCalled();
    await userEvent.clear(input);
    await userEvent.type(input, "old pier");
    expect(button).toBeDisabled();
  });

  it("deletes on Enter, drops the project from the cached list and says so", async () => {
    rpc.mockResolvedValue({ data: "log-1", error: null });
    const { client, onClose, input } = renderDialog();
    await userEvent.type(input, "Old Pier{Enter}");
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(rpc).toHaveBeenCalledWith("hard_delete_project", { p_project_id: "p1" });
    expect(client.getQueryData<Project[]>(["projects", "user-1"])?.map((p) => p.id)).toEqual(["p2"]);
    expect(getToasts().at(-1)?.title).toBe("Project deleted permanently.");
  });

  it.each([
    [
      { data: null, error: { message: "Only the project's owner can delete it permanently", code: "42501" } },
      "Only the project's owner can delete it permanently",
    ],
    [{ data: null, error: { message: "" } }, "Failed to delete project"],
  ])("keeps the dialog and the project when the backend refuses (%j)", async (answer, text) => {
    rpc.mockResolvedValue(answer);
    const { client, onClose, input, button } = renderDialog();
    await userEvent.type(input, "Old Pier");
    await userEvent.click(button);
    await waitFor(() => expect(getToasts().at(-1)?.title).toBe(text));
    expect(onClose).not.toHaveBeenCalled();
    expect(client.getQueryData<Project[]>(["projects", "user-1"])).toHaveLength(2);
    expect(screen.getByRole("dialog", { name: "Delete project permanently?" })).toBeInTheDocument();
  });
});
