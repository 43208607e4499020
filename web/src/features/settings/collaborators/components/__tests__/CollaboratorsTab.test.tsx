import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router-dom";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import { dismissToast, getToasts } from "@/lib/toast/toastStore";
import { CollaboratorsTab } from "../CollaboratorsTab";

// A small table store answering the client's chains: reads filter the rows, writes change the
// matched rows unless the table refuses them (as a policy does: no error, no row).
type Row = Record<string, unknown>;
const db = vi.hoisted(() => ({
  tables: {} as Record<string, Row[]>,
  refused: new Set<string>(),
  gate: null as Promise<void> | null,
}));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u-ann" } }) }));
vi.mock("@/lib/backend/projectActivity", () => ({ logProjectActivity: () => undefined, profileDisplayName: async () => "Ann" }));

vi.mock("@/lib/backend/supabase", () => {
  function chain(table: string) {
    const filters: ((row: Row) => boolean)[] = [];
    let write: { kind: "update"; patch: Row } | { kind: "delete" } | null = null;
    const run = async () => {
      const rows = db.tables[table] ?? [];
      const matched = rows.filter((row) => filters.every((keep) => keep(row)));
      if (!write) return { data: matched.map((row) => ({ ...row, profile: row.profile ?? null })), error: null };
      await db.gate;
      if (db.refused.has(table)) return { data: [], error: null };
      if (write.kind === "delete") db.tables[table] = rows.filter((row) => !matched.includes(row));
      else for (const row of matched) Object.assign(row, write.patch);
      return { data: matched.map((row) => ({ id: row.id })), error: null };
    };
    const builder: Record<string, unknown> = {
      select: () => builder,
      eq: (column: string, value: unknown) => (filters.push((row) => row[column] === value), builder),
      in: (column: string, values: unknown[]) => (filters.push((row) => values.includes(row[column])), builder),
      gt: (column: string, value: string) => (filters.push((row) => String(row[column]) > value), builder),
      update: (patch: Row) => ((write = { kind: "update", patch }), builder),
      delete: () => ((write = { kind: "delete" }), builder),
      then: (ok: (value: unknown) => unknown, fail: (error: unknown) => unknown) => run().then(ok, fail),
    };
    return builder;
  }
  return { supabase: { from: chain } };
});

const everyPage = (level: string) =>
  Object.fromEntries(
    ["overview", "docs", "script", "shotlist", "gear", "people", "callsheet", "finance", "schedule"].map((key) => [key, level]),
  );

function seed() {
  const inAnHour = new Date(Date.now() + 3_600_000).toISOString();
  const aMinuteAgo = new Date(Date.now() - 60_000).toISOString();
  db.tables = {
    projects: [
      { id: "p-1", title: "Night Shoot", user_id: "u-ann", is_archived: false },
      { id: "p-9", title: "Harbour", user_id: "u-olga", is_archived: false },
    ],
    project_collaborators: [
      {
        id: "c-bob",
        project_id: "p-1",
        user_id: "u-bob",
        role: "editor",
        page_permissions: everyPage("none"),
        profile: { display_name: "Bob Gaffer", username: "bob" },
      },
      {
        id: "c-cara",
        project_id: "p-1",
        user_id: "u-cara",
        role: "viewer",
        page_permissions: null,
        profile: { display_name: " ", username: "cara" },
      },
      { id: "c-me", project_id: "p-9", user_id: "u-ann", role: "viewer", page_permissions: {} },
    ],
    project_invites: [
      { id: "i-open", project_id: "p-1", email: "dop@example.com", role: "admin", status: "pending", expires_at: inAnHour },
      { id: "i-old", project_id: "p-1", email: "late@example.com", role: "viewer", status: "pending", expires_at: aMinuteAgo },
    ],
    profiles: [{ id: "u-olga", display_name: "Olga", username: "olga_prod" }],
  };
}

// The role list measures and scrolls; jsdom has neither.
beforeAll(() => {
  Element.prototype.hasPointerCapture ??= () => false;
  Element.prototype.releasePointerCapture ??= () => {};
  Element.prototype.scrollIntoView ??= () => {};
});

