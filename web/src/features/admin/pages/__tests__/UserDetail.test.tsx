import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { renderWithClient } from "@/test/renderWithClient";
import { UserDetail } from "../UserDetail";

// admin-actions as the detail calls it: the detail answer, and every body sent.
const backend = vi.hoisted(() => ({
  bodies: [] as Record<string, unknown>[],
  profile: { is_test_account: false, excluded_from_metrics: false },
}));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    functions: {
      invoke: async (_name: string, options: { body: Record<string, unknown> }) => {
        backend.bodies.push(options.body);
        if (options.body.action !== "get_user_detail") return { data: { ok: true }, error: null };
        return {
          data: {
            id: "u-1",
            email: "ada@example.com",
            created_at: "2026-01-02T10:00:00Z",
            last_sign_in_at: null,
            profile: { display_name: "Ada", username: "ada", avatar_url: null, last_seen_at: null, ...backend.profile },
          },
          error: null,
        };
      },
    },
  },
}));

const sent = (action: string) => backend.bodies.filter((body) => body.action === action);

beforeEach(() => {
  backend.bodies = [];
  backend.profile = { is_test_account: false, excluded_from_metrics: false };
});

describe("UserDetail", () => {
  it("asks before turning cost protection on and sends it only once confirmed", async () => {
    renderWithClient(<UserDetail userId="u-1" onBack={() => {}} />);
    await userEvent.click(await screen.findByRole("switch", { name: "Cost protection (test account)" }));
    expect(await screen.findByText("Turn on cost protection for Ada?")).toBeInTheDocument();
    expect(sent("set_test_account")).toEqual([]);
    await userEvent.click(screen.getByRole("button", { name: "Turn on cost protection" }));
    await waitFor(() =>
      expect(sent("set_test_account")).toEqual([{ action: "set_test_account", target_user_id: "u-1", is_test_account: true }]),
    );
  });

  it("turns cost protection off without asking", async () => {
    backend.profile = { is_test_account: true, excluded_from_metrics: true };
    renderWithClient(<UserDetail userId="u-1" onBack={() => {}} />);
    expect(await screen.findByText("Cost protection on")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("switch", { name: "Cost protection (test account)" }));
    await waitFor(() => expect(sent("set_test_account")).toHaveLength(1));
    expect(sent("set_test_account")[0]?.is_test_account).toBe(false);
    expect(screen.queryByText("Turn on cost protection for Ada?")).not.toBeInTheDocument();
  });

  it("asks for a password reset by account id and never names an address", async () => {
    renderWithClient(<UserDetail userId="u-1" onBack={() => {}} />);
    await userEvent.click(await screen.findByRole("button", { name: "Send password reset" }));
    await waitFor(() => expect(sent("send_password_reset")).toEqual([{ action: "send_password_reset", target_user_id: "u-1" }]));
  });

  it("offers the deletion only when the page wires it", async () => {
    const onDelete = vi.fn();
    const { unmount } = renderWithClient(<UserDetail userId="u-1" onBack={() => {}} />);
    await screen.findByText("Admin actions");
    expect(screen.queryByRole("button", { name: /Delete account/ })).not.toBeInTheDocument();
    unmount();
    renderWithClient(<UserDetail userId="u-1" onBack={() => {}} onDelete={onDelete} />);
    await userEvent.click(await screen.findByRole("button", { name: /Delete account/ }));
    expect(onDelete).toHaveBeenCalledWith({ id: "u-1", email: "ada@example.com" });
  });
});
