import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { renderWithClient } from "@/test/renderWithClient";
import { UsersPage } from "../UsersPage";

// admin-actions as the users page calls it: one page of accounts, and every body sent.
const backend = vi.hoisted(() => ({
  bodies: [] as Record<string, unknown>[],
  scope: "population" as string | undefined,
}));

const account = (id: string, fields: Record<string, unknown> = {}) => ({
  id,
  display_name: `Person ${id}`,
  email: `${id}@example.com`,
  username: null,
  avatar_url: null,
  last_sign_in_at: null,
  last_seen_at: null,
  excluded_from_metrics: false,
  is_test_account: false,
  usage: { projects_count: 2 },
  ...fields,
});

// The detail of a1 and the dry run and deletion of its account.
const erasureAnswer = vi.hoisted(() => (body: Record<string, unknown>) => {
  const rowsBefore = { totals: { all: 3 }, fk_backed: { "public.profiles": 1, "public.projects": 2 }, unconstrained: {} };
  if (body.action === "get_user_detail") {
    const profile = { display_name: "Person a1", username: null, avatar_url: null, last_seen_at: null, is_test_account: false };
    return { id: "a1", email: "a1@example.com", created_at: "2026-01-02T10:00:00Z", last_sign_in_at: null, profile };
  }
  if (body.action !== "delete_user_account") return null;
  if (body.dry_run) {
    return {
      email: "a1@example.com",
      rows_before: rowsBefore,
      collateral: { owned_workspaces: 0, projects_destroyed: 2, other_members_displaced: 0, documents_by_others_destroyed: 0 },
      storage_removal: { planned: { to_remove: 0, objects: 0 }, retained: [] },
      external_erasure: {},
    };
  }
  return {
    email: "a1@example.com",
    erasure_complete: true,
    rows_before: rowsBefore,
    rows_after: { totals: { all: 0 } },
    workspaces_deleted: 0,
    external_erasure: { executed: true, settled: false, obligation_open: true, message: "Still owed.", posthog: { status: "pending" } },
  };
});

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    functions: {
      invoke: async (_name: string, options: { body: Record<string, unknown> }) => {
        backend.bodies.push(options.body);
        const erasure = erasureAnswer(options.body);
        if (erasure) return { data: erasure, error: null };
        if (options.body.action !== "list_users") return { data: { ok: true }, error: null };
        return {
          data: {
            users: [account("a1"), account("t1", { excluded_from_metrics: true, is_test_account: true })],
            stats: { total_users: 2, counted_users: 1, excluded_users: 1 },
            page: 1,
            total_pages: 1,
            total: 2,
            applied: backend.scope ? { scope: backend.scope } : undefined,
          },
          error: null,
        };
      },
    },
  },
}));

const listCalls = () => backend.bodies.filter((body) => body.action === "list_users");

beforeEach(() => {
  backend.bodies = [];
  backend.scope = "population";
});

describe("UsersPage", () => {
  it("sends the trimmed search once typing rests and counts whole-platform totals", async () => {
    renderWithClient(<UsersPage />);
    expect(await screen.findByText("All (2)")).toBeInTheDocument();
    expect(listCalls()[0]).toEqual({ action: "list_users", page: 1, per_page: 20, exclusion: "all", search: null });
    await userEvent.type(screen.getByPlaceholderText("Filter by name, email, or username"), "  50%_(a)  ");
    await waitFor(() => expect(listCalls().at(-1)?.search).toBe("50%_(a)"));
    expect(listCalls().every((body) => body.page === 1)).toBe(true);
  });

  it("clears a test account's exclusion with its Clear button and toggles the opposite", async () => {
    renderWithClient(<UsersPage />);
    const row = (await screen.findByText("Person t1")).closest("tr")!;
    expect(within(row).getByText("Test")).toBeInTheDocument();
    await userEvent.click(within(row).getByRole("button", { name: "Clear" }));
    await waitFor(() =>
      expect(backend.bodies.filter((body) => body.action === "set_excluded_from_metrics")).toEqual([
        { action: "set_excluded_from_metrics", target_user_id: "t1", excluded_from_metrics: false },
      ]),
    );
  });

  it("filters the returned page itself without the population scope", async () => {
    backend.scope = undefined;
    renderWithClient(<UsersPage />);
    await screen.findByText("Person a1");
    expect(screen.getByText("Excluded (1)")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("tab", { name: "Excluded (1)" }));
    await waitFor(() => expect(screen.queryByText("Person a1")).not.toBeInTheDocument());
    expect(screen.getByText("Person t1")).toBeInTheDocument();
  });

  it("shows the outcome of a deletion started from the detail, once, after going back to the list", async () => {
    renderWithClient(<UsersPage initialUserId="a1" />);
    await userEvent.click(await screen.findByRole("button", { name: /Delete account/ }));
    await userEvent.click(await screen.findByRole("button", { name: "Continue" }));
    await userEvent.type(screen.getByLabelText("Type a1@example.com to confirm"), "a1@example.com{Enter}");

    expect(await screen.findByText("Deleted, with an obligation outstanding")).toBeInTheDocument();
    expect(screen.getByText("Still owed.")).toBeInTheDocument();
    expect(await screen.findByText("All (2)")).toBeInTheDocument();
    expect(screen.getByText("Deleted, with an obligation outstanding")).toBeInTheDocument();
    expect(backend.bodies.filter((body) => body.action === "delete_user_account" && body.dry_run)).toHaveLength(1);
  });
});