afterEach(() => {
  db.refused.clear();
  db.gate = null;
  dismissToast();
});

async function renderTab() {
  seed();
  render(
    <MemoryRouter>
      <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
        <CollaboratorsTab />
      </QueryClientProvider>
    </MemoryRouter>,
  );
  return screen.findByRole("region", { name: "Project collaborators (2)" });
}

const toastTitles = () =>
  getToasts()
    .filter((item) => item.open !== false)
    .map((item) => item.title);

describe("CollaboratorsTab", () => {
  it("lists collaborators with their pages, only open invitations and the joined projects with their owners", async () => {
    const card = await renderTab();
    const bob = within(card).getByText("@bob").closest("tr") as HTMLElement;
    expect(within(bob).getByText("Bob Gaffer")).toBeInTheDocument();
    expect(within(bob).getByText("No pages")).toBeInTheDocument();
    const cara = within(card).getByText("@cara").closest("tr") as HTMLElement;
    expect(within(cara).getByText("Full access")).toBeInTheDocument();
    expect(within(cara).getAllByText(/cara|Cara/)).toHaveLength(1);

    const invites = screen.getByRole("region", { name: "Pending project invites (1)" });
    expect(within(invites).getByText("dop@example.com")).toBeInTheDocument();
    expect(within(invites).queryByText("late@example.com")).toBeNull();

    const joined = screen.getByRole("region", { name: "Projects I've joined (1)" });
    expect(within(joined).getByText("Harbour")).toBeInTheDocument();
    expect(within(joined).getByText("@olga_prod")).toBeInTheDocument();
  });

  it("reports a revoke only once the backend has made it", async () => {
    const card = await renderTab();
    let answer = () => {};
    db.gate = new Promise((resolve) => (answer = resolve));
    await userEvent.click(within(card).getByRole("button", { name: "Revoke Bob Gaffer's access" }));
    expect(toastTitles()).toEqual([]);
    await act(async () => answer());
    await waitFor(() => expect(toastTitles()).toEqual(["Access revoked"]));
    await waitFor(() => expect(screen.getByRole("region", { name: "Project collaborators (1)" })).toBeInTheDocument());
  });

  it.each([
    ["access revoke", "project_collaborators", "Revoke Bob Gaffer's access", "Could not revoke access"],
    ["invite revoke", "project_invites", "Revoke", "Could not revoke the invite"],
  ])("reports a refused %s and keeps the row listed", async (_name, table, button, message) => {
    await renderTab();
    db.refused.add(table);
    await userEvent.click(screen.getByRole("button", { name: button }));
    await waitFor(() => expect(toastTitles()).toEqual([message]));
    expect(getToasts()[0]?.variant).toBe("destructive");
    expect(screen.getByRole("region", { name: "Project collaborators (2)" })).toBeInTheDocument();
    expect(screen.getByRole("region", { name: "Pending project invites (1)" })).toBeInTheDocument();
  });

  it("names the new role once it is stored, and reports a refused change", async () => {
    const card = await renderTab();
    await userEvent.click(within(card).getByRole("combobox", { name: "Role of Bob Gaffer" }));
    await userEvent.click(await screen.findByRole("option", { name: "Admin" }));
    await waitFor(() => expect(toastTitles()).toEqual(["Role changed to Admin"]));
    expect(db.tables.project_collaborators?.find((row) => row.id === "c-bob")?.role).toBe("admin");

    db.refused.add("project_collaborators");
    await userEvent.click(within(card).getByRole("combobox", { name: "Role of cara" }));
    await userEvent.click(await screen.findByRole("option", { name: "Editor" }));
    await waitFor(() => expect(toastTitles()).toEqual(["Could not change the role"]));
  });

  it("leaves a joined project", async () => {
    await renderTab();
    const joined = screen.getByRole("region", { name: "Projects I've joined (1)" });
    await userEvent.click(within(joined).getByRole("button", { name: "Leave" }));
    await waitFor(() => expect(toastTitles()).toEqual(["Left project"]));
    expect(db.tables.project_collaborators?.some((row) => row.id === "c-me")).toBe(false);
  });
});
