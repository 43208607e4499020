import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { createMemoryRouter, RouterProvider } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { getToasts } from "@/lib/toast/toastStore";
import { ProjectShell } from "../../project/ProjectShell";
import { MarklyProvider } from "@/features/collaboration/assistant/components/MarklyProvider";
import { useWizard, WizardProvider } from "@/features/projects/wizard/components/WizardProvider";
import { SignedInLayout } from "../../layout/SignedInLayout";

// The backend as the frame reads it: each table answers from `backend.rows`; writes are kept.
const backend = vi.hoisted(() => ({
  rows: {} as Record<string, unknown>,
  writes: [] as { table: string; kind: string; row: unknown }[],
}));

vi.mock("@/lib/auth/AuthProvider", () => ({
  useAuth: () => ({
    user: { id: "user-1", email: "ada@reelmark.test", user_metadata: {} },
    session: {},
    loading: false,
    signOut: async () => {},
  }),
}));

vi.mock("@/lib/backend/supabase", () => {
  const from = (table: string) => {
    const answer = () => Promise.resolve({ data: backend.rows[table] ?? null, error: null });
    const chain: Record<string, unknown> = {};
    for (const name of ["select", "eq", "in", "order"]) chain[name] = () => chain;
    for (const kind of ["upsert", "update", "insert"])
      chain[kind] = (row: unknown) => {
        backend.writes.push({ table, kind, row });
        return chain;
      };
    chain.maybeSingle = answer;
    chain.single = () =>
      backend.rows[`${table}:error`] ? Promise.resolve({ data: null, error: { message: backend.rows[`${table}:error`] } }) : answer();
    // A read without single or maybeSingle answers a list, as the backend does.
    const list = () =>
      (answer() as Promise<{ data: unknown; error: unknown }>).then((reply) => ({
        ...reply,
        data: reply.data === null || Array.isArray(reply.data) ? reply.data : [reply.data],
      }));
    chain.then = (ok: (v: unknown) => unknown, fail: (e: unknown) => unknown) => list().then(ok, fail);
    return chain;
  };
  const rpc = async (name: string, args: unknown) => {
    backend.writes.push({ table: name, kind: "rpc", row: args });
    return name === "create_script_document" ? { data: backend.rows[name] ?? null, error: null } : { data: false, error: null };
  };
  // The frame listens for row changes; nothing arrives here.
  const channel = { on: () => channel, subscribe: () => channel };
  return { supabase: { from, rpc, channel: () => channel, removeChannel: async () => "ok" } };
});

const PROJECT = "11111111-2222-3333-4444-555555555555";

const workspaceRow = (id: string, name: string, type: string, role = "owner") => ({
  role,
  workspaces: { id, name, owner_id: "user-1", type, logo_url: null },
});

function WizardProbe() {
  return <p data-testid="wizard">{useWizard().wizardOpen ? "open" : "closed"}</p>;
}

function visit(path: string) {
  const page = <p data-testid="page">page</p>;
  const router = createMemoryRouter(
    [
      {
        element: <SignedInLayout />,
        children: [
          { path: "/", element: page },
          { path: "/document/:id", element: page },
          { path: "/project/:id", element: <ProjectShell />, children: [{ index: true, element: page }] },
        ],
      },
    ],
    { initialEntries: [path] },
  );
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MarklyProvider>
        <WizardProvider>
          <WizardProbe />
          <RouterProvider router={router} />
        </WizardProvider>
      </MarklyProvider>
    </QueryClientProvider>,
  );
  return router;
}

const sidebar = () => screen.findByRole("complementary", { name: "Primary navigation" });
const upserts = () =>
  backend.writes.filter((write) => write.table === "sidebar_preferences").map((write) => write.row as Record<string, unknown>);

async function customize() {
  await userEvent.click(within(await sidebar()).getByRole("button", { name: "User menu" }));
  await userEvent.click(await screen.findByRole("menuitem", { name: "Customize sidebar" }));
  return screen.findByRole("region", { name: "Customize sidebar" });
}

afterEach(() => {
  backend.rows = {};
  backend.writes = [];
  localStorage.clear();
  window.innerWidth = 1024;
});

