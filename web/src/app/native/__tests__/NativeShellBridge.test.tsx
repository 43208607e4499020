import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, cleanup, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter, useLocation } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { ProjectSettingsProvider } from "@/features/projects/settings/components/ProjectSettingsProvider";
import { userWorkspacesKey, WorkspaceProvider } from "@/features/workspaces/data/WorkspaceProvider";
import { NativeShellBridge } from "../NativeShellBridge";
import { installNativeHost, removeNativeHost } from "@/test/nativeHost";

const theme = vi.hoisted(() => ({ preference: "system", variant: "warm", setThemePreference: vi.fn(), setVariant: vi.fn() }));
const auth = vi.hoisted(() => ({ signOut: vi.fn(async () => {}) }));

// The backend as the create commands meet it: every write sent, and whether it fails.
const backend = vi.hoisted(() => ({ writes: [] as [string, unknown][], fail: false }));

vi.mock("@/lib/backend/supabase", () => {
  const answer = (table: string, payload: unknown) => {
    backend.writes.push([table, payload]);
    return backend.fail ? { data: null, error: { message: "permission denied" } } : { data: { id: `new-${table}` }, error: null };
  };
  return {
    supabase: {
      from: (table: string) => ({
        insert: (payload: unknown) => ({ select: () => ({ single: async () => answer(table, payload) }) }),
      }),
      rpc: async (name: string, args: unknown) => {
        backend.writes.push([name, args]);
        return backend.fail
          ? { data: null, error: { message: "permission denied" } }
          : { data: [{ out_document_id: "new-script-doc", out_script_id: "s1" }], error: null };
      },
    },
  };
});

// The project list as the projects provider holds it; the settings dialog opens from it.
vi.mock("@/features/projects/data/ProjectsProvider", () => ({
  useProjects: () => ({
    projects: [{ id: "p1", user_id: "u1", title: "Dune", currency: "AUD" }],
    setCoverImage: vi.fn(),
    leaveProject: vi.fn(),
  }),
}));

vi.mock("@/lib/appearance/ThemePreference", () => ({ useThemePreference: () => theme }));
vi.mock("@/lib/auth/AuthProvider", () => ({
  useAuth: () => ({
    user: { id: "u1", email: "ada@reelmark.test", user_metadata: { full_name: "Ada Lovelace" } },
    signOut: auth.signOut,
  }),
}));

afterEach(() => {
  removeNativeHost();
  vi.clearAllMocks();
  backend.writes = [];
  backend.fail = false;
  localStorage.clear();
});

function Where() {
  const { pathname } = useLocation();
  return <p data-testid="where">{pathname}</p>;
}

function mount(openPalette = vi.fn(), onRename?: () => void, projectId = "p1") {
  const client = new QueryClient();
  client.setQueryData(["projects", "u1"], [{ id: "p1", title: "Dune" }]);
  client.setQueryData(userWorkspacesKey("u1"), [
    { id: "ws-personal", name: "Mine", owner_id: "u1", type: "personal", logo_url: null, role: "owner" },
    { id: "ws-studio", name: "Studio", owner_id: "u9", type: "organisation", logo_url: null, role: "member" },
  ]);
  render(
    <QueryClientProvider client={client}>
      <MemoryRouter initialEntries={["/project/p1/gear?view=table"]}>
        <WorkspaceProvider>
          <ProjectSettingsProvider>
            <NativeShellBridge
              projectId={projectId}
              hasCollaborators
              pageName="Gear"
              openPalette={openPalette}
              docTitle={onRename ? { title: "Notes", onRename } : null}
              count={4}
            />
          </ProjectSettingsProvider>
        </WorkspaceProvider>
        <Where />
      </MemoryRouter>
    </QueryClientProvider>,
  );
  return openPalette;
}

function send(name: string, detail?: unknown) {
  act(() => {
    window.dispatchEvent(new CustomEvent(name, { detail }));
  });
}

