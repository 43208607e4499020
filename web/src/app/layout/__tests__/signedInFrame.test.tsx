import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen, waitFor, within } from "@testing-library/react";
import { useEffect, type ReactNode } from "react";
import userEvent from "@testing-library/user-event";
import { createMemoryRouter, RouterProvider } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { getToasts } from "@/lib/toast/toastStore";
import { installFakeBridge, removeFakeBridge } from "@/test/fakeBridge";
import { isScopeSuspended, scopedSuspension } from "@/lib/offline/writeSuspension";
import { ProjectShell } from "../../project/ProjectShell";
import { MarklyProvider } from "@/features/collaboration/assistant/components/MarklyProvider";
import { WizardProvider } from "@/features/projects/wizard/components/WizardProvider";
import { PresetSandboxProvider } from "@/components/frame/PresetSandboxContext";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { SignedInLayout } from "../SignedInLayout";

// The backend as these tests need it: each table answers from `backend.rows`, or never while
// `backend.hold` names it (a read still in flight).
const backend = vi.hoisted(() => ({ rows: {} as Record<string, unknown>, hold: new Set<string>() }));

vi.mock("@/lib/auth/AuthProvider", () => ({
  useAuth: () => ({
    user: { id: "user-1", email: "ada@reelmark.test", user_metadata: {} },
    session: {},
    loading: false,
    logoutReason: null,
    recoveryPending: false,
    signOut: async () => {},
  }),
}));

vi.mock("@/lib/backend/supabase", () => {
  const from = (table: string) => {
    const answer = () =>
      backend.hold.has(table) ? new Promise(() => {}) : Promise.resolve({ data: backend.rows[table] ?? null, error: null });
    const chain: Record<string, unknown> = {};
    for (const name of ["select", "eq", "in", "order", "upsert", "update", "insert"]) chain[name] = () => chain;
    chain.maybeSingle = answer;
    // A read without maybeSingle answers a list, as the backend does.
    const list = () =>
      (answer() as Promise<{ data: unknown; error: unknown }>).then((reply) => ({
        ...reply,
        data: reply.data === null || Array.isArray(reply.data) ? reply.data : [reply.data],
      }));
    chain.then = (ok: (v: unknown) => unknown, fail: (e: unknown) => unknown) => list().then(ok, fail);
    return chain;
  };
  // The frame listens for row changes; nothing arrives here.
  const channel = { on: () => channel, subscribe: () => channel };
  return { supabase: { from, rpc: async () => ({ data: {}, error: null }), channel: () => channel, removeChannel: async () => "ok" } };
});

vi.mock("@/lib/flags/featureFlags", async (importOriginal) => {
  const actual = await importOriginal<typeof import("@/lib/flags/featureFlags")>();
  return { ...actual, useFeatureFlag: (flag: string) => (flag === "layout-sandbox" ? "on" : actual.useFeatureFlag(flag)) };
});

const REAL = "11111111-2222-3333-4444-555555555555";

// The sandbox reads the user's stored preset through the query cache.
function WithQueries({ children }: { children: ReactNode }) {
  return <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>{children}</QueryClientProvider>;
}

function visit(path: string) {
  const page = (name: string) => <p data-testid="page">{name}</p>;
  const router = createMemoryRouter(
    [
      {
        element: <SignedInLayout />,
        children: [
          { path: "/", element: page("home") },
          { path: "/utilities/contacts", element: page("contacts") },
          {
            path: "/project/:id",
            element: <ProjectShell />,
            children: [
              { index: true, element: page("overview") },
              { path: "gear", element: page("gear") },
              { path: "shotlist", element: page("shotlist") },
            ],
          },
        ],
      },
    ],
    { initialEntries: [path] },
  );
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MarklyProvider>
        <WizardProvider>
          <RouterProvider router={router} />
        </WizardProvider>
      </MarklyProvider>
    </QueryClientProvider>,
  );
  return router;
}

afterEach(() => {
  backend.rows = {};
  backend.hold.clear();
  localStorage.clear();
  window.innerWidth = 1024;
});