describe("customising the sidebar", () => {
  it("hides a row until it is shown again, and stores the whole list each time", async () => {
    visit("/");
    const panel = await customize();
    const projects = within(panel).getByRole("region", { name: "Projects" });
    expect(
      within(projects)
        .getAllByRole("button", { name: /^Drag / })
        .map((handle) => handle.getAttribute("aria-label")),
    ).toEqual(["Drag Starred", "Drag Archived"]);
    await userEvent.click(within(projects).getByRole("button", { name: "Hide Starred" }));
    expect(within(projects).getByRole("button", { name: "Show Starred" })).toHaveAttribute("aria-pressed", "true");
    expect(upserts()).toHaveLength(1);
    const stored = upserts()[0]!;
    expect(stored).toMatchObject({ user_id: "user-1", shortcut_action: "new-project" });
    expect((stored.items as { id: string; visible: boolean }[]).find((item) => item.id === "starred")).toMatchObject({ visible: false });
    expect(stored.items).toHaveLength(22);
    expect(JSON.parse(localStorage.getItem("reelmark-sidebar-items")!)).toEqual(stored.items);

    await userEvent.click(screen.getByRole("button", { name: "Done" }));
    const nav = await sidebar();
    expect(within(nav).queryByRole("button", { name: "Starred" })).toBeNull();
    expect(within(nav).getByRole("button", { name: "Archived" })).toBeInTheDocument();
  });

  it("lists the project's pages with Project Settings fixed below, and leaves out a page whose flag is off", async () => {
    localStorage.setItem("ff:finance_page_enabled", "false");
    localStorage.setItem("ff:set_view_page_enabled", "true");
    backend.rows = { projects: { title: "Night Shoot", user_id: "user-1" } };
    visit(`/project/${PROJECT}`);
    const panel = await customize();
    const handles = within(panel)
      .getAllByRole("button", { name: /^Drag / })
      .map((handle) => handle.getAttribute("aria-label"));
    expect(handles).toContain("Drag Set View");
    expect(handles).not.toContain("Drag Finance");
    expect(handles).not.toContain("Drag Project Settings");
    const settings = panel.querySelector('[data-customize-id="settings"]')!;
    expect(settings).toHaveAttribute("aria-disabled", "true");
    expect(within(settings as HTMLElement).queryByRole("button")).toBeNull();
  });

  it("sets the plus button's action from the chooser", async () => {
    visit("/");
    const panel = await customize();
    await userEvent.click(within(panel).getByRole("button", { name: "Quick action: New Project" }));
    const picker = await screen.findByRole("dialog", { name: "Plus Button Action" });
    expect(within(picker).queryByRole("radio", { name: /New Script/ })).toBeNull();
    await userEvent.click(within(picker).getByRole("radio", { name: /New Whiteboard/ }));
    expect(upserts().at(-1)).toMatchObject({ shortcut_action: "new-canvas" });
    expect(localStorage.getItem("reelmark-sidebar-shortcut")).toBe("new-canvas");
    expect(within(panel).getByRole("button", { name: "Quick action: New Whiteboard" })).toBeInTheDocument();
  });
});

describe("workspace switcher", () => {
  it("lists the current workspace first and makes the chosen one active", async () => {
    backend.rows = {
      workspace_members: [workspaceRow("ws-p", "Ada's space", "personal"), workspaceRow("ws-o", "Northlight Films", "organisation")],
    };
    localStorage.setItem("reelmark.activeWorkspaceId.user-1", "ws-o");
    visit("/");
    const trigger = within(await sidebar()).getByRole("button", { name: "Switch workspace" });
    await waitFor(() => expect(trigger).toHaveTextContent("Northlight Films"));
    await userEvent.click(trigger);
    const items = await screen.findAllByRole("menuitem");
    // The organisation shows its initials for want of a logo.
    expect(items.map((item) => item.textContent)).toEqual([
      "NFNorthlight FilmsOrganisation",
      "Ada's spacePersonal",
      "New Workspace",
      "Manage Workspace",
    ]);
    expect(items[0]).toHaveAttribute("aria-current", "true");
    await userEvent.click(items[1]!);
    await waitFor(() => expect(trigger).toHaveTextContent("Ada's space"));
    expect(localStorage.getItem("reelmark.activeWorkspaceId.user-1")).toBe("ws-p");
  });

  it("reads My Workspace before any workspace is known", async () => {
    visit("/");
    expect(within(await sidebar()).getByRole("button", { name: "Switch workspace" })).toHaveTextContent("My Workspace");
  });
});

