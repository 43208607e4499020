import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import { renderWithClient } from "@/test/renderWithClient";
import { DeleteAccountDialog } from "../DeleteAccountDialog";

const invoke = vi.hoisted(() => vi.fn());
vi.mock("../../data/invokeAdminAction", () => ({ invokeAdminAction: invoke }));

afterEach(() => vi.clearAllMocks());

const PREVIEW = {
  email: "ann@example.com",
  rows_before: { totals: { all: 3 }, fk_backed: { "public.profiles": 1, "public.projects": 2 }, unconstrained: {} },
  collateral: { owned_workspaces: 1, projects_destroyed: 2, other_members_displaced: 0, documents_by_others_destroyed: 0 },
  storage_removal: { planned: { to_remove: 0, objects: 0 }, retained: [] },
  external_erasure: {},
};

const OUTCOME = {
  email: "ann@example.com",
  erasure_complete: true,
  rows_before: PREVIEW.rows_before,
  rows_after: { totals: { all: 0 } },
  workspaces_deleted: 1,
  external_erasure: { executed: true, settled: false, obligation_open: true, message: "Still owed.", posthog: { status: "pending" } },
};

function open(userId: string, currentUserId: string) {
  const onDeleted = vi.fn();
  renderWithClient(
    <DeleteAccountDialog
      open
      userId={userId}
      email="ann@example.com"
      currentUserId={currentUserId}
      onOpenChange={() => {}}
      onDeleted={onDeleted}
    />,
  );
  return onDeleted;
}

describe("DeleteAccountDialog", () => {
  it("refuses the operator's own account without a dry run or a way forward", async () => {
    open("me", "me");
    expect(await screen.findByText("This is the account you are signed in with. It cannot be deleted from here.")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Continue" })).toBeNull();
    expect(invoke).not.toHaveBeenCalled();
  });

  it("confirms with the address typed in other capitals and sends it trimmed as typed", async () => {
    invoke.mockImplementation(async (body: { dry_run?: boolean }) => (body.dry_run ? PREVIEW : OUTCOME));
    const onDeleted = open("ann-id", "me");
    expect(await screen.findByText(/This permanently removes 3 rows across 2 tables/)).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: "Continue" }));

    const field = screen.getByLabelText("Type ann@example.com to confirm");
    const confirm = screen.getByRole("button", { name: "Delete account" });
    await userEvent.type(field, "  Ann@Example.com");
    expect(confirm.hasAttribute("disabled")).toBe(false);
    await userEvent.type(field, "x");
    expect(confirm.hasAttribute("disabled")).toBe(true);
    await userEvent.type(field, "{Backspace} {Enter}");

    await waitFor(() => expect(onDeleted).toHaveBeenCalled());
    expect(invoke).toHaveBeenLastCalledWith({ action: "delete_user_account", target_user_id: "ann-id", confirm_email: "Ann@Example.com" });
    expect(screen.getByText("Deleted, with an obligation outstanding")).toBeTruthy();
    expect(screen.getByText("Still owed.")).toBeTruthy();
  });
});