describe("preset sandbox write suspension", () => {
  it("is held per project and counted: one of two sandboxes unmounted keeps it, a real project beside it writes", () => {
    const first = render(<PresetSandboxProvider active>{null}</PresetSandboxProvider>, { wrapper: WithQueries });
    const second = render(<PresetSandboxProvider active>{null}</PresetSandboxProvider>, { wrapper: WithQueries });
    const real = render(<PresetSandboxProvider active={false}>{null}</PresetSandboxProvider>, { wrapper: WithQueries });
    first.unmount();
    real.unmount();
    expect(isScopeSuspended(PRESET_PROJECT_ID)).toBe(true);
    expect(scopedSuspension.suspends([{ project_id: PRESET_PROJECT_ID }])).toBe(true);
    expect(scopedSuspension.suspends([{ project_id: REAL }])).toBe(false);
    second.unmount();
    expect(isScopeSuspended(PRESET_PROJECT_ID)).toBe(false);
  });

  it("refuses a write in the sandbox with the exact preview-only text", async () => {
    visit(`/project/${PRESET_PROJECT_ID}`);
    await userEvent.click(await screen.findByRole("button", { name: "Project Settings" }));
    expect(getToasts()[0]?.title).toBe("Changing project settings is preview-only inside the Preset Sandbox");
  });
});

describe("project page gate", () => {
  it("fails closed while the user's standing is loading", async () => {
    backend.hold.add("project_collaborators");
    visit(`/project/${REAL}/gear`);
    expect(await screen.findByTestId("page-access-loading")).toBeInTheDocument();
    expect(screen.queryByTestId("page")).not.toBeInTheDocument();
  });

  it.each([
    ["gear", "none", "page-access-denied"],
    ["shotlist", "none", "page"],
    ["gear", "view", "page"],
  ])("a collaborator on %s with gear %s sees %s", async (segment, gear, shown) => {
    backend.rows = { projects: { title: "Night Shoot", user_id: "owner-9" }, project_collaborators: { page_permissions: { gear } } };
    visit(`/project/${REAL}/${segment}`);
    expect(await screen.findByTestId(shown)).toBeInTheDocument();
  });

  it("never shuts the owner out", async () => {
    backend.rows = { projects: { title: "Mine", user_id: "user-1" }, project_collaborators: { page_permissions: { gear: "none" } } };
    visit(`/project/${REAL}/gear`);
    expect(await screen.findByTestId("page")).toHaveTextContent("gear");
  });
});

describe("top bar", () => {
  it("carries the attribute the desktop shell drags the window by", async () => {
    visit("/");
    expect(await screen.findByRole("banner")).toHaveAttribute("data-reelmark-drag-region");
  });

  it("leaves the caption buttons to the desktop tab strip above it, and reaches the window's edge", async () => {
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)");
    installFakeBridge();
    try {
      visit("/");
      const bar = await screen.findByRole("banner");
      expect(await screen.findByTestId("desktop-tab-strip")).toHaveAttribute("data-platform", "linux");
      await waitFor(() => expect(bar.style.paddingRight).toBe("8px"));
    } finally {
      removeFakeBridge();
      vi.restoreAllMocks();
    }
  });

  it("reaches the window's edge in a browser", async () => {
    visit("/");
    expect((await screen.findByRole("banner")).style.paddingRight).toBe("8px");
  });
});