describe("plus button", () => {
  it.each([
    [
      "new-canvas",
      "New Whiteboard",
      {
        table: "documents",
        kind: "insert",
        row: expect.objectContaining({ type: "whiteboard", title: "Untitled Whiteboard", workspace_id: "ws-o", project_id: null }),
      },
    ],
    [
      "new-script",
      "New Script",
      {
        table: "create_script_document",
        kind: "rpc",
        row: expect.objectContaining({ p_workspace_id: "ws-o", p_title: "Untitled Script" }),
      },
    ],
  ])("%s makes a workspace document in the active workspace and opens it", async (action, label, write) => {
    backend.rows = {
      sidebar_preferences: { items: [], shortcut_action: action },
      workspace_members: [workspaceRow("ws-o", "Northlight Films", "organisation", "member")],
      documents: { id: "doc-7" },
      create_script_document: [{ out_document_id: "doc-7" }],
    };
    const router = visit("/");
    await userEvent.click(await within(await sidebar()).findByRole("button", { name: label }));
    await waitFor(() => expect(router.state.location.pathname).toBe("/document/doc-7"));
    expect(backend.writes).toContainEqual(write);
  });

  it("opens the new-project wizard by default", async () => {
    backend.rows = { workspace_members: [workspaceRow("ws-p", "Ada's space", "personal")] };
    visit("/");
    await userEvent.click(await within(await sidebar()).findByRole("button", { name: "New Project" }));
    expect(screen.getByTestId("wizard")).toHaveTextContent("open");
  });

  it("says why a document could not be made and stays where it is", async () => {
    backend.rows = {
      sidebar_preferences: { items: [], shortcut_action: "new-slides" },
      workspace_members: [workspaceRow("ws-o", "Northlight Films", "organisation", "admin")],
      "documents:error": "quota reached",
    };
    const router = visit("/");
    await userEvent.click(await within(await sidebar()).findByRole("button", { name: "New Slides" }));
    await waitFor(() => expect(getToasts()[0]).toMatchObject({ title: "quota reached", variant: "destructive" }));
    expect(router.state.location.pathname).toBe("/");
  });

  const member = () => [workspaceRow("ws-p", "Ada's space", "personal")];

  it("quick idea saves the trimmed text with Ctrl+Enter, then closes and says so", async () => {
    backend.rows = {
      sidebar_preferences: { items: [], shortcut_action: "quick-idea" },
      workspace_members: member(),
      quick_ideas: { id: "idea-1" },
    };
    visit("/");
    await userEvent.click(await within(await sidebar()).findByRole("button", { name: "Quick Idea" }));
    const form = await screen.findByRole("form", { name: "Quick Idea" });
    expect(within(form).getByRole("button", { name: "Save" })).toBeDisabled();
    const field = within(form).getByRole("textbox", { name: "Quick Idea" });
    await waitFor(() => expect(field).toHaveFocus());
    await userEvent.type(field, "  A chase at dawn  ");
    await userEvent.keyboard("{Control>}{Enter}{/Control}");
    await waitFor(() => expect(screen.queryByRole("form", { name: "Quick Idea" })).toBeNull());
    expect(backend.writes).toContainEqual({
      table: "quick_ideas",
      kind: "insert",
      row: { user_id: "user-1", content: "A chase at dawn", project_id: null },
    });
    expect(getToasts()[0]).toMatchObject({ title: "Idea captured" });
  });

  it("quick to-do adds with Enter after the cached list, and keeps the form open when the save fails", async () => {
    backend.rows = {
      sidebar_preferences: { items: [], shortcut_action: "quick-todo" },
      workspace_members: member(),
      "quick_todos:error": "the list is full",
    };
    visit("/");
    await userEvent.click(await within(await sidebar()).findByRole("button", { name: "Quick To-do" }));
    const field = await screen.findByRole("textbox", { name: "Quick To-do" });
    await userEvent.type(field, "Book the crane{Enter}");
    await waitFor(() => expect(getToasts()[0]).toMatchObject({ title: "the list is full", variant: "destructive" }));
    expect(screen.getByRole("form", { name: "Quick To-do" })).toBeInTheDocument();
    expect(backend.writes).toContainEqual({
      table: "quick_todos",
      kind: "insert",
      row: { user_id: "user-1", content: "Book the crane", project_id: null, due_date: null, priority: "none", sort_order: 0 },
    });
  });

  it("is not drawn for a viewer of the workspace", async () => {
    backend.rows = { workspace_members: [workspaceRow("ws-o", "Northlight Films", "organisation", "viewer")] };
    visit("/");
    const trigger = within(await sidebar()).getByRole("button", { name: "Switch workspace" });
    await waitFor(() => expect(trigger).toHaveTextContent("Northlight Films"));
    expect(within(await sidebar()).queryByRole("button", { name: "New Project" })).toBeNull();
  });
});

