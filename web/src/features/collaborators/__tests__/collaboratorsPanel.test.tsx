import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import { getToasts } from "@/lib/toast/toastStore";
import { PAGE_PERMISSION_KEYS } from "@/lib/access/pagePermissions";
import { FrameTables } from "@/test/frameTables";
import { DEFAULT_PAGE_PERMISSIONS } from "../model/access";
import { CollaboratorsPanel } from "../components/CollaboratorsPanel";

// The backend as the panel reads it: rows per table, every write kept in order.
const backend = vi.hoisted(() => ({
  rows: {} as Record<string, unknown>,
  writes: [] as { table: string; kind: string; row: unknown }[],
}));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u-owner" } }) }));
vi.mock("@/lib/backend/projectActivity", () => ({ logProjectActivity: () => undefined }));

vi.mock("@/lib/backend/supabase", () => {
  const from = (table: string) => {
    const answer = () => Promise.resolve({ data: backend.rows[table] ?? [], error: null });
    const chain: Record<string, unknown> = {};
    for (const name of ["select", "eq", "order", "in"]) chain[name] = () => chain;
    for (const kind of ["update", "delete"])
      chain[kind] = (row?: unknown) => {
        backend.writes.push({ table, kind, row });
        // A write reads back the one row it changed.
        chain.then = (ok: (value: unknown) => unknown) => Promise.resolve({ data: [{ id: "changed" }], error: null }).then(ok);
        return chain;
      };
    chain.maybeSingle = () => Promise.resolve({ data: (backend.rows[`${table}:one`] as unknown) ?? null, error: null });
    chain.then = (ok: (value: unknown) => unknown, fail: (error: unknown) => unknown) => answer().then(ok, fail);
    return chain;
  };
  const channel = { on: () => channel, subscribe: () => channel };
  return { supabase: { from, rpc: async () => ({ data: [], error: null }), channel: () => channel, removeChannel: async () => "ok" } };
});

const collaborator = (id: string, userId: string, role: string, name: string, permissions: Record<string, string> = {}) => ({
  id,
  project_id: "p1",
  user_id: userId,
  role,
  page_permissions: permissions,
  created_at: "2026-01-01T00:00:00Z",
  profile: { display_name: name, avatar_url: null, username: null },
});

function renderPanel() {
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <FrameTables>
        <CollaboratorsPanel projectId="p1" />
      </FrameTables>
    </QueryClientProvider>,
  );
}

afterEach(() => {
  backend.rows = {};
  backend.writes = [];
});

describe("collaborators panel", () => {
  it("labels each person's access and lets the owner manage everyone but themself", async () => {
    backend.rows = {
      "projects:one": { user_id: "u-owner" },
      "profiles:one": { display_name: "Olga", avatar_url: null, username: null },
      project_collaborators: [
        collaborator("c1", "u-ada", "admin", "Ada"),
        collaborator("c2", "u-bea", "editor", "Bea", Object.fromEntries(PAGE_PERMISSION_KEYS.map((key) => [key, "view"]))),
        collaborator("c3", "u-cy", "editor", "Cy", { script: "none" }),
      ],
    };
    renderPanel();
    expect(await screen.findByRole("button", { name: "Change role for Ada" })).toHaveTextContent("Admin");
    expect(screen.getByRole("button", { name: "Change role for Bea" })).toHaveTextContent("Can View");
    expect(screen.getByRole("button", { name: "Change role for Cy" })).toHaveTextContent("Custom");
    expect(await screen.findByText("Olga (you)")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Change role for Olga" })).toBeNull();
  });

  it("narrowing one page of an admin makes them an editor first, then stores the page's level", async () => {
    backend.rows = { "projects:one": { user_id: "u-owner" }, project_collaborators: [collaborator("c1", "u-ada", "admin", "Ada")] };
    renderPanel();
    await userEvent.click(await screen.findByRole("button", { name: "Change role for Ada" }));
    await userEvent.click(await screen.findByRole("menuitem", { name: "Custom" }));
    const shotList = await screen.findByRole("radiogroup", { name: /^Shot List access$/i });
    await userEvent.click(within(shotList).getByRole("radio", { name: "VIEW" }));
    await waitFor(() => expect(backend.writes).toHaveLength(2));
    expect(backend.writes).toEqual([
      { table: "project_collaborators", kind: "update", row: { role: "editor" } },
      { table: "project_collaborators", kind: "update", row: { page_permissions: { ...DEFAULT_PAGE_PERMISSIONS, shotlist: "view" } } },
    ]);
    expect(getToasts()[0]?.title).toBe("Permissions updated");
  });
});
