import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router-dom";
import { describe, expect, it, vi } from "vitest";

import { LAZY_MODULE_WAIT } from "@/test/lazyModuleWait";
import type { AuthState } from "@/test/testAuth";
import { galleryPages } from "../labGallery";
import { LabRouteTable } from "../LabRouteTable";

const state = vi.hoisted(() => ({ auth: "guest" as string, admin: { isAdmin: false, isLoading: false }, flag: "off" as string }));

vi.mock("@/lib/auth/AuthProvider", async () => {
  const { authSession } = await import("@/test/testAuth");
  return { useAuth: () => authSession(state.auth as AuthState) };
});
vi.mock("@/lib/access/useIsAppAdmin", () => ({ useIsAppAdmin: () => state.admin }));
vi.mock("@/lib/flags/featureFlags", () => ({ useFeatureFlag: () => state.flag }));
// The gate is what is tested here; the canvas page itself runs in the browser tests.
vi.mock("@/features/diagrams/pages/DiagramLabPage", () => ({ default: () => <div data-testid="diagram-lab-page" /> }));
// The diagram page's stand-in names the signed-in user from the profile.
vi.mock("@/lib/backend/supabase", () => {
  const chain = {
    select: () => chain,
    eq: () => chain,
    maybeSingle: async () => ({ data: { display_name: "Ada", username: null }, error: null }),
  };
  return { supabase: { from: () => chain } };
});

function visit(path: string, gallery: ReturnType<typeof galleryPages> | null) {
  const router = createMemoryRouter(
    [
      { path: "/", element: null },
      { path: "/lab/*", element: <LabRouteTable gallery={gallery} /> },
    ],
    { initialEntries: ["/", path], initialIndex: 1 },
  );
  const view = render(
    <QueryClientProvider client={new QueryClient()}>
      <RouterProvider router={router} />
    </QueryClientProvider>,
  );
  return { router, view };
}

const notFound = () => screen.findByRole("heading", { name: "404" }, LAZY_MODULE_WAIT);

describe("the lab's routes", () => {
  it.each(["/lab", "/lab/tokens", "/lab/tables", "/lab/no-such-page"])("with the lab off, %s is the not-found page", async (path) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { router } = visit(path, null);
    expect(await notFound()).toBeInTheDocument();
    expect(router.state.location.pathname).toBe(path);
  });

  it("with the lab on, an unknown path becomes /lab without staying in the history", async () => {
    const { router } = visit("/lab/no-such-page", galleryPages());
    expect(await screen.findByRole("heading", { name: "Lab" }, LAZY_MODULE_WAIT)).toBeInTheDocument();
    expect(router.state.location.pathname).toBe("/lab");
    expect(router.state.historyAction).toBe("REPLACE");
    await act(() => router.navigate(-1));
    expect(router.state.location.pathname).toBe("/");
  });

  it.each<[string, AuthState, boolean, string, string]>([
    ["a signed-out visitor", "guest", false, "on", "404"],
    ["a non-administrator with the flag on", "signed-in", false, "on", "404"],
    ["an administrator with the flag off", "signed-in", true, "off", "404"],
    ["an administrator while the flag loads", "signed-in", true, "loading", "404"],
    ["an administrator with the flag on", "signed-in", true, "on", "diagram-lab-page"],
  ])("/lab/diagram for %s (%s, administrator %s, flag %s) shows %s, with the lab on or off", async (_, auth, isAdmin, flag, shown) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    state.auth = auth;
    state.admin = { isAdmin, isLoading: false };
    state.flag = flag;
    for (const gallery of [null, galleryPages()]) {
      const { view } = visit("/lab/diagram", gallery);
      if (shown === "404") expect(await notFound()).toBeInTheDocument();
      else expect(await screen.findByTestId(shown, undefined, LAZY_MODULE_WAIT)).toBeInTheDocument();
      view.unmount();
    }
  });

  it("/lab/diagram shows a loading ring while the administrator check runs", () => {
    state.auth = "signed-in";
    state.admin = { isAdmin: false, isLoading: true };
    visit("/lab/diagram", null);
    expect(screen.getByRole("status", { name: "Loading" })).toBeInTheDocument();
  });
});