describe("footer rows", () => {
  it("Get Help opens the help assistant, and closing it gives the focus back", async () => {
    visit("/");
    const help = within(await sidebar()).getByRole("button", { name: "Get Help" });
    await userEvent.click(help);
    const panel = await screen.findByRole("dialog", { name: "Markly, the Reelmark assistant" });
    expect(within(panel).getByRole("region", { name: "Suggested for this page" })).toHaveTextContent("How do I create my first project?");
    await userEvent.click(within(panel).getByRole("button", { name: "Close Markly" }));
    expect(screen.queryByRole("dialog", { name: "Markly, the Reelmark assistant" })).toBeNull();
    expect(help).toHaveFocus();
  });

  it("Shortcuts asks for the keyboard shortcuts where the menu's pick of it lands", async () => {
    const picks: unknown[] = [];
    const listener = (event: Event) => picks.push((event as CustomEvent).detail);
    window.addEventListener("reelmark:menu-action", listener);
    try {
      visit("/");
      await userEvent.click(within(await sidebar()).getByRole("button", { name: "Shortcuts" }));
      expect(picks).toEqual(["show-shortcuts"]);
    } finally {
      window.removeEventListener("reelmark:menu-action", listener);
    }
  });
});

describe("phone header", () => {
  it("shows the workspace switcher on the dashboard and the mobile notice to an onboarded user until dismissed", async () => {
    window.innerWidth = 400;
    backend.rows = {
      workspace_members: [workspaceRow("ws-p", "Ada's space", "personal")],
      profiles: { onboarding_completed: true, mobile_web_notice_dismissed_at: null },
    };
    visit("/");
    await waitFor(() => expect(screen.getByRole("button", { name: "Switch workspace" })).toHaveTextContent("Ada's space"));
    const notice = await screen.findByTestId("mobile-in-progress-notice");
    expect(notice).toHaveTextContent("We are still building Reelmark for mobile");
    await userEvent.click(within(notice).getByRole("button", { name: "Dismiss the mobile notice" }));
    await waitFor(() => expect(screen.queryByTestId("mobile-in-progress-notice")).toBeNull());
    const write = backend.writes.find((entry) => entry.table === "profiles");
    expect(write).toMatchObject({ kind: "update", row: { mobile_web_notice_dismissed_at: expect.any(String) } });
  });

  it("in the native-hosted shell leaves title and navigation to the host and keeps only the workspace switcher on the dashboard home", async () => {
    window.innerWidth = 400;
    const posted: unknown[] = [];
    Object.assign(window, { webkit: { messageHandlers: { reelmarkShell: { postMessage: (message: unknown) => posted.push(message) } } } });
    try {
      backend.rows = { workspace_members: [workspaceRow("ws-p", "Ada's space", "personal")], profiles: { onboarding_completed: true } };
      visit("/");
      await waitFor(() => expect(screen.getByRole("button", { name: "Switch workspace" })).toHaveTextContent("Ada's space"));
      expect(screen.queryByRole("navigation", { name: "Primary" })).toBeNull();
      expect(screen.queryByRole("button", { name: "Account and appearance" })).toBeNull();
      expect(screen.queryByTestId("mobile-in-progress-notice")).toBeNull();
    } finally {
      delete (window as { webkit?: unknown }).webkit;
    }
  });

  it("does not show the notice to a user still in onboarding", async () => {
    window.innerWidth = 400;
    backend.rows = { profiles: { onboarding_completed: false, mobile_web_notice_dismissed_at: null } };
    visit("/");
    await screen.findByRole("navigation", { name: "Primary" });
    await waitFor(() => expect(screen.queryByTestId("mobile-in-progress-notice")).toBeNull());
  });
});