describe("sidebar", () => {
  it("lists the dashboard destinations and navigates", async () => {
    const router = visit("/");
    const nav = await screen.findByRole("complementary", { name: "Primary navigation" });
    for (const label of ["Home", "Contacts", "Equipment", "Starred", "Archived", "Whiteboards", "Documents", "Scripts"]) {
      expect(within(nav).getByRole("button", { name: new RegExp(`^${label}$`) })).toBeInTheDocument();
    }
    await userEvent.click(within(nav).getByRole("button", { name: "Contacts" }));
    expect(router.state.location.pathname).toBe("/utilities/contacts");
    expect(within(nav).getByRole("button", { name: "Contacts" })).toHaveAttribute("aria-current", "page");
  });

  it("moves the rows that do not fit into a more row, keeping the active one inline", async () => {
    // A short window: the sections get 300 px, where the nine dashboard rows need 520.
    const height = vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockImplementation(function (this: HTMLElement) {
      return this.getAttribute("aria-label") === "Sections" ? 300 : 0;
    });
    try {
      const router = visit("/?doctype=script");
      const nav = await screen.findByRole("complementary", { name: "Primary navigation" });
      expect(within(nav).getByRole("button", { name: "Scripts" })).toHaveAttribute("aria-current", "page");
      for (const label of ["Archived", "Whiteboards", "Slides"]) expect(within(nav).queryByRole("button", { name: label })).toBeNull();
      await userEvent.click(within(nav).getByRole("button", { name: "6 more" }));
      const popover = await screen.findByRole("dialog", { name: "6 more" });
      expect(within(popover).getByRole("region", { name: "Projects" })).toHaveTextContent("Archived");
      expect(
        within(within(popover).getByRole("region", { name: "Documents" }))
          .getAllByRole("button")
          .map((row) => row.textContent),
      ).toEqual(["Whiteboards", "Diagrams", "Beat Boards", "Documents", "Slides"]);
      await userEvent.click(within(popover).getByRole("button", { name: "Archived" }));
      expect(router.state.location.search).toBe("?filter=archived");
      expect(screen.queryByRole("dialog", { name: "6 more" })).toBeNull();
    } finally {
      height.mockRestore();
    }
  });

  it("shows the project's pages with a locked row for a page the user may not open", async () => {
    backend.rows = {
      projects: { title: "Night Shoot", user_id: "owner-9" },
      project_collaborators: { page_permissions: { gear: "none" } },
    };
    const router = visit(`/project/${REAL}`);
    const gear = await screen.findByRole("button", { name: "Gear, no access" });
    await userEvent.click(gear);
    expect(router.state.location.pathname).toBe(`/project/${REAL}`);
    await userEvent.click(screen.getByRole("button", { name: "Shot List" }));
    expect(router.state.location.pathname).toBe(`/project/${REAL}/shotlist`);
    expect(screen.getByRole("navigation", { name: "Breadcrumb" })).toHaveTextContent("Night Shoot");
  });
});

describe("narrow window", () => {
  it("floats the expanded sidebar over the content with a scrim that collapses it", async () => {
    vi.stubGlobal("matchMedia", (query: string) => ({
      matches: query === "(max-width: 1279px)",
      media: query,
      addEventListener: () => {},
      removeEventListener: () => {},
    }));
    try {
      visit("/");
      await userEvent.click(await screen.findByRole("button", { name: "Expand sidebar" }));
      await userEvent.click(screen.getByTestId("sidebar-scrim"));
      expect(screen.getByRole("button", { name: "Expand sidebar" })).toHaveAttribute("aria-pressed", "false");
      expect(screen.queryByTestId("sidebar-scrim")).toBeNull();
      expect(localStorage.getItem("reelmark-shell-sidebar-collapsed")).toBeNull();
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

describe("phone layout", () => {
  it("replaces the sidebar with the navigation bar below the phone width", async () => {
    window.innerWidth = 400;
    const router = visit("/");
    const bar = await screen.findByRole("navigation", { name: "Primary" });
    expect(screen.queryByRole("complementary", { name: "Primary navigation" })).not.toBeInTheDocument();
    await userEvent.click(within(bar).getByRole("button", { name: "Starred" }));
    expect(`${router.state.location.pathname}${router.state.location.search}`).toBe("/?filter=starred");
    await act(async () => {});
    expect(within(bar).getByRole("button", { name: "Starred" })).toHaveAttribute("aria-current", "page");
  });
});

describe("preset sandbox start-up", () => {
  it("suspends the sandbox's writes before the pages inside it run their mount effects", () => {
    const seen: boolean[] = [];
    function WritesOnMount() {
      useEffect(() => {
        seen.push(scopedSuspension.suspends([{ project_id: PRESET_PROJECT_ID }]));
      }, []);
      return null;
    }
    const view = render(
      <PresetSandboxProvider active>
        <WritesOnMount />
      </PresetSandboxProvider>,
      { wrapper: WithQueries },
    );
    expect(seen).toEqual([true]);
    view.unmount();
    expect(isScopeSuspended(PRESET_PROJECT_ID)).toBe(false);
  });
});
