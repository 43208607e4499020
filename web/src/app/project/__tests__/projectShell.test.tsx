import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import { useEffect } from "react";
import { createMemoryRouter, RouterProvider } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { useOfflineCache } from "@/lib/offline/OfflineCacheProvider";
import { SidebarHostProvider } from "../../layout/SidebarHost";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { ProjectShell } from "../ProjectShell";

const flags = vi.hoisted(() => ({ sandbox: "on" as string, offline: false }));

// What the connectivity monitor concludes; its probes are its own tests' business.
vi.mock("@/lib/offline/connectivity", async (importOriginal) => {
  const actual = await importOriginal<typeof import("@/lib/offline/connectivity")>();
  return { ...actual, useOnlineStatus: () => !flags.offline };
});

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "user-1" } }) }));

// The project menu opens the settings dialog, whose provider is the signed-in frame's.
vi.mock("@/features/projects/settings/components/useOpenProjectSettings", () => ({ useOpenProjectSettings: () => () => undefined }));

vi.mock("@/lib/flags/featureFlags", async (importOriginal) => {
  const actual = await importOriginal<typeof import("@/lib/flags/featureFlags")>();
  return { ...actual, useFeatureFlag: (flag: string) => (flag === "layout-sandbox" ? flags.sandbox : actual.useFeatureFlag(flag)) };
});

vi.mock("@/lib/backend/supabase", () => {
  const row = (table: string) =>
    table === "projects" ? { title: "Night Shoot", user_id: "user-1" } : table === "profiles" ? { project_preset: null } : null;
  const chain = (table: string): Record<string, unknown> => {
    const self: Record<string, unknown> = {};
    for (const name of ["select", "eq"]) self[name] = () => self;
    self.maybeSingle = async () => ({ data: row(table), error: null });
    return self;
  };
  return { supabase: { from: chain } };
});

const REAL = "11111111-2222-3333-4444-555555555555";

// A page that shows a list from the offline copy cached at the given moment.
function OfflinePage({ cachedAt }: { cachedAt: number }) {
  const { markOffline } = useOfflineCache();
  useEffect(() => markOffline("scenes", cachedAt), [markOffline, cachedAt]);
  return <p data-testid="page">page</p>;
}

function visit(path: string, page = <p data-testid="page">page</p>) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const router = createMemoryRouter(
    [
      { path: "/", element: <p>home</p> },
      { path: "/project/:id", element: <ProjectShell />, children: [{ index: true, element: page }] },
    ],
    { initialEntries: [path] },
  );
  render(
    <QueryClientProvider client={client}>
      <SidebarHostProvider>
        <RouterProvider router={router} />
      </SidebarHostProvider>
    </QueryClientProvider>,
  );
  return { client, router };
}

afterEach(() => {
  flags.sandbox = "on";
  flags.offline = false;
  window.innerWidth = 1024;
});

describe("ProjectShell", () => {
  it("serves the sandbox with its status and the sample project in the cache", async () => {
    const { client } = visit(`/project/${PRESET_PROJECT_ID}`);
    expect(await screen.findByTestId("preset-sandbox-status")).toHaveTextContent("Preset sandbox · view-only");
    expect(client.getQueryData(["project", PRESET_PROJECT_ID])).toMatchObject({ title: "Preset Sandbox: Lorem Ipsum" });
    expect(screen.getByTestId("page")).toBeInTheDocument();
  });

  it("sends the sandbox home while its flag is off", async () => {
    flags.sandbox = "off";
    const { router } = visit(`/project/${PRESET_PROJECT_ID}`);
    expect(await screen.findByText("home")).toBeInTheDocument();
    expect(router.state.location.pathname).toBe("/");
  });

  it("shows a real project offline with the age of its oldest cached list, and no sandbox status", async () => {
    flags.offline = true;
    visit(`/project/${REAL}`, <OfflinePage cachedAt={Date.now() - 5 * 60_000} />);
    expect(await screen.findByTestId("offline-banner")).toHaveTextContent(/^Offline mode, showing last synced data$/);
    expect(await screen.findByText("Offline mode, showing last synced data (5 minutes ago)")).toBeInTheDocument();
    expect(screen.queryByTestId("preset-sandbox-status")).not.toBeInTheDocument();
  });

  it.each([
    ["the sandbox status", PRESET_PROJECT_ID, "preset-sandbox-status"],
    ["the offline banner", REAL, "offline-banner"],
  ])("on a phone floats %s above the navigation instead of a strip", async (_name, id, testId) => {
    window.innerWidth = 390;
    flags.offline = true;
    visit(`/project/${id}`);
    const status = await screen.findByTestId(testId);
    expect(status.parentElement).toHaveStyle({ position: "fixed", maxWidth: "448px" });
  });

  it("shows no offline banner inside the sandbox", async () => {
    flags.offline = true;
    visit(`/project/${PRESET_PROJECT_ID}`);
    expect(await screen.findByTestId("preset-sandbox-status")).toBeInTheDocument();
    expect(screen.queryByTestId("offline-banner")).not.toBeInTheDocument();
  });
});