describe("native host bridge", () => {
  it("reports readiness, the user and the page on mount", () => {
    const posted = installNativeHost();
    mount();
    const messages = posted.mock.calls.map(([message]) => message);
    expect(messages).toContainEqual({ type: "ready" });
    expect(messages).toContainEqual({ type: "user", name: "Ada Lovelace", email: "ada@reelmark.test", avatarUrl: null });
    expect(messages).toContainEqual({
      type: "context",
      path: "/project/p1/gear?view=table",
      projectId: "p1",
      projectName: "Dune",
      collaborative: true,
      pageName: "Gear",
      pageCount: "4",
      renameable: false,
    });
  });

  it("repeats the context after the host navigates, and ignores paths that are not in-app", () => {
    const posted = installNativeHost();
    mount();
    send("reelmark:navigate", { path: "https://example.com/" });
    send("reelmark:navigate", { path: "settings" });
    expect(screen.getByTestId("where")).toHaveTextContent("/project/p1/gear");
    send("reelmark:navigate", { path: "/settings" });
    expect(screen.getByTestId("where")).toHaveTextContent("/settings");
    const last = posted.mock.calls.at(-1)?.[0] as { type: string; path: string };
    expect(last).toMatchObject({ type: "context", path: "/settings" });
  });

  it.each<[unknown, string | null, string | null]>([
    [{ scheme: "dark" }, "dark", null],
    [{ scheme: "system" }, null, null],
    [{ scheme: "sepia" }, null, null],
    [{ variant: "warm" }, null, null],
    [{ variant: "cold" }, null, "cold"],
  ])("theme %j", (detail, scheme, variant) => {
    installNativeHost();
    mount();
    send("reelmark:theme", detail);
    expect(theme.setThemePreference.mock.calls).toEqual(scheme ? [[scheme]] : []);
    expect(theme.setVariant.mock.calls).toEqual(variant ? [[variant]] : []);
  });

  it("opens search and chat, signs out and renames on the host's word", () => {
    installNativeHost();
    const onRename = vi.fn();
    const openPalette = mount(vi.fn(), onRename);
    send("reelmark:open-search");
    send("reelmark:open-chat");
    send("reelmark:logout");
    send("reelmark:rename");
    expect(openPalette.mock.calls).toEqual([["search"], ["chat"]]);
    expect(auth.signOut).toHaveBeenCalledTimes(1);
    expect(onRename).toHaveBeenCalledTimes(1);
  });

  it("opens the settings of the open project when it is in the project list", () => {
    installNativeHost();
    mount(vi.fn(), undefined, "p-unlisted");
    send("reelmark:project-settings");
    expect(screen.queryByRole("dialog")).toBeNull();
    cleanup();

    mount();
    send("reelmark:project-settings");
    expect(screen.getByRole("dialog", { name: "Project Settings" })).toBeInTheDocument();
    expect(screen.getByRole("textbox", { name: "Project Name" })).toHaveValue("Dune");
  });

  it.each<[string, unknown, [string, unknown], string]>([
    [
      "an untitled project in the active workspace",
      { kind: "project" },
      ["projects", { user_id: "u1", title: "Untitled Project", folder_id: null, workspace_id: "ws-studio" }],
      "/project/new-projects",
    ],
    [
      "a whiteboard",
      { kind: "document", docType: "whiteboard" },
      [
        "documents",
        expect.objectContaining({
          type: "whiteboard",
          title: "Untitled Whiteboard",
          workspace_id: "ws-studio",
          project_id: null,
          created_by: "u1",
        }),
      ],
      "/document/new-documents",
    ],
    [
      "a beat board",
      { kind: "document", docType: "beatboard" },
      ["documents", expect.objectContaining({ type: "beatboard", title: "Untitled Beat Board" })],
      "/document/new-documents",
    ],
    [
      "a script through its database function",
      { kind: "document", docType: "script" },
      ["create_script_document", { p_project_id: null, p_workspace_id: "ws-studio", p_title: "Untitled Script", p_folder_id: null }],
      "/document/new-script-doc",
    ],
  ])("creates %s and opens it", async (_name, detail, write, path) => {
    localStorage.setItem("reelmark.activeWorkspaceId.u1", "ws-studio");
    installNativeHost();
    mount();
    await act(async () => {
      window.dispatchEvent(new CustomEvent("reelmark:create", { detail }));
    });
    await waitFor(() => expect(screen.getByTestId("where")).toHaveTextContent(path));
    expect(backend.writes).toEqual([write]);
  });

  it("stays where it is when a create fails, and creates nothing for a kind it does not know", async () => {
    backend.fail = true;
    installNativeHost();
    vi.spyOn(console, "warn").mockImplementation(() => {});
    mount();
    await act(async () => {
      window.dispatchEvent(new CustomEvent("reelmark:create", { detail: { kind: "project" } }));
      window.dispatchEvent(new CustomEvent("reelmark:create", { detail: { kind: "document", docType: "markup" } }));
    });
    await waitFor(() => expect(backend.writes).toHaveLength(1));
    expect(backend.writes[0]?.[1]).toMatchObject({ workspace_id: "ws-personal" });
    expect(screen.getByTestId("where")).toHaveTextContent("/project/p1/gear");
  });

  // Any script in a browser page can dispatch these events; only the native host may command.
  it("does nothing for host commands in a browser", () => {
    const openPalette = mount();
    send("reelmark:navigate", { path: "/settings" });
    send("reelmark:logout");
    send("reelmark:open-search");
    send("reelmark:theme", { scheme: "dark" });
    expect(screen.getByTestId("where")).toHaveTextContent("/project/p1/gear");
    expect(auth.signOut).not.toHaveBeenCalled();
    expect(openPalette).not.toHaveBeenCalled();
    expect(theme.setThemePreference).not.toHaveBeenCalled();
  });
});
